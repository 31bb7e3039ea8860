#pragma once

#include "FontFile.h"

#include <QByteArray>

// The dots of a glyph packed into bytes, as the export formats store them.
enum class TBitOrder { MsbFirst, LsbFirst };

struct TBitPacking {
    TBitOrder Order = TBitOrder::MsbFirst;
    bool Invert = false; // lit dots are 0 bits; unused bits stay 0
    // Every row starts a new byte; without, the bits run on and only the
    // glyph's last byte is padded.
    bool PadRows = true;
};

inline bool isDotLit(const TFont &font, int code, int col, int row)
{
    return font.Glyphs[std::size_t(code)][std::size_t(row) * std::size_t(font.Width) +
                                          std::size_t(col)] == GlyphPixelOn;
}

// A box of a glyph's cell: the whole cell, or the smallest box that holds
// the lit dots (Width 0 when there are none).
struct TInkBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool isEmpty() const { return Width == 0; }
    int right() const { return Left + Width; }
    int bottom() const { return Top + Height; }
};

TInkBox cellBox(const TFont &font);
TInkBox inkBox(const TFont &font, int code);

// The dots inside box, rows top to bottom, each row's dots from the left.
void appendBoxBits(const TFont &font, int code, const TInkBox &box, TBitPacking packing,
                   QByteArray &out);
int boxBitsSize(const TInkBox &box, TBitPacking packing);

// 8-dot pages top to bottom, within a page one byte per column from the
// left; with LsbFirst the page's top dot is bit 0. Rows below the glyph are 0.
void appendColumnPages(const TFont &font, int code, TBitPacking packing, QByteArray &out);
int columnPagesSize(const TFont &font);

// The row most of the capitals A-Z (found by their code points) stand on,
// their lowest lit row; -1 when the font has none of them.
int capitalsBaseline(const TFont &font);
