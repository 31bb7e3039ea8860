#pragma once

#include "DotDisplay.h"

#include <vector>

// Reads what a display shows, to compare with what it should show.
namespace probe {

inline TColor at(const QImage &image, int x, int y)
{
    return fromQRgb(image.pixel(x, y));
}

// The side of a dot in screen pixels.
inline int dotSide(const TDotDisplay &display)
{
    return display.PixelSize() == pix1x1 ? 1 : int(display.PixelSize()) + 2;
}

// The box of dot (row, k) in the cell at (line, column).
inline QRect dotBox(const TDotDisplay &display, int line, int column, int row, int k)
{
    const int dot = dotSide(display);
    const int step = dot + display.PixelSpacing();
    const int charWidth = display.MatrixWidth() * step - display.PixelSpacing();
    const int charHeight = display.MatrixHeight() * step - display.PixelSpacing();
    const int x0 = display.BorderSpace() + 1 + column * (charWidth + display.CharSpacing());
    const int y0 = display.BorderSpace() + 1 + line * (charHeight + display.LineSpacing());
    return QRect(x0 + k * step, y0 + row * step, dot, dot);
}

// The dots of the cell at (line, column) as read from the picture by the
// colour of each dot's top-left pixel: 1 where it is PixelOn.
inline std::vector<std::uint8_t> cellDots(const QImage &image, const TDotDisplay &display, int line,
                                          int column)
{
    std::vector<std::uint8_t> dots;
    for (int r = 0; r < display.MatrixHeight(); ++r)
        for (int k = 0; k < display.MatrixWidth(); ++k) {
            const QPoint corner = dotBox(display, line, column, r, k).topLeft();
            dots.push_back(at(image, corner.x(), corner.y()) == display.PixelOn());
        }
    return dots;
}

} // namespace probe
