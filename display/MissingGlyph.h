#pragma once

// A character the font lacks is shown as an empty box of the font's cell,
// its outline lit, on the pixel panels and the character panels alike.
constexpr int NoGlyph = -1;

inline bool missingGlyphDot(int col, int row, int width, int height)
{
    return row == 0 || col == 0 || row == height - 1 || col == width - 1;
}
