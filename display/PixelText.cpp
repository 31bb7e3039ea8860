#include "PixelText.h"

#include "CodePages.h"
#include "FontFile.h"
#include "GlyphSet.h"

#include <vector>

std::vector<int> textGlyphCodes(const TFont &font, const QString &text)
{
    std::vector<int> codes;
    for (const char32_t character : text.toUcs4()) {
        const int code = codeOfCodePoint(font, std::int32_t(character));
        codes.push_back(code >= font.First && code <= font.Last ? code : NoGlyph);
    }
    return codes;
}

namespace {

int advanceOf(const TFont &font, int code)
{
    return code == NoGlyph ? font.Width : font.advance(code);
}

TPixelTextResult measure(const TFont &font, const std::vector<int> &codes)
{
    TPixelTextResult result;
    for (const int code : codes) {
        result.Width += advanceOf(font, code);
        result.Missing += code == NoGlyph ? 1 : 0;
    }
    return result;
}

void drawGlyph(QImage &image, const TFont &font, int code, int left, int top, QRgb lit)
{
    const std::uint8_t *glyph = code == NoGlyph ? nullptr : font.Glyphs[std::size_t(code)];
    for (int row = 0; row < font.Height; ++row)
        for (int col = 0; col < font.Width; ++col) {
            const int x = left + col;
            const int y = top + row;
            const bool on = glyph ? glyph[std::size_t(row * font.Width + col)] == GlyphPixelOn
                                  : missingGlyphDot(col, row, font.Width, font.Height);
            if (on && image.valid(x, y))
                image.setPixel(x, y, lit);
        }
}

} // namespace

TPixelTextResult measurePixelText(const TFont &font, const QString &text)
{
    return measure(font, textGlyphCodes(font, text));
}

TPixelTextResult drawPixelText(QImage &image, const TFont &font, const QString &text,
                               const TPixelTextColours &colours)
{
    image.fill(colours.Unlit);
    const std::vector<int> codes = textGlyphCodes(font, text);
    int pen = 0;
    int top = 0;
    for (const int code : codes) {
        const int advance = advanceOf(font, code);
        if (pen > 0 && pen + advance > image.width()) {
            pen = 0;
            top += font.Height;
        }
        drawGlyph(image, font, code, pen - font.Metrics.Origin, top, colours.Lit.rgb());
        pen += advance;
    }
    return measure(font, codes);
}
