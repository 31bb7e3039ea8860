#include "CanvasFill.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

// An opaque colour is the same word in all three formats.
bool holdsWords(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

QRgb wordOf(TColor color)
{
    return qRgb(colorRed(color), colorGreen(color), colorBlue(color));
}

} // namespace

TCanvasFill::TCanvasFill(QImage &Canvas, const QRect &Clip)
    : FCanvas(Canvas), FClip(Clip & Canvas.rect()), FLeft(FClip.left()),
      FRight(qint64(FClip.right()) + 1), FWritesWords(holdsWords(Canvas.format())),
      FWordsPerLine(Canvas.bytesPerLine() / qint64(sizeof(QRgb)))
{
}

QRgb *TCanvasFill::row(qint64 y)
{
    // The canvas detaches once, not at every row.
    if (!FPixels)
        FPixels = reinterpret_cast<QRgb *>(FCanvas.bits());
    return FPixels + y * FWordsPerLine;
}

void TCanvasFill::fill(int X, int Y, int Width, int Height, TColor Color)
{
    if (Width < 0 || Height < 0 || !FWritesWords) {
        QPainter painter(&FCanvas);
        painter.setClipRect(FClip);
        painter.fillRect(X, Y, Width, Height, toQColor(Color));
        return;
    }
    const qint64 top = std::max<qint64>(Y, FClip.top());
    const qint64 bottom = std::min<qint64>(qint64(Y) + Height, qint64(FClip.bottom()) + 1);
    const TPixelRun run{X, qint64(X) + Width, Color};
    for (qint64 y = top; y < bottom; ++y)
        fillRow(run, y);
}

void TCanvasFill::fillRow(const TPixelRun &Run, qint64 Y)
{
    const qint64 left = std::max(Run.Left, FLeft);
    const qint64 right = std::min(Run.Right, FRight);
    if (left < right)
        std::fill(row(Y) + left, row(Y) + right, wordOf(Run.Color));
}

void TCanvasFill::fillRows(std::span<const TPixelRun> Runs, int Top, int Bottom)
{
    const bool ordered = std::is_sorted(
        Runs.begin(), Runs.end(), [](const auto &a, const auto &b) { return a.Left < b.Left; });
    const bool forward = std::all_of(Runs.begin(), Runs.end(),
                                     [](const TPixelRun &run) { return run.Left <= run.Right; });
    if (!FWritesWords || !ordered || !forward) {
        for (const TPixelRun &run : Runs)
            fill(int(run.Left), Top, int(run.Right - run.Left), Bottom - Top, run.Color);
        return;
    }
    const qint64 top = std::max<qint64>(Top, FClip.top());
    const qint64 bottom = std::min<qint64>(Bottom, qint64(FClip.bottom()) + 1);
    if (top >= bottom)
        return;
    for (const TPixelRun &run : Runs)
        fillRow(run, top);
    findUntouched(Runs);
    // Comparing most of a row costs more than filling its few runs.
    const bool copyDown = 2 * qint64(FUntouched.size()) <= FRight - FLeft;
    const QRgb *painted = row(top) + FLeft;
    for (qint64 y = top + 1; y < bottom; ++y) {
        if (!copyDown) {
            for (const TPixelRun &run : Runs)
                fillRow(run, y);
            continue;
        }
        QRgb *other = row(y) + FLeft;
        // Without an early exit the loads of the row overlap.
        QRgb differ = 0;
        for (const qint32 x : FUntouched)
            differ |= painted[x] ^ other[x];
        if (differ == 0) {
            std::memcpy(other, painted, std::size_t(FRight - FLeft) * sizeof(QRgb));
        } else {
            for (const TPixelRun &run : Runs)
                fillRow(run, y);
        }
    }
}

// The pixels of the clip's width that no run covers, counted from the
// clip's left edge; the runs are in ascending order.
void TCanvasFill::findUntouched(std::span<const TPixelRun> Runs)
{
    FUntouched.clear();
    qint64 from = FLeft;
    const auto addUpTo = [&](qint64 to) {
        for (qint64 x = from; x < std::min(to, FRight); ++x)
            FUntouched.push_back(qint32(x - FLeft));
    };
    for (const TPixelRun &run : Runs) {
        addUpTo(run.Left);
        from = std::max(from, run.Right);
    }
    addUpTo(FRight);
}
