#include "MeterPicture.h"

#include "Bitmap.h"
#include "Errors.h"

#include <QFile>
#include <QImageReader>

namespace {

bool isWindowsBitmap(QFile &file)
{
    char magic[2] = {};
    return file.read(magic, 2) == 2 && magic[0] == 'B' && magic[1] == 'M';
}

} // namespace

QImage loadMeterPicture(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || isWindowsBitmap(file))
        return loadBitmapFile(fileName);
    file.seek(0);
    QImageReader reader(&file);
    QImage picture = reader.read();
    if (picture.isNull())
        throw EInvalidGraphic(QStringLiteral("Image is not valid: %1").arg(reader.errorString()));
    return picture;
}

QImage meterMask(const QImage &picture)
{
    if (picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return withAutoTransparency(picture);
}
