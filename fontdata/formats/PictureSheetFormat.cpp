#include "PictureSheetFormat.h"

#include "PictureCodec.h"
#include "ReadFailure.h"

#include <QRegularExpression>

const QString PictureSourcePrefix = QStringLiteral("picture:");

namespace {

constexpr int maxSpacing = 16;

// "A<separator>B" of whole numbers within low..high.
bool parsePair(const QString &text, const QString &separator, int low, int high, QPoint &pair)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,9})\\s*([xX,])\\s*(\\d{1,9})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    pair = QPoint(match.captured(1).toInt(), match.captured(3).toInt());
    return match.hasMatch() && separator.contains(match.captured(2)) && pair.x() >= low &&
           pair.x() <= high && pair.y() >= low && pair.y() <= high;
}

TFormatOption pairOption(const QString &name, const QString &label, const QString &separator,
                         int low, int high, const QString &example)
{
    return TFormatOption::text(name, label, [=](const QString &text, QString &why) {
        QPoint pair;
        if (parsePair(text, separator, low, high, pair))
            return true;
        why = QStringLiteral("is not written as %1, each %2..%3").arg(example).arg(low).arg(high);
        return false;
    });
}

const TFormatOption cellOption =
    pairOption(QStringLiteral("cell"), QStringLiteral("Cell (W x H)"), QStringLiteral("xX"), 1,
               ImportMaxGlyphSide, QStringLiteral("8x16"));
const TFormatOption columnsOption =
    TFormatOption::number(QStringLiteral("columns"), QStringLiteral("Columns"), 1, MaxPictureSide);
const TFormatOption offsetOption =
    pairOption(QStringLiteral("offset"), QStringLiteral("Offset (X,Y)"), QStringLiteral(","), 0,
               MaxPictureSide, QStringLiteral("2,2"));
const TFormatOption gapOption =
    TFormatOption::number(QStringLiteral("gap"), QStringLiteral("Gap"), 0, MaxPictureSide);
const TFormatOption firstOption =
    TFormatOption::number(QStringLiteral("first"), QStringLiteral("First code"), 0, 255);
const TFormatOption thresholdOption = TFormatOption::number(
    QStringLiteral("threshold"), QStringLiteral("Threshold %"), 0, 100, QStringLiteral("50"));
const TFormatOption invertOption =
    TFormatOption::flag(QStringLiteral("invert"), QStringLiteral("Invert"));
const TFormatOption spacingOption = TFormatOption::number(
    QStringLiteral("spacing"), QStringLiteral("Spacing after ink"), 0, maxSpacing);

TFontReadResult readThroughCodec(const QString &source, const TOptionValues &options, TFont &font)
{
    QString why;
    const TPictureCodec *codec = pictureCodec(why);
    return codec ? codec->ReadSheet(source, options, font)
                 : readFailure(TFontReadStatus::CannotOpen, source, why);
}

} // namespace

const std::vector<TFormatOption> &sheetOptions()
{
    static const std::vector<TFormatOption> options{cellOption,   columnsOption, offsetOption,
                                                    gapOption,    firstOption,   thresholdOption,
                                                    invertOption, spacingOption};
    return options;
}

TSheetOptions::TSheetOptions(const TOptionValues &values)
{
    QPoint pair;
    if (parsePair(values.text(cellOption), QStringLiteral("xX"), 1, ImportMaxGlyphSide, pair))
        Cell = QSize(pair.x(), pair.y());
    if (parsePair(values.text(offsetOption), QStringLiteral(","), 0, MaxPictureSide, pair))
        Offset = pair;
    Columns = values.number(columnsOption).value_or(0);
    Gap = values.number(gapOption).value_or(0);
    First = values.number(firstOption).value_or(-1);
    Threshold = values.number(thresholdOption).value_or(50);
    Invert = values.flag(invertOption);
    Spacing = values.number(spacingOption).value_or(-1);
}

TFontFormat pictureSheetFormat()
{
    TFontFormat format;
    format.Name = PictureSourcePrefix.chopped(1);
    format.Description = QStringLiteral("Glyph sheet pictures");
    format.Extensions = {QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("gif"),
                         QStringLiteral("pbm"), QStringLiteral("pgm"), QStringLiteral("ppm"),
                         QStringLiteral("xbm"), QStringLiteral("xpm"), QStringLiteral("jpg"),
                         QStringLiteral("jpeg")};
    format.ReadOptions = sheetOptions();
    format.Read = readThroughCodec;
    return format;
}
