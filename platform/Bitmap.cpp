#include "Bitmap.h"

#include "Errors.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <cmath>
#include <cstdlib>

namespace {

// Whether an uncompressed bitmap holds all the pixel rows its headers
// promise: the reader would quietly fill a cut-off file with black.
bool holdsAllRows(QFile &file)
{
    const QByteArray head = file.peek(30);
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
        const QByteArray info = file.peek(34);
        if (info.size() < 34)
            return false;
        const quint32 compression =
            qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(info.constData()) + 30);
        const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
        if (!uncompressed)
            return true;
        width = qFromLittleEndian<qint32>(bytes + 18);
        height = qFromLittleEndian<qint32>(bytes + 22);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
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
    if (!holdsAllRows(file))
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
