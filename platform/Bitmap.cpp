#include "Bitmap.h"

#include "Errors.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <cmath>
#include <cstdlib>

namespace {

constexpr quint32 CompressedRle8 = 1;
constexpr quint32 CompressedRle4 = 2;
// A two-byte run stands for at most 255 pixels; no honest stream describes
// more per byte. Its skip codes could stand for any area, so they must not
// decide how large a picture gets.
constexpr double MaxPixelsPerRleByte = 255.0 / 2;

// Walks a run-length stream without decoding it: whether it ends with its
// end-of-bitmap code or past its last row before the data runs out.
bool rleStreamIsComplete(const uchar *data, qint64 size, qint64 height, bool fourBitPixels)
{
    qint64 pos = 0;
    qint64 row = 0;
    while (pos + 2 <= size) {
        const uchar count = data[pos];
        const uchar code = data[pos + 1];
        pos += 2;
        if (count > 0)
            continue; // a run of one colour
        if (code == 0 && ++row >= height)
            return true; // the end of the last row
        if (code == 1)
            return true; // the end of the bitmap
        if (code == 2) {
            if (pos + 2 > size)
                return false;
            row += data[pos + 1];
            pos += 2;
            if (row >= height)
                return true;
        } else if (code > 2) {
            // Literal pixels, padded to an even number of bytes.
            const qint64 bytes = fourBitPixels ? (code + 1) / 2 : code;
            if (pos + bytes > size)
                return false;
            pos += bytes + (bytes & 1);
        }
    }
    return false;
}

bool holdsWholeRleStream(QFile &file, qint64 pixelsOffset, qint64 width, qint64 height,
                         bool fourBitPixels)
{
    const qint64 size = file.size() - pixelsOffset;
    if (size <= 0 || double(width) * double(height) > MaxPixelsPerRleByte * double(size))
        return false;
    const uchar *data = file.map(pixelsOffset, size);
    if (!data)
        return false;
    const bool complete = rleStreamIsComplete(data, size, height, fourBitPixels);
    file.unmap(const_cast<uchar *>(data));
    return complete;
}

// Whether the file holds all the pixels its headers promise: the reader
// would quietly fill a cut-off file with black, and decode a few compressed
// bytes into a picture of any size.
bool holdsWholePicture(QFile &file)
{
    const QByteArray head = file.peek(34);
    if (head.size() < 30 || !head.startsWith("BM"))
        return true; // the reader judges these itself
    const auto *bytes = reinterpret_cast<const uchar *>(head.constData());
    const qint64 pixelsOffset = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes + 14);
    qint64 width, height, bitsPerPixel;
    if (headerSize == 12) {
        width = qFromLittleEndian<qint16>(bytes + 18);
        height = qFromLittleEndian<qint16>(bytes + 20);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 24);
    } else {
        if (head.size() < 34)
            return false;
        width = qFromLittleEndian<qint32>(bytes + 18);
        height = qFromLittleEndian<qint32>(bytes + 22);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
        const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
        if (compression == CompressedRle8 || compression == CompressedRle4)
            return holdsWholeRleStream(file, pixelsOffset, std::abs(width), std::abs(height),
                                       compression == CompressedRle4);
        const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
        if (!uncompressed)
            return true;
    }
    // In floating point: absurd sizes must not overflow.
    const double rowBytes = std::floor((double(std::abs(width)) * bitsPerPixel + 31) / 32) * 4;
    return double(file.size()) >= double(pixelsOffset) + rowBytes * double(std::abs(height));
}

} // namespace

QImage loadBitmapFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    if (!holdsWholePicture(file))
        throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    if (picture.isNull())
        throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    if (picture.depth() == 1)
        return picture; // its depth decides the transparent colour
    QImage opaque = picture.convertToFormat(QImage::Format_ARGB32);
    opaque.reinterpretAsFormat(QImage::Format_RGB32);
    return opaque;
}

QImage withAutoTransparency(const QImage &picture)
{
    if (picture.isNull())
        return picture;
    const QRgb transparent =
        picture.depth() == 1 ? qRgb(255, 255, 255) : picture.pixel(0, picture.height() - 1);
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (transparent & 0xFFFFFF))
                line[x] = 0;
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
