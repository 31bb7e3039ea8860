#include "DotDisplay.h"

#include "DotStamp.h"
#include "MissingGlyph.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

// First and last index i with origin + i * pitch + extent - 1 >= low and
// origin + i * pitch <= high, within 0..count-1; last < first when none.
std::pair<qint64, qint64> visibleSpan(qint64 origin, qint64 pitch, qint64 extent, qint64 count,
                                      qint64 low, qint64 high)
{
    const qint64 fromLow = low - origin - extent + 1;
    const qint64 first = fromLow <= 0 ? 0 : (fromLow + pitch - 1) / pitch;
    const qint64 last = high < origin ? -1 : std::min(count - 1, (high - origin) / pitch);
    return {first, last};
}

} // namespace

void TDotDisplay::paintEvent(QPaintEvent *event)
{
    runGeometryPass();
    const QRect area = event->rect() & rect();
    if (area.isEmpty())
        return;
    const QImage picture = compose(area);
    QPainter painter(this);
    painter.drawImage(area.topLeft(), picture);
}

QImage TDotDisplay::renderImage()
{
    runGeometryPass();
    return compose(rect());
}

QImage TDotDisplay::compose(const QRect &area) const
{
    QImage bitmap(area.size(), QImage::Format_RGB32);
    if (bitmap.isNull())
        return bitmap;
    bitmap.fill(toQColor(FBackGround));
    {
        QPainter painter(&bitmap);
        painter.translate(-area.topLeft());
        drawFrame(painter);
    }
    DrawCells(bitmap, area);
    return bitmap;
}

void TDotDisplay::drawFrame(QPainter &painter) const
{
    const int w = width();
    const int h = height();
    const auto frame = [&](const QColor &color) {
        painter.fillRect(0, 0, w, 1, color);
        painter.fillRect(0, h - 1, w, 1, color);
        painter.fillRect(0, 0, 1, h, color);
        painter.fillRect(w - 1, 0, 1, h, color);
    };
    // The top row and the left column redrawn, as the corner polyline does.
    const auto topLeft = [&](const QColor &color) {
        painter.fillRect(0, 0, w, 1, color);
        painter.fillRect(0, 0, 1, h, color);
    };
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    switch (FBorderStyle) {
    case frRaised:
        frame(shadow);
        topLeft(highlight);
        break;
    case frLowered:
        frame(highlight);
        topLeft(shadow);
        break;
    case frSingle:
        frame(toQColor(FBorderColor));
        break;
    case frNone:
        break;
    }
}

void TDotDisplay::DrawCells(QImage &bitmap, const QRect &area) const
{
    // Only the cells inside area are drawn, so huge counts cost nothing
    // beyond what is visible.
    const qint64 origin = qint64(FBorderSpace) + 1;
    const qint64 pitchX = FCharWidth + FCharSpacing;
    const qint64 pitchY = FCharHeight + FLineSpacing;
    const auto [firstLine, lastLine] =
        visibleSpan(origin, pitchY, FCharHeight, FTextLines, area.top(), area.bottom());
    const auto [firstCol, lastCol] =
        visibleSpan(origin, pitchX, FCharWidth, FNoOfChars, area.left(), area.right());
    const qint64 textLength =
        qint64(std::find(FTextBuf.begin(), FTextBuf.end(), '\0') - FTextBuf.begin());
    const TDotStamp lit(FDotSize, FPixelShape, FPixelOn, FPixelOn, FShadeColor);
    const TDotStamp unlit(FDotSize, FPixelShape, FPixelOff, FPixelOn, FShadeColor);
    TDotStampTarget target(bitmap);
    TGlyphDots dots;
    for (qint64 l = firstLine; l <= lastLine; ++l) {
        for (qint64 n = firstCol; n <= lastCol; ++n) {
            const qint64 i = l * FNoOfChars + n;
            const int code = i < textLength ? std::uint8_t(FTextBuf[std::size_t(i)]) : 0;
            const bool boxed = i < textLength && FBoxCells[std::size_t(i)];
            DrawChar(target, area, origin + n * pitchX, origin + l * pitchY,
                     boxed ? NoGlyph : codeInRange(code), dots, lit, unlit);
        }
    }
}

void TDotDisplay::DrawChar(TDotStampTarget &bitmap, const QRect &area, qint64 x, qint64 y, int code,
                           TGlyphDots &dots, const TDotStamp &lit, const TDotStamp &unlit) const
{
    resolveGlyph(code, dots);
    const int p = FDotSize;
    const qint64 step = qint64(p) + FPixelSpacing;
    const std::uint8_t *dot = dots.constData();
    for (int r = 0; r < FMatrixHeight; ++r) {
        const qint64 top = y + r * step;
        for (int k = 0; k < FMatrixWidth; ++k, ++dot) {
            const qint64 left = x + k * step;
            if (left > area.right() || top > area.bottom() || left + p <= area.left() ||
                top + p <= area.top())
                continue;
            (*dot ? lit : unlit).paint(bitmap, left - area.left(), top - area.top());
        }
    }
}
