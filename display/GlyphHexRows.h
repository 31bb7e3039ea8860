#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// A glyph written as its rows from the top, one hexadecimal number per
// row, the most significant of the Width bits being the leftmost dot:
// "0E 11 11 11 1F 11 11". dots holds one byte per dot, nonzero = lit.
QString glyphHexRows(const std::vector<std::uint8_t> &dots, int width);
