#include "GfxFormat.h"

#include "GlyphBits.h"
#include "SourceText.h"

namespace {

// GFXglyph::bitmapOffset is 16 bits wide; width, height and xAdvance are
// unsigned 8 bits, xOffset and yOffset signed 8 bits.
constexpr int maxBitmapOffset = 0xFFFF;
constexpr int maxByte = 0xFF;
constexpr int maxGlyphWidth = 255;
constexpr int maxGlyphHeight = 128;
// A glyph's bitmap runs on over lines of this many bytes.
constexpr qsizetype bytesPerLine = 12;
// A glyph's bits run on from row to row; only its last byte is padded.
constexpr TBitPacking runOnBits{.PadRows = false};

const TFormatOption fontName = nameOption(QStringLiteral("Font name"), TLanguage::C);
const TFormatOption lineGapOption = TFormatOption::number(
    QStringLiteral("line-gap"), QStringLiteral("Line gap (rows between lines)"), 0, maxByte,
    QStringLiteral("1"));

// A glyph as the library draws it: the ink's box, its offset from the
// cursor (x at the origin, y on the baseline row), and the advance.
struct TGfxGlyph {
    TInkBox Ink;
    int XOffset = 0;
    int YOffset = 0;
    int XAdvance = 0;
};

TGfxGlyph gfxGlyph(const TFont &font, int code)
{
    TGfxGlyph glyph;
    glyph.Ink = inkBox(font, code);
    glyph.XAdvance = font.advance(code);
    if (!glyph.Ink.isEmpty()) {
        glyph.XOffset = glyph.Ink.Left - font.Metrics.Origin;
        glyph.YOffset = glyph.Ink.Top - font.baselineRow();
    }
    return glyph;
}

bool fitsRecord(const TGfxGlyph &glyph, int code, QString &error)
{
    const auto signedByte = [](int value) { return value >= -128 && value <= 127; };
    if (glyph.Ink.Width > maxGlyphWidth || glyph.Ink.Height > maxGlyphHeight)
        error = QStringLiteral("Glyph %1 is %2 x %3 dots; a GFX glyph is at most %4 wide and "
                               "%5 high")
                    .arg(QString::fromLatin1(codeLabel(code)))
                    .arg(glyph.Ink.Width)
                    .arg(glyph.Ink.Height)
                    .arg(maxGlyphWidth)
                    .arg(maxGlyphHeight);
    else if (!signedByte(glyph.XOffset) || !signedByte(glyph.YOffset))
        error = QStringLiteral("Glyph %1 lies %2, %3 dots from the origin; a GFX offset is "
                               "-128..127")
                    .arg(QString::fromLatin1(codeLabel(code)))
                    .arg(glyph.XOffset)
                    .arg(glyph.YOffset);
    return error.isEmpty();
}

// The line's height, yAdvance, is a byte too.
bool lineGap(const TFontWrite &request, int &gap, QString &error)
{
    gap = request.Options.number(lineGapOption).value_or(1);
    if (request.Font.Height + gap <= maxByte)
        return true;
    error = QStringLiteral("%1 must be a number from 0 to %2 for this font")
                .arg(lineGapOption.Label)
                .arg(maxByte - request.Font.Height);
    return false;
}

QByteArray glyphRecord(int offset, const TGfxGlyph &glyph)
{
    return "    {" + QByteArray::number(offset) + ", " + QByteArray::number(glyph.Ink.Width) +
           ", " + QByteArray::number(glyph.Ink.Height) + ", " + QByteArray::number(glyph.XAdvance) +
           ", " + QByteArray::number(glyph.XOffset) + ", " + QByteArray::number(glyph.YOffset) +
           "},";
}

bool writeGfx(const TFontWrite &request, QByteArray &out, QString &error)
{
    const TFont &font = request.Font;
    QString identifier;
    int gap = 0;
    if (!identifierOption(request, fontName, TLanguage::C, identifier, error) ||
        !lineGap(request, gap, error))
        return false;
    std::vector<TGfxGlyph> glyphs;
    int bitmapBytes = 0;
    for (const int code : request.Codes) {
        glyphs.push_back(gfxGlyph(font, code));
        if (!fitsRecord(glyphs.back(), code, error))
            return false;
        if (bitmapBytes > maxBitmapOffset) {
            error = QStringLiteral("A GFX font addresses at most %1 bitmap bytes; select at "
                                   "most %2 codes of these")
                        .arg(maxBitmapOffset + 1)
                        .arg(glyphs.size() - 1);
            return false;
        }
        bitmapBytes += boxBitsSize(glyphs.back().Ink, runOnBits);
    }
    const QByteArray name = identifier.toLatin1();
    const TNumberStyle style = numberStyle(request);
    const int first = request.Codes.front();
    const int last = request.Codes.back();

    out.reserve(qsizetype(request.Codes.size()) * (qsizetype(font.Height) * (font.Width + 8) + 80) +
                bitmapBytes * 6 + 1024);
    out += "// " + name + ": a GFX font of " + QByteArray::number(font.Width) + " x " +
           QByteArray::number(font.Height) + " dot cells, codes " +
           codeSelectionText(request.Codes).toLatin1() +
           ".\n// Include it after the library's header, which declares GFXglyph and GFXfont.\n";
    out += headerOpening(name, "_GFX_H") + progmemPreamble();
    out += '\n' + staticDeclaration("uint8_t", name + "Bitmaps[]") + " PROGMEM = {\n";
    QByteArray bytes;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const int code = request.Codes[i];
        out += "    // " + codeLabel(code) + '\n';
        appendGlyphPicture(out, font, code, "    // ");
        bytes.clear();
        appendBoxBits(font, code, glyphs[i].Ink, runOnBits, bytes);
        for (qsizetype at = 0; at < bytes.size(); at += bytesPerLine) {
            out += "    ";
            appendNumbers(
                out, QByteArrayView(bytes).sliced(at, std::min(bytesPerLine, bytes.size() - at)),
                style);
            out.chop(1);
            out += '\n';
        }
    }
    out += "};\n\n// Each glyph's ink: its top left corner at xOffset, yOffset from the cursor,\n"
           "// whose y is the baseline row.\n";
    out += staticDeclaration("GFXglyph", name + "Glyphs[]") + " PROGMEM = {\n";
    // The records run first..last: codes outside the selection are empty.
    std::size_t selected = 0;
    int offset = 0;
    for (int code = first; code <= last; ++code) {
        if (code == request.Codes[selected]) {
            const TGfxGlyph &glyph = glyphs[selected];
            out += glyphRecord(offset, glyph) + " // " + codeLabel(code) + '\n';
            offset += (glyph.Ink.Width * glyph.Ink.Height + 7) / 8;
            ++selected;
        } else {
            out += glyphRecord(offset, TGfxGlyph{}) + " // " + QByteArray::number(code) +
                   ", not exported\n";
        }
    }
    out += "};\n\n" + staticDeclaration("GFXfont", name) + " PROGMEM = {(uint8_t *)" + name +
           "Bitmaps, (GFXglyph *)" + name + "Glyphs, " + QByteArray::number(first) + ", " +
           QByteArray::number(last) + ", " + QByteArray::number(font.Height + gap) +
           "};\n\n#endif\n";
    return true;
}

} // namespace

TFontFormat gfxFormat()
{
    TFontFormat format;
    format.Name = QStringLiteral("gfx");
    format.Description = QStringLiteral("GFX font header");
    format.Extensions = {QStringLiteral("h")};
    format.WriteOptions = {NumberStyleOption, fontName, lineGapOption};
    format.Write = writeGfx;
    return format;
}
