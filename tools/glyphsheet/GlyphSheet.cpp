#include "GlyphSheet.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr int columns = 16;
constexpr int margin = 8;
constexpr int gap = 6;
constexpr TColor paper = clWhite;
constexpr TColor ink = 0x202020;

// The labels and the heading are drawn by a display of their own.
QImage textImage(const QString &text, TPixelSize dot)
{
    TDotDisplay label;
    label.setNoOfChars(std::max<int>(1, int(text.size())));
    label.setPixelSize(dot);
    label.setPixelSpacing(0);
    label.setCharSpacing(2);
    label.setBorderSpace(0);
    label.setBorderStyle(frNone);
    label.setBackGround(paper);
    label.setPixelOff(paper);
    label.setPixelOn(ink);
    label.setCaption(text);
    return label.renderImage();
}

// Big fonts get smaller dots so that a cell stays readable on one page.
TPixelSize glyphDotSize(const TDotDisplay &display)
{
    const int side = std::max(display.MatrixWidth(), display.MatrixHeight());
    return TPixelSize(std::clamp(60 / std::max(side, 1) - 2, 0, int(pix4x4)));
}

QImage glyphImage(TDotDisplay &display, int code)
{
    // Code 0 ends a caption, so an empty caption shows it.
    display.setCaption(code == 0 ? QString() : QString(QChar(code)));
    return display.renderImage();
}

} // namespace

QImage renderGlyphSheet(const TGlyphSource &source)
{
    TDotDisplay &display = *source.display;
    display.setPixelSize(glyphDotSize(display));
    display.setPixelSpacing(1);
    display.setBorderSpace(2);
    display.setPixelOn(ink);
    display.setPixelOff(0xDDDDDD);
    display.setBackGround(0xF4F4F4);
    display.setBorderStyle(frSingle);
    display.setBorderColor(0xB0B0B0);
    const QImage sample = glyphImage(display, display.FirstChar());

    const QImage heading = textImage(source.title, pix2x2);
    const QSize labelSize = textImage(QStringLiteral("000"), pix2x2).size();
    const int cellWidth = labelSize.width() + 3 + sample.width();
    const int cellHeight = std::max(labelSize.height(), sample.height());
    // Columns follow the low four bits of the code, so rows start at multiples of 16.
    const int firstRow = display.FirstChar() / columns;
    const int lastRow = display.LastChar() / columns;
    const int rows = std::max(0, lastRow - firstRow + 1);
    const int width = 2 * margin + columns * cellWidth + (columns - 1) * gap;
    const int top = margin + heading.height() + 2 * gap;
    const int height = top + rows * cellHeight + std::max(0, rows - 1) * gap + margin;

    QImage sheet(std::max(width, 2 * margin + heading.width()), height, QImage::Format_RGB32);
    sheet.fill(toQColor(paper));
    QPainter painter(&sheet);
    painter.drawImage(margin, margin, heading);
    for (int code = display.FirstChar(); code <= display.LastChar(); ++code) {
        const int x = margin + (code % columns) * (cellWidth + gap);
        const int y = top + (code / columns - firstRow) * (cellHeight + gap);
        const QImage label = textImage(QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0')),
                                       pix2x2);
        painter.drawImage(x, y + (cellHeight - label.height()) / 2, label);
        painter.drawImage(x + labelSize.width() + 3, y, glyphImage(display, code));
    }
    return sheet;
}
