#include "DotStamp.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

TDotStampTarget::TDotStampTarget(QImage &Bitmap)
    : Pixels(reinterpret_cast<QRgb *>(Bitmap.bits())),
      WordsPerLine(Bitmap.bytesPerLine() / qint64(sizeof(QRgb))), Width(Bitmap.width()),
      Height(Bitmap.height())
{
}

TDotStamp::TDotStamp(int Size, TPixelShape Shape, TColor Color, TColor PixelOn, TColor Shade)
    : FSide(Size + 2 * margin)
{
    QImage drawing(FSide, FSide, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    {
        QPainter painter(&drawing);
        const QRect box(margin, margin, Size, Size);
        const auto disc = [&] {
            painter.setPen(toQColor(Color));
            painter.setBrush(toQColor(Color));
            painter.drawEllipse(box.adjusted(0, 0, -1, -1));
        };
        // A dot of one pixel has no shape to show.
        switch (Size == 1 ? spSquare : Shape) {
        case spSquare:
            painter.fillRect(box, toQColor(Color));
            break;
        case spShaped:
            // Compares colours, so with PixelOff equal to PixelOn every
            // dot is shaped.
            if (Color == PixelOn) {
                painter.fillRect(box, toQColor(Shade));
                disc();
            } else {
                painter.fillRect(box, toQColor(Color));
            }
            break;
        case spRound:
            disc();
            break;
        }
    }
    // Drawn without antialiasing, a pixel is either set or left alone.
    FPixels.reserve(std::size_t(FSide) * std::size_t(FSide));
    for (int y = 0; y < FSide; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(drawing.constScanLine(y));
        FPixels.insert(FPixels.end(), row, row + FSide);
        for (int x = 0; x < FSide;) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < FSide && qAlpha(row[x]) != 0)
                ++x;
            FRuns.push_back({y, from, x});
        }
    }
}

void TDotStamp::paint(TDotStampTarget &Bitmap, qint64 X, qint64 Y) const
{
    const qint64 left = X - margin;
    const qint64 top = Y - margin;
    const bool inside =
        left >= 0 && top >= 0 && left + FSide <= Bitmap.Width && top + FSide <= Bitmap.Height;
    for (const TRun &run : FRuns) {
        const qint64 y = top + run.Row;
        qint64 from = left + run.From;
        qint64 to = left + run.To;
        if (!inside) {
            if (y < 0 || y >= Bitmap.Height)
                continue;
            from = std::max<qint64>(from, 0);
            to = std::min(to, Bitmap.Width);
            if (from >= to)
                continue;
        }
        std::memcpy(Bitmap.Pixels + y * Bitmap.WordsPerLine + from,
                    FPixels.data() + run.Row * FSide + (from - left),
                    std::size_t(to - from) * sizeof(QRgb));
    }
}
