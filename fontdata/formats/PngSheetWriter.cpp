#include "PngSheetWriter.h"

#include "CodePages.h"
#include "GlyphBits.h"
#include "GlyphSheetImage.h"

#include <QBuffer>

namespace {

// Light compression: the sheets are large and simple, and the heavier
// levels take many times longer for a few per cent.
constexpr int pngQuality = 70;

// The sheet's layout with what else makes it read back as the same font.
TSheetLayout recordedLayout(const TSheetGlyphs &glyphs, const TFont &font)
{
    TSheetLayout layout = glyphSheetLayout(glyphs);
    layout.RangeFirst = font.First;
    layout.RangeLast = font.Last;
    if (font.Metrics.Baseline != TFontMetrics::Unset)
        layout.Baseline = font.Metrics.Baseline;
    for (const int code : glyphs.Codes)
        if (font.Metrics.Advances[std::size_t(code)] != TFontMetrics::Unset)
            layout.Advances.emplace_back(code, font.Metrics.Advances[std::size_t(code)]);
    // A code page by name; characters set one by one are not recorded.
    if (font.Metrics.CodePage != TFontMetrics().CodePage && findCodePage(font.Metrics.CodePage))
        layout.CodePage = font.Metrics.CodePage;
    return layout;
}

} // namespace

bool writePngSheet(const TFontWrite &request, QByteArray &out, QString &error)
{
    const TFont &font = request.Font;
    TSheetGlyphs glyphs;
    glyphs.Heading = glyphSheetHeading(request.Title, font.Width, font.Height, request.Codes);
    glyphs.Width = font.Width;
    glyphs.Height = font.Height;
    glyphs.Codes = request.Codes;
    glyphs.Dots = [&font](int code, std::uint8_t *dots) {
        const std::uint8_t *glyph = font.Glyphs[std::size_t(code)];
        for (std::size_t i = 0; i < font.glyphSize(); ++i)
            dots[i] = glyph[i] == GlyphPixelOn ? 1 : 0;
    };
    QImage sheet = drawGlyphSheet(glyphs);
    sheet.setText(SheetLayoutKey, sheetLayoutText(recordedLayout(glyphs, font)));
    QBuffer buffer(&out);
    if (sheet.isNull() || !buffer.open(QIODevice::WriteOnly) ||
        !sheet.save(&buffer, "PNG", pngQuality)) {
        error = QStringLiteral("The glyph sheet could not be drawn");
        return false;
    }
    return true;
}
