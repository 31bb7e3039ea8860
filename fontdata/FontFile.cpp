#include "FontFile.h"

#include "Errors.h"
#include "SafeWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

void appendInt32(QByteArray &out, int value)
{
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    out.append(bytes, 4);
}

// Reads exactly size bytes or raises the short-read error.
void readExactly(QFile &file, char *into, qint64 size)
{
    while (size > 0) {
        const qint64 got = file.read(into, size);
        if (got <= 0) {
            file.close();
            throw EInOutError::readBeyondEnd();
        }
        into += got;
        size -= got;
    }
}

int readInt32(QFile &file)
{
    char bytes[4];
    readExactly(file, bytes, 4);
    return qFromLittleEndian<qint32>(bytes);
}

} // namespace

bool IsValidFontHeader(int Width, int Height, int First, int Last)
{
    return Width >= 1 && Height >= 1 && First >= 0 && First <= 255 && Last >= 0 && Last <= 255;
}

bool WriteFontFile(const QString &FileName, const TGlyphSet &Glyphs, int Width, int Height,
                   int First, int Last)
{
    const qsizetype blockSize = qsizetype(Width) * Height;
    QByteArray content;
    content.reserve(FontHeaderSize + 256 * blockSize);
    appendInt32(content, Width);
    appendInt32(content, Height);
    appendInt32(content, First);
    appendInt32(content, Last);
    for (const auto &glyph : Glyphs)
        content.append(reinterpret_cast<const char *>(glyph.get()), blockSize);
    return writeFileSafely(FileName, content);
}

bool ReadFontFile(const QString &FileName, TGlyphSet &Glyphs, int &Width, int &Height, int &First,
                  int &Last)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Width = readInt32(file);
    Height = readInt32(file);
    First = readInt32(file);
    Last = readInt32(file);
    if (!IsValidFontHeader(Width, Height, First, Last))
        return false;
    if (!AllocGlyphSet(Glyphs, Width, Height))
        return false;
    const qint64 blockSize = qint64(Width) * Height;
    for (auto &glyph : Glyphs)
        readExactly(file, reinterpret_cast<char *>(glyph.get()), blockSize);
    return true;
}

QString FileNameStem(const QString &Path)
{
    // Folders are separated by the backslash of the font's home platform
    // and by the slash of this one.
    const qsizetype separator =
        std::max(Path.lastIndexOf(QLatin1Char('\\')), Path.lastIndexOf(QLatin1Char('/')));
    const QString name = Path.mid(separator + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}
