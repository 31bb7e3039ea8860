#include "GlyphHexRows.h"

#include <QStringList>

QString glyphHexRows(const std::vector<std::uint8_t> &dots, int width)
{
    if (width < 1)
        return QString();
    const int digits = (width + 3) / 4;
    const int padding = digits * 4 - width; // unused high bits of the first digit
    const auto lit = [&](std::size_t row, int col) {
        return col >= 0 && dots[row * std::size_t(width) + std::size_t(col)] != 0;
    };
    QStringList rows;
    for (std::size_t r = 0; (r + 1) * std::size_t(width) <= dots.size(); ++r) {
        QString row;
        for (int d = 0; d < digits; ++d) {
            int nibble = 0;
            for (int bit = 0; bit < 4; ++bit)
                nibble = nibble << 1 | int(lit(r, d * 4 + bit - padding));
            row += QString::number(nibble, 16).toUpper();
        }
        rows << row;
    }
    return rows.join(QLatin1Char(' '));
}
