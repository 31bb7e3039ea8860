#include "ImportRead.h"

#include "FontImport.h"
#include "PictureSheet.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr QRgb cellFrame = 0xFFE00000;

// The picture, enlarged while small, with a frame around each cell found.
QImage framedCells(const TPictureSheet &sheet)
{
    const QImage &picture = sheet.Picture;
    const int zoom = std::clamp(480 / std::max(picture.width(), picture.height()), 1, 8);
    QImage framed =
        picture.convertToFormat(QImage::Format_RGB32)
            .scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter painter(&framed);
    painter.setPen(QColor::fromRgb(cellFrame));
    for (const int code : sheet.Layout.Codes) {
        const QRect cell = sheet.Layout.cellRect(code);
        painter.drawRect(cell.x() * zoom - 1, cell.y() * zoom - 1, cell.width() * zoom + 1,
                         cell.height() * zoom + 1);
    }
    return framed;
}

void readPicture(const QString &fileName, const TFormatValues &values, TImportRead &read)
{
    TPictureSheet sheet;
    read.Result = loadPictureSheet(fileName, values, sheet);
    if (!read.Result.ok())
        return;
    read.Cells = framedCells(sheet);
    read.Result = glyphsFromSheet(sheet, read.Font);
}

} // namespace

TImportRead readImportSource(const TImportRequest &request, const std::atomic_bool &cancelled)
{
    TImportRead read;
    QString name;
    if (fontFormatForInput(request.Source, name) == findFontFormat(PictureSourcePrefix.chopped(1)))
        readPicture(name, request.Values, read);
    else if (readsThroughConverter(request.Source))
        read.Result = readThroughConverter(request.Converter, request.Source, request.Values,
                                           cancelled, read.Font);
    else
        read.Result = readFontSource(request.Source, request.Values, read.Font);
    return read;
}
