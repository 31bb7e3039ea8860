#pragma once

#include "MissingGlyph.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

struct TFont;

// Text as a target draws it on a pixel panel: one pixel a dot, each glyph
// placed at the pen by its origin, the pen moved by the glyph's advance.
struct TPixelTextResult {
    // The text's width on one line: the sum of its advances.
    int Width = 0;
    // Characters found through no code point of the font's range.
    int Missing = 0;
};

struct TPixelTextColours {
    QColor Lit{Qt::white};
    QColor Unlit{Qt::black};
};

// Draws text onto image from its top left corner, filling it with the unlit
// colour first. A line that would pass the right edge goes on a font height
// lower. A character the font lacks is drawn as an empty box of the font's
// size and counted.
TPixelTextResult drawPixelText(QImage &image, const TFont &font, const QString &text,
                               const TPixelTextColours &colours = {});
// The same without drawing.
TPixelTextResult measurePixelText(const TFont &font, const QString &text);

// The glyph code of every character of text, found through the font's code
// points; NoGlyph where the font's range has none.
std::vector<int> textGlyphCodes(const TFont &font, const QString &text);
