#pragma once

#include "DotDisplay.h"

#include <QString>
#include <QStringList>
#include <vector>

// Reads what a display shows, to compare with what it should show.
namespace probe {

inline TColor at(const QImage &image, int x, int y) { return fromQRgb(image.pixel(x, y)); }

// A glyph's rows in the notation of the glyph tables: one hexadecimal
// number per row, its most significant of Width bits the leftmost dot.
inline QString hexRows(const std::vector<std::uint8_t> &dots, int width)
{
    QStringList rows;
    const int digits = (width + 3) / 4;
    for (std::size_t r = 0; r * std::size_t(width) < dots.size(); ++r) {
        unsigned value = 0;
        for (int k = 0; k < width; ++k)
            value = value << 1 | dots[r * std::size_t(width) + std::size_t(k)];
        rows << QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
    }
    return rows.join(QLatin1Char(' '));
}

// The dots of the cell at (line, column) as read from the picture by the
// colour of each dot's top-left pixel: 1 where it is PixelOn.
inline std::vector<std::uint8_t> cellDots(const QImage &image, const TDotDisplay &display,
                                          int line, int column)
{
    const int dot = int(display.PixelSize()) + 2;
    const int step = dot + display.PixelSpacing();
    const int charWidth = display.MatrixWidth() * step - display.PixelSpacing();
    const int charHeight = display.MatrixHeight() * step - display.PixelSpacing();
    const int x0 = display.BorderSpace() + 1 + column * (charWidth + display.CharSpacing());
    const int y0 = display.BorderSpace() + 1 + line * (charHeight + display.LineSpacing());
    std::vector<std::uint8_t> dots;
    for (int r = 0; r < display.MatrixHeight(); ++r)
        for (int k = 0; k < display.MatrixWidth(); ++k)
            dots.push_back(at(image, x0 + k * step, y0 + r * step) == display.PixelOn());
    return dots;
}

} // namespace probe
