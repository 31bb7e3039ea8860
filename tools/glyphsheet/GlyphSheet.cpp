#include "GlyphSheet.h"

#include "GlyphSheetImage.h"

#include <algorithm>

QImage renderGlyphSheet(const TGlyphSource &source)
{
    const TDotDisplay &display = *source.display;
    TSheetGlyphs glyphs;
    glyphs.Heading = source.title;
    glyphs.Width = display.MatrixWidth();
    glyphs.Height = display.MatrixHeight();
    for (int code = display.FirstChar(); code <= display.LastChar(); ++code)
        glyphs.Codes.push_back(code);
    // The dots as the display draws them, built-in sets and files alike.
    glyphs.Dots = [&display](int code, std::uint8_t *dots) {
        const std::vector<std::uint8_t> lit = display.litDots(code);
        std::copy(lit.begin(), lit.end(), dots);
    };
    return drawGlyphSheet(glyphs);
}
