#include "FontFile.h"

#include "Errors.h"
#include "SafeWrite.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/uio.h>
#include <vector>

namespace {

constexpr int glyphCount = 256;

// Reads exactly size bytes or raises the short-read error.
void readExactly(QFile &file, char *into, qint64 size)
{
    while (size > 0) {
        const qint64 got = file.read(into, size);
        if (got <= 0)
            throw EInOutError::readBeyondEnd();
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

// Reads the blocks straight into the glyph buffers, scattered by as few
// system calls as the file allows. Returns how many bytes arrived.
std::size_t readBlocks(int fd, TGlyphSet &glyphs, std::size_t blockSize)
{
    std::vector<iovec> iov;
    iov.reserve(glyphCount);
    for (auto &glyph : glyphs)
        iov.push_back({glyph.get(), blockSize});
    std::size_t total = 0;
    std::size_t next = 0;
    while (next < iov.size()) {
        const int count = int(std::min<std::size_t>(iov.size() - next, IOV_MAX));
        const ssize_t got = ::readv(fd, iov.data() + next, count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        total += std::size_t(got);
        std::size_t left = std::size_t(got);
        while (left > 0 && left >= iov[next].iov_len)
            left -= iov[next++].iov_len;
        if (left > 0) {
            iov[next].iov_base = static_cast<std::uint8_t *>(iov[next].iov_base) + left;
            iov[next].iov_len -= left;
        }
    }
    return total;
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
    Width = readInt32(file);
    Height = readInt32(file);
    First = readInt32(file);
    Last = readInt32(file);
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
