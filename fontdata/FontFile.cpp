#include "FontFile.h"

#include "Errors.h"
#include "SafeWrite.h"
#include "VectoredIo.h"

#include <QFile>
#include <QtEndian>
#include <cstring>
#include <vector>

namespace {

constexpr int glyphCount = 256;

int readInt32(QIODevice &file)
{
    char bytes[4];
    ReadFontBytes(file, bytes, 4);
    return qFromLittleEndian<qint32>(bytes);
}

// Reads the blocks straight into the glyph buffers. Returns how many bytes
// arrived.
std::size_t readBlocks(int fd, TGlyphSet &glyphs, std::size_t blockSize)
{
    std::vector<iovec> pieces;
    pieces.reserve(glyphCount);
    for (auto &glyph : glyphs)
        pieces.push_back({glyph.get(), blockSize});
    return transferVectored(fd, std::move(pieces), ::readv);
}

// What the file did not hold stays off, as in a freshly allocated set.
void clearFrom(TGlyphSet &glyphs, std::size_t blockSize, std::size_t offset)
{
    for (std::size_t code = offset / blockSize; code < glyphCount; ++code) {
        const std::size_t start = code == offset / blockSize ? offset % blockSize : 0;
        std::memset(glyphs[code].get() + start, GlyphPixelOff, blockSize - start);
    }
}

} // namespace

bool IsValidFontHeader(int Width, int Height, int First, int Last)
{
    return Width >= 1 && Height >= 1 && First >= 0 && First <= 255 && Last >= 0 && Last <= 255;
}

void ReadFontBytes(QIODevice &File, char *Into, qint64 Size)
{
    while (Size > 0) {
        const qint64 got = File.read(Into, Size);
        if (got <= 0)
            throw EInOutError::readBeyondEnd();
        Into += got;
        Size -= got;
    }
}

void ReadFontHeader(QIODevice &File, int &Width, int &Height, int &First, int &Last)
{
    Width = readInt32(File);
    Height = readInt32(File);
    First = readInt32(File);
    Last = readInt32(File);
}

bool WriteFontFile(const QString &FileName, const TGlyphSet &Glyphs, int Width, int Height,
                   int First, int Last)
{
    char header[FontHeaderSize];
    const qint32 fields[] = {Width, Height, First, Last};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<qint32>(fields[i], header + 4 * i);
    const qsizetype blockSize = qsizetype(Width) * Height;
    std::vector<QByteArrayView> pieces{QByteArrayView(header, FontHeaderSize)};
    for (const auto &glyph : Glyphs)
        pieces.emplace_back(reinterpret_cast<const char *>(glyph.get()), blockSize);
    return writeFileSafely(FileName, pieces);
}

bool ReadFontFile(const QString &FileName, TGlyphSet &Glyphs, int &Width, int &Height, int &First,
                  int &Last)
{
    // Read-only: a font needs no write permission to be opened.
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    ReadFontHeader(file, Width, Height, First, Last);
    if (!IsValidFontHeader(Width, Height, First, Last))
        return false;
    if (!allocGlyphBuffers(Glyphs, Width, Height, false)) {
        for (auto &glyph : Glyphs)
            if (glyph)
                ClearGlyph(glyph.get(), Width, Height);
        return false;
    }
    const std::size_t blockSize = std::size_t(Width) * std::size_t(Height);
    const std::size_t got = readBlocks(file.handle(), Glyphs, blockSize);
    if (got < blockSize * glyphCount) {
        clearFrom(Glyphs, blockSize, got);
        throw EInOutError::readBeyondEnd();
    }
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
