#pragma once

#include "FontFile.h"

// Readers of other programs' fonts take glyphs up to this many dots a side:
// far beyond any dot-matrix cell, small enough that a hostile header cannot
// make a set of 256 glyphs large.
constexpr int ImportMaxGlyphSide = 256;

// A failed read; the reason the user sees leads with the source's name.
inline TFontReadResult readFailure(TFontReadStatus status, const QString &source,
                                   const QString &why)
{
    TFontReadResult result;
    result.Status = status;
    result.Reason = QStringLiteral("%1: %2").arg(source, why);
    return result;
}

// The refusal of a glyph cell beyond ImportMaxGlyphSide.
inline QString cellTooLargeWhy(long long width, long long height)
{
    return QStringLiteral("glyphs of %1 x %2 dots; at most %3 x %3 can be read")
        .arg(width)
        .arg(height)
        .arg(ImportMaxGlyphSide);
}

inline TFontReadResult cellTooLarge(const QString &source, long long width, long long height)
{
    return readFailure(TFontReadStatus::TooLarge, source, cellTooLargeWhy(width, height));
}
