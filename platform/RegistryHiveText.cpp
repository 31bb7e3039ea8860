// The hive file's text: the registry export format, read and written.

#include "RegistryHive.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace {

const QString HiveHeader = QStringLiteral("Windows Registry Editor Version 5.00");
// Hex data is wrapped as the platform's editor wraps it, so lines stay readable.
constexpr int HexLineWidth = 78;

QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

// A string value that the quoted form reproduces exactly; a lone surrogate
// has no UTF-8 form, so such a text is kept as hex.
bool isPlainString(const QByteArray &data)
{
    const QString text = decodeRegString(data);
    return encodeRegString(text) == data && text.isValidUtf16() &&
           !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

void appendHexData(QString &line, QString &out, const QByteArray &data)
{
    for (qsizetype i = 0; i < data.size(); ++i) {
        QString item = QStringLiteral("%1").arg(quint8(data[i]), 2, 16, QLatin1Char('0'));
        if (i + 1 < data.size())
            item += QLatin1Char(',');
        if (i > 0 && line.size() + item.size() > HexLineWidth) {
            out += line + QStringLiteral("\\\n");
            line = QStringLiteral("  ");
        }
        line += item;
    }
}

void appendValue(QString &out, const RegistryValue &value)
{
    QString line = value.name.isEmpty() ? QStringLiteral("@") : quoted(value.name);
    line += QLatin1Char('=');
    if (value.type == REG_SZ && isPlainString(value.data)) {
        line += quoted(decodeRegString(value.data));
    } else if (value.type == REG_DWORD && value.data.size() == 4) {
        const quint32 number = quint8(value.data[0]) | quint8(value.data[1]) << 8 |
                               quint8(value.data[2]) << 16 | quint32(quint8(value.data[3])) << 24;
        line += QStringLiteral("dword:%1").arg(number, 8, 16, QLatin1Char('0'));
    } else {
        line += value.type == REG_BINARY ? QStringLiteral("hex:")
                                         : QStringLiteral("hex(%1):").arg(value.type, 0, 16);
        appendHexData(line, out, value.data);
    }
    out += line + QLatin1Char('\n');
}

// A key gets a section of its own only for its values or when no subkey's
// section names it: repeating the full path of every key above a deep one
// made the file grow with the square of the depth.
void appendKey(QString &out, const RegistryKey &key, QString &path, bool isRoot)
{
    const bool namedBelow = isRoot || !key.subkeys().empty();
    if (!key.values().empty() || !namedBelow) {
        out += QLatin1Char('[') + path + QStringLiteral("]\n");
        for (const RegistryValue &value : key.values())
            appendValue(out, value);
        out += QLatin1Char('\n');
    }
    const qsizetype pathLength = path.size();
    for (const RegistryKey &subkey : key.subkeys()) {
        path += QLatin1Char('\\') + subkey.name();
        appendKey(out, subkey, path, false);
        path.truncate(pathLength);
    }
}

std::optional<QString> decodeText(const QByteArray &bytes)
{
    // A file saved by the platform's own editor is UTF-16 with a byte order mark.
    const auto bom = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(bom.value_or(QStringConverter::Utf8));
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool isHexDigits(const QString &text, int maxDigits)
{
    return !text.isEmpty() && text.size() <= maxDigits &&
           std::all_of(text.begin(), text.end(), [](QChar c) {
               const char16_t u = c.unicode();
               return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
           });
}

class HiveParser {
public:
    HiveParser(const QStringList &lines, RegistryHive &hive) : FLines(lines), FHive(hive) {}

    bool run(QString &error)
    {
        if (!readHeader() || !readBody()) {
            error = QStringLiteral("line %1: %2").arg(FLine + 1).arg(FError);
            return false;
        }
        return true;
    }

private:
    QString lineText(qsizetype index) const
    {
        QString line = FLines[index];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        return line;
    }

    bool fail(const QString &reason)
    {
        FError = reason;
        return false;
    }

    bool readHeader()
    {
        while (FLine < FLines.size() && lineText(FLine).trimmed().isEmpty())
            ++FLine;
        if (FLine == FLines.size() || lineText(FLine).trimmed() != HiveHeader) {
            FLine = std::min(FLine, FLines.size() - 1);
            return fail(QStringLiteral("expected \"%1\"").arg(HiveHeader));
        }
        ++FLine;
        return true;
    }

    bool readBody()
    {
        for (; FLine < FLines.size(); ++FLine) {
            const QString line = lineText(FLine).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
                continue;
            const bool ok = line.startsWith(QLatin1Char('[')) ? readSection(line) : readValue(line);
            if (!ok)
                return false;
        }
        return true;
    }

    bool readSection(const QString &line)
    {
        if (!line.endsWith(QLatin1Char(']')))
            return fail(QStringLiteral("a key name must end with ]"));
        const QString path = line.mid(1, line.size() - 2);
        if (path.startsWith(QLatin1Char('-')))
            return fail(QStringLiteral("a hive holds keys; it cannot delete one"));
        const QString rootName = FHive.root().name();
        const QString rootPart = path.section(QLatin1Char('\\'), 0, 0);
        if (rootPart.compare(rootName, Qt::CaseInsensitive) != 0)
            return fail(QStringLiteral("key outside of %1").arg(rootName));
        const QStringList names = splitKeyPath(path.mid(rootPart.size()));
        if (!isValidKeyPath(names))
            return fail(QStringLiteral("key name too long or too deep"));
        // Stays valid until the next section: values never move a key.
        FKey = &FHive.createKey(names);
        return true;
    }

    // Reads a quoted text starting at pos; pos ends after the closing quote.
    bool readQuoted(const QString &line, qsizetype &pos, QString &text)
    {
        for (++pos; pos < line.size(); ++pos) {
            const QChar c = line[pos];
            if (c == QLatin1Char('"')) {
                ++pos;
                return true;
            }
            if (c == QLatin1Char('\\')) {
                if (pos + 1 == line.size() ||
                    (line[pos + 1] != QLatin1Char('\\') && line[pos + 1] != QLatin1Char('"')))
                    return fail(QStringLiteral("a backslash in quotes must be doubled"));
                ++pos;
            }
            text += line[pos];
        }
        return fail(QStringLiteral("text without its closing quote"));
    }

    bool readValue(const QString &line)
    {
        if (!FKey)
            return fail(QStringLiteral("a value before the first key"));
        RegistryValue value;
        qsizetype pos = 0;
        if (line.startsWith(QLatin1Char('@')))
            pos = 1;
        else if (!line.startsWith(QLatin1Char('"')))
            return fail(QStringLiteral("expected a value name"));
        else if (!readQuoted(line, pos, value.name))
            return false;
        if (!isValidValueName(value.name))
            return fail(QStringLiteral("value name too long"));
        const QString rest = line.mid(pos).trimmed();
        if (!rest.startsWith(QLatin1Char('=')))
            return fail(QStringLiteral("expected = after the value name"));
        if (!readData(rest.mid(1).trimmed(), value))
            return false;
        FKey->setValue(std::move(value));
        return true;
    }

    bool readData(const QString &data, RegistryValue &value)
    {
        if (data.startsWith(QLatin1Char('"'))) {
            QString text;
            qsizetype pos = 0;
            if (!readQuoted(data, pos, text))
                return false;
            if (!data.mid(pos).trimmed().isEmpty())
                return fail(QStringLiteral("text after the closing quote"));
            value.type = REG_SZ;
            value.data = encodeRegString(text);
            return true;
        }
        if (data.startsWith(QStringLiteral("dword:"), Qt::CaseInsensitive)) {
            const QString digits = data.mid(6).trimmed();
            if (!isHexDigits(digits, 8))
                return fail(QStringLiteral("dword needs 1 to 8 hex digits"));
            const quint32 number = digits.toUInt(nullptr, 16);
            value.type = REG_DWORD;
            value.data = QByteArray(4, '\0');
            for (int i = 0; i < 4; ++i)
                value.data[i] = char((number >> (8 * i)) & 0xFF);
            return true;
        }
        if (data.startsWith(QStringLiteral("hex"), Qt::CaseInsensitive))
            return readHex(data.mid(3), value);
        return fail(QStringLiteral("unknown kind of data"));
    }

    bool readHex(const QString &afterHex, RegistryValue &value)
    {
        const qsizetype colon = afterHex.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return fail(QStringLiteral("hex data needs a colon"));
        const QString kind = afterHex.left(colon);
        if (kind.isEmpty()) {
            value.type = REG_BINARY;
        } else if (kind.startsWith(QLatin1Char('(')) && kind.endsWith(QLatin1Char(')')) &&
                   isHexDigits(kind.mid(1, kind.size() - 2), 8)) {
            value.type = kind.mid(1, kind.size() - 2).toUInt(nullptr, 16);
        } else {
            return fail(QStringLiteral("unknown hex type %1").arg(kind));
        }
        QString bytes = afterHex.mid(colon + 1).trimmed();
        while (bytes.endsWith(QLatin1Char('\\'))) {
            bytes.chop(1);
            if (++FLine == FLines.size())
                return fail(QStringLiteral("hex data continues past the end of the file"));
            bytes += lineText(FLine).trimmed();
        }
        if (bytes.isEmpty())
            return true;
        const QStringList items = bytes.split(QLatin1Char(','));
        value.data.reserve(items.size());
        for (const QString &item : items) {
            const QString digits = item.trimmed();
            if (!isHexDigits(digits, 2))
                return fail(QStringLiteral("hex data needs bytes of 1 or 2 hex digits"));
            value.data.append(char(digits.toUInt(nullptr, 16)));
        }
        return true;
    }

    const QStringList &FLines;
    RegistryHive &FHive;
    qsizetype FLine = 0;
    QString FError;
    RegistryKey *FKey = nullptr;
};

} // namespace

bool RegistryHive::parse(const QByteArray &text, RegistryHive &hive, QString &error)
{
    const std::optional<QString> decoded = decodeText(text);
    if (!decoded) {
        error = QStringLiteral("the file is not UTF-8 text");
        return false;
    }
    const QStringList lines = decoded->split(QLatin1Char('\n'));
    return HiveParser(lines, hive).run(error);
}

QByteArray RegistryHive::serialize() const
{
    QString out = HiveHeader + QStringLiteral("\n\n");
    QString path = FRoot.name();
    appendKey(out, FRoot, path, true);
    return out.toUtf8();
}
