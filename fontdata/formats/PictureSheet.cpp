#include "PictureSheet.h"

#include "BoundedFile.h"
#include "PictureInk.h"
#include "ReadFailure.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <optional>

namespace {

// A sheet of 256 glyphs of 256 x 256 dots with gaps is far below these;
// a header claiming more is refused before a pixel is decoded.
constexpr std::size_t pictureByteLimit = std::size_t(64) << 20;
constexpr qint64 maxPicturePixels = qint64(1) << 25;
// What Qt may allocate while decoding, in MiB: the pixel bound at four
// bytes a pixel. A picture whose data disagrees with its header stops here.
constexpr int decodeAllocationLimit = int((maxPicturePixels * 4) >> 20);

// Sets Qt's process-wide decoding bound for one read and puts it back.
class TAllocationLimit {
public:
    explicit TAllocationLimit(int megabytes) : FSaved(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~TAllocationLimit() { QImageReader::setAllocationLimit(FSaved); }
    TAllocationLimit(const TAllocationLimit &) = delete;
    TAllocationLimit &operator=(const TAllocationLimit &) = delete;

private:
    int FSaved;
};

// Whether every chunk of a PNG lies within the bytes: the PNG library
// allocates a text chunk's declared length before reading it, so a few
// bytes claiming a 2 GB chunk would take 2 GB. Other pictures pass.
bool pngChunksFit(const QByteArray &bytes)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(signature))
        return true;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qint64 size = bytes.size();
    // Length, type and checksum frame each chunk's data.
    constexpr qint64 frame = 12;
    for (qint64 at = signature.size(); at + frame <= size;) {
        const qint64 length =
            qint64(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3];
        if (length > size - at - frame)
            return false;
        if (QByteArray::fromRawData(bytes.constData() + at + 4, 4) == "IEND")
            return true;
        at += frame + length;
    }
    return true;
}

TFontReadResult decodePicture(const QByteArray &bytes, const QString &source, QImage &picture,
                              QString &record)
{
    if (!pngChunksFit(bytes))
        return readFailure(TFontReadStatus::CutShort, source,
                           QStringLiteral("the picture is damaged (a part of it claims more "
                                          "bytes than the file holds)"));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return readFailure(TFontReadStatus::InvalidHeader, source,
                           QStringLiteral("not a picture Qt can read"));
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return readFailure(TFontReadStatus::InvalidHeader, source,
                           QStringLiteral("the picture does not say its size"));
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide ||
        qint64(size.width()) * size.height() > maxPicturePixels)
        return readFailure(
            TFontReadStatus::TooLarge, source,
            QStringLiteral("a picture of %1 x %2 pixels; at most %3 x %3 and %4 million pixels "
                           "can be read")
                .arg(size.width())
                .arg(size.height())
                .arg(MaxPictureSide)
                .arg(maxPicturePixels / 1000000));
    record = reader.text(SheetLayoutKey);
    const TAllocationLimit limit(decodeAllocationLimit);
    if (!reader.read(&picture) || picture.size() != size)
        return readFailure(TFontReadStatus::CutShort, source,
                           QStringLiteral("the picture is damaged (%1)").arg(reader.errorString()));
    // Some decoders leave the text for after the pixels.
    if (record.isEmpty())
        record = picture.text(SheetLayoutKey);
    return TFontReadResult();
}

int cellsThatFit(int space, int cell, int gap)
{
    return space < cell ? 0 : (space - cell) / (cell + gap) + 1;
}

TFontReadResult layoutFromOptions(const QSize &pictureSize, const TSheetOptions &options,
                                  const QString &source, TSheetLayout &layout, int &skipped)
{
    const QSize cell = options.Cell;
    const int fitColumns =
        cellsThatFit(pictureSize.width() - options.Offset.x(), cell.width(), options.Gap);
    const int rows =
        cellsThatFit(pictureSize.height() - options.Offset.y(), cell.height(), options.Gap);
    const int columns = options.Columns > 0 ? options.Columns : fitColumns;
    if (columns > fitColumns || rows == 0 || columns == 0)
        return readFailure(
            TFontReadStatus::InvalidHeader, source,
            QStringLiteral("%1 cell(s) of %2 x %3 pixels a row, with offset %4,%5 and gap %6, do "
                           "not fit in the picture of %7 x %8")
                .arg(std::max(columns, 1))
                .arg(cell.width())
                .arg(cell.height())
                .arg(options.Offset.x())
                .arg(options.Offset.y())
                .arg(options.Gap)
                .arg(pictureSize.width())
                .arg(pictureSize.height()));
    const qint64 cells = qint64(columns) * rows;
    // Printable characters, with or without the upper half, start at 32.
    const int first = options.First >= 0                             ? options.First
                      : cells <= 96 || (cells > 192 && cells <= 224) ? 32
                                                                     : 0;
    layout = TSheetLayout();
    layout.Width = cell.width();
    layout.Height = cell.height();
    layout.Origin = options.Offset;
    layout.Step = QSize(cell.width() + options.Gap, cell.height() + options.Gap);
    layout.Columns = columns;
    layout.First = first;
    const qint64 last = std::min<qint64>(255, first + cells - 1);
    for (int code = first; code <= last; ++code)
        layout.Codes.push_back(code);
    skipped = int(std::min<qint64>(cells - (last - first + 1), 1 << 30));
    return TFontReadResult();
}

TFontReadResult checkRecordedLayout(const QSize &pictureSize, const TSheetLayout &layout,
                                    const QString &source)
{
    const QRect picture(QPoint(0, 0), pictureSize);
    for (const int code : layout.Codes)
        if (!picture.contains(layout.cellRect(code)))
            return readFailure(
                TFontReadStatus::InvalidHeader, source,
                QStringLiteral("its recorded glyph layout puts code %1 outside the picture")
                    .arg(code));
    return TFontReadResult();
}

