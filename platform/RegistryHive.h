#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// Value types as the platform numbers them.
constexpr std::uint32_t REG_NONE = 0;
constexpr std::uint32_t REG_SZ = 1;
constexpr std::uint32_t REG_EXPAND_SZ = 2;
constexpr std::uint32_t REG_BINARY = 3;
constexpr std::uint32_t REG_DWORD = 4;

// The platform's own limits; they also bound what a hand-edited hive can ask of us.
constexpr int MaxKeyNameLength = 255;
constexpr int MaxKeyDepth = 512;
constexpr int MaxValueNameLength = 16383;

struct RegistryValue {
    QString name;
    std::uint32_t type = REG_NONE;
    // The bytes as the platform keeps them: strings are UTF-16LE with a
    // terminating zero, integers 4 bytes little-endian.
    QByteArray data;
};

// A key with its values and subkeys. Names compare without regard to case,
// as on the platform; the spelling used first is kept.
class RegistryKey {
public:
    explicit RegistryKey(const QString &name = QString()) : FName(name) {}

    const QString &name() const { return FName; }
    const std::vector<RegistryValue> &values() const { return FValues; }
    const std::vector<RegistryKey> &subkeys() const { return FSubkeys; }

    const RegistryKey *findSubkey(const QString &subkeyName) const;
    const RegistryValue *findValue(const QString &valueName) const;
    void setValue(RegistryValue value);
    // The subkey of that name, added when missing.
    RegistryKey &subkey(const QString &subkeyName);
    // Removes the subkey with everything below it; false when there is none.
    bool removeSubkey(const QString &subkeyName);

private:
    QString FName;
    std::vector<RegistryValue> FValues;
    std::vector<RegistryKey> FSubkeys;
    // Positions by case-folded name, so that a hive of many keys or values
    // loads in linear time.
    QHash<QString, std::size_t> FValueIndex;
    QHash<QString, std::size_t> FSubkeyIndex;
};

// Splits a backslash path into key names. Empty parts (a leading, trailing or
// doubled backslash) name no key.
QStringList splitKeyPath(const QString &path);
// Whether the names can be stored as keys: not too long, not too deep, and
// no line breaks, which the hive file cannot hold in a section name.
bool isValidKeyPath(const QStringList &names);
bool isValidValueName(const QString &name);

QByteArray encodeRegString(const QString &text);
// The text of a string value, cut at its first zero.
QString decodeRegString(const QByteArray &data);

// One root's tree of keys and values, and its text form: the registry
// export format, which a person can read, edit and import elsewhere.
class RegistryHive {
public:
    explicit RegistryHive(const QString &rootName);

    // Fills hive from the text of a hive file; false with a reason (naming
    // the line) when the text is not a hive of this root.
    static bool parse(const QByteArray &text, RegistryHive &hive, QString &error);
    QByteArray serialize() const;

    const RegistryKey &root() const { return FRoot; }
    const RegistryKey *findKey(const QStringList &names) const;
    // Finds the key, creating it and every key above it when missing.
    RegistryKey &createKey(const QStringList &names);
    // Removes the key with everything below it; false when it does not
    // exist. The root itself is never removed.
    bool removeKey(const QStringList &names);

private:
    RegistryKey FRoot;
};
