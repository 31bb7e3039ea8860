#pragma once

#include "FontFile.h"

#include <malloc.h>

// Keeps freed memory in the process: otherwise every iteration pays the
// kernel for faulting in fresh pages, which a program that loads or writes a
// font once never repeats, and the figures measure that.
inline void keepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
}

// A blank font of side x side dots, codes 0..255.
inline TFont squareFont(int side)
{
    TFont font;
    font.Width = side;
    font.Height = side;
    AllocGlyphSet(font.Glyphs, side, side);
    return font;
}