// Rightmost lit column + 1 + spacing; a blank glyph keeps the cell's width.
void setAdvancesFromInk(TFont &font, const std::vector<int> &codes, int spacing)
{
    for (const int code : codes) {
        const std::uint8_t *glyph = font.Glyphs[std::size_t(code)];
        int ink = 0;
        for (int row = 0; row < font.Height; ++row)
            for (int col = ink; col < font.Width; ++col)
                if (glyph[row * font.Width + col] == GlyphPixelOn)
                    ink = col + 1;
        if (ink > 0)
            font.Metrics.Advances[std::size_t(code)] = std::int16_t(std::min(ink + spacing, 255));
    }
}

TFontReadResult readSheet(const QByteArray &bytes, const QString &source,
                          const TOptionValues &values, TPictureSheet &sheet)
{
    const TSheetOptions options(values);
    QString why;
    QImage picture;
    QString record;
    TFontReadResult result = decodePicture(bytes, source, picture, record);
    if (!result.ok())
        return result;
    TSheetLayout layout;
    int skipped = 0;
    if (options.Cell.isEmpty()) {
        if (record.isEmpty())
            return readFailure(TFontReadStatus::InvalidHeader, source,
                               QStringLiteral("give the cell size (cell WxH): the picture does "
                                              "not record its glyph layout"));
        if (!parseSheetLayoutText(record, layout, why))
            return readFailure(TFontReadStatus::InvalidHeader, source, why);
        result = checkRecordedLayout(picture.size(), layout, source);
    } else {
        result = layoutFromOptions(picture.size(), options, source, layout, skipped);
    }
    if (!result.ok())
        return result;
    sheet.Source = source;
    sheet.Picture = std::move(picture);
    sheet.Layout = std::move(layout);
    sheet.Threshold = options.Threshold;
    sheet.Invert = options.Invert;
    sheet.Spacing = options.Spacing;
    sheet.CellsSkipped = skipped;
    return result;
}

TFontReadResult readSheetFile(const QString &fileName, const TOptionValues &values,
                              TPictureSheet &sheet)
{
    QByteArray bytes;
    QString why;
    const TFontReadStatus status = readBoundedFile(fileName, pictureByteLimit, bytes, why);
    if (status != TFontReadStatus::Ok)
        return readFailure(status, fileName, why);
    return readSheet(bytes, fileName, values, sheet);
}

// Options as typed, checked once for the functions that take them so.
bool checkedOptions(const TFormatValues &given, const QString &source, TOptionValues &values,
                    TFontReadResult &refusal)
{
    TOptionRefusal refused;
    if (checkOptionValues(sheetOptions(), given, values, refused))
        return true;
    refusal = readFailure(TFontReadStatus::InvalidOption, source, refused.message());
    return false;
}

} // namespace

TFontReadResult readPictureSheet(const QByteArray &bytes, const QString &source,
                                 const TFormatValues &values, TPictureSheet &sheet)
{
    TOptionValues options;
    TFontReadResult refusal;
    return checkedOptions(values, source, options, refusal)
               ? readSheet(bytes, source, options, sheet)
               : refusal;
}

TFontReadResult glyphsFromSheet(const TPictureSheet &sheet, TFont &font)
{
    const TSheetLayout &layout = sheet.Layout;
    TFont read;
    read.Width = layout.Width;
    read.Height = layout.Height;
    read.First = layout.RangeFirst >= 0 ? layout.RangeFirst : layout.Codes.front();
    read.Last = layout.RangeFirst >= 0 ? layout.RangeLast : layout.Codes.back();
    if (!AllocGlyphSet(read.Glyphs, read.Width, read.Height))
        return cellTooLarge(sheet.Source, read.Width, read.Height);
    const TPictureInk ink(sheet.Picture, sheet.Threshold, sheet.Invert);
    for (const int code : layout.Codes) {
        std::uint8_t *glyph = read.Glyphs[std::size_t(code)];
        for (int row = 0; row < layout.Height; ++row)
            for (int col = 0; col < layout.Width; ++col)
                if (ink.lit(layout.dotPixel(code, col, row)))
                    glyph[row * layout.Width + col] = GlyphPixelOn;
    }
    TFontReadResult result;
    result.GlyphsComplete = int(layout.Codes.size());
    result.Baseline = layout.Baseline;
    result.GlyphsSkipped = sheet.CellsSkipped;
    read.Metrics.Baseline = layout.Baseline >= 0 ? layout.Baseline : TFontMetrics::Unset;
    for (const auto &[code, advance] : layout.Advances)
        read.Metrics.Advances[std::size_t(code)] = std::int16_t(advance);
    if (!layout.CodePage.isEmpty())
        read.Metrics.CodePage = layout.CodePage;
    if (sheet.Spacing >= 0)
        setAdvancesFromInk(read, layout.Codes, sheet.Spacing);
    font = std::move(read);
    return result;
}

TFontReadResult readPictureSheetFile(const QString &fileName, const TOptionValues &values,
                                     TFont &font)
{
    TPictureSheet sheet;
    const TFontReadResult result = readSheetFile(fileName, values, sheet);
    return result.ok() ? glyphsFromSheet(sheet, font) : result;
}

TFontReadResult loadPictureSheet(const QString &fileName, const TFormatValues &values,
                                 TPictureSheet &sheet)
{
    TOptionValues options;
    TFontReadResult refusal;
    return checkedOptions(values, fileName, options, refusal)
               ? readSheetFile(fileName, options, sheet)
               : refusal;
}
