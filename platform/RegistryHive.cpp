#include "RegistryHive.h"

#include <algorithm>

namespace {

bool hasLineBreak(const QString &name)
{
    return name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r'));
}

} // namespace

const RegistryKey *RegistryKey::findSubkey(const QString &subkeyName) const
{
    const auto it = FSubkeyIndex.constFind(subkeyName.toCaseFolded());
    return it == FSubkeyIndex.cend() ? nullptr : &FSubkeys[*it];
}

const RegistryValue *RegistryKey::findValue(const QString &valueName) const
{
    const auto it = FValueIndex.constFind(valueName.toCaseFolded());
    return it == FValueIndex.cend() ? nullptr : &FValues[*it];
}

void RegistryKey::setValue(RegistryValue value)
{
    const QString folded = value.name.toCaseFolded();
    const auto it = FValueIndex.constFind(folded);
    if (it == FValueIndex.cend()) {
        FValueIndex.insert(folded, FValues.size());
        FValues.push_back(std::move(value));
    } else {
        FValues[*it].type = value.type;
        FValues[*it].data = std::move(value.data);
    }
}

RegistryKey &RegistryKey::subkey(const QString &subkeyName)
{
    const QString folded = subkeyName.toCaseFolded();
    const auto it = FSubkeyIndex.constFind(folded);
    if (it != FSubkeyIndex.cend())
        return FSubkeys[*it];
    FSubkeyIndex.insert(folded, FSubkeys.size());
    return FSubkeys.emplace_back(subkeyName);
}

bool RegistryKey::removeSubkey(const QString &subkeyName)
{
    const auto it = FSubkeyIndex.constFind(subkeyName.toCaseFolded());
    if (it == FSubkeyIndex.cend())
        return false;
    FSubkeys.erase(FSubkeys.begin() + std::ptrdiff_t(*it));
    // The keys after it moved up by one.
    FSubkeyIndex.clear();
    for (std::size_t i = 0; i < FSubkeys.size(); ++i)
        FSubkeyIndex.insert(FSubkeys[i].name().toCaseFolded(), i);
    return true;
}

QStringList splitKeyPath(const QString &path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

bool isValidKeyPath(const QStringList &names)
{
    if (names.size() > MaxKeyDepth)
        return false;
    return std::all_of(names.begin(), names.end(), [](const QString &name) {
        return name.size() <= MaxKeyNameLength && !hasLineBreak(name);
    });
}

bool isValidValueName(const QString &name)
{
    return name.size() <= MaxValueNameLength && !hasLineBreak(name);
}

QByteArray encodeRegString(const QString &text)
{
    QByteArray data;
    data.reserve((text.size() + 1) * 2);
    for (const QChar c : text) {
        data.append(char(c.unicode() & 0xFF));
        data.append(char(c.unicode() >> 8));
    }
    data.append(2, '\0');
    return data;
}

QString decodeRegString(const QByteArray &data)
{
    QString text;
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const char16_t unit = char16_t(quint8(data[i]) | (quint8(data[i + 1]) << 8));
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

RegistryHive::RegistryHive(const QString &rootName) : FRoot(rootName) {}

const RegistryKey *RegistryHive::findKey(const QStringList &names) const
{
    const RegistryKey *key = &FRoot;
    for (const QString &name : names) {
        key = key->findSubkey(name);
        if (!key)
            return nullptr;
    }
    return key;
}

RegistryKey &RegistryHive::createKey(const QStringList &names)
{
    RegistryKey *key = &FRoot;
    for (const QString &name : names)
        key = &key->subkey(name);
    return *key;
}

bool RegistryHive::removeKey(const QStringList &names)
{
    if (names.isEmpty() || !findKey(names))
        return false;
    return createKey(names.mid(0, names.size() - 1)).removeSubkey(names.last());
}
