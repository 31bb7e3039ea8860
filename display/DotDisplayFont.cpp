#include "BuiltInCharSets.h"
#include "DotDisplay.h"
#include "Errors.h"
#include "FontFile.h"
#include "MissingGlyph.h"

#include <QRegion>
#include <algorithm>
#include <climits>

void TDotDisplay::setFilename(const T_FileName &value)
{
    if (value == FFileName)
        return;
    FFileName = value;
    setDotMatrix(CustomFont);
}

void TDotDisplay::setCustomFont(const TFont &font)
{
    FFileName.clear();
    FDotMatrix = CustomFont;
    FMatrixWidth = font.Width;
    FMatrixHeight = font.Height;
    FFirstChar = font.First;
    FLastChar = font.Last;
    FGlyphs = font.Glyphs;
    update();
}

void TDotDisplay::setCustomGlyph(int code, const std::uint8_t *dots)
{
    if (FDotMatrix != CustomFont || !FGlyphs.isAllocated() || code < 0 || code > 255)
        return;
    std::copy_n(dots, FGlyphs.glyphSize(), FGlyphs[std::size_t(code)]);
    update(cellsShowing(code));
}

QRegion TDotDisplay::cellsShowing(int code) const
{
    const qint64 cells = qint64(FTextLines) * FNoOfChars;
    const qint64 textLength =
        qint64(std::find(FTextBuf.begin(), FTextBuf.end(), '\0') - FTextBuf.begin());
    // Cells past the text show the first glyph; many of them are the whole
    // panel.
    if (textLength < cells && codeInRange(0) == code)
        return QRegion(rect());
    const qint64 origin = qint64(FBorderSpace) + 1;
    QRegion shown;
    for (qint64 i = 0; i < std::min(textLength, cells); ++i) {
        if (codeInRange(std::uint8_t(FTextBuf[std::size_t(i)])) != code)
            continue;
        const qint64 x = origin + (i % FNoOfChars) * (FCharWidth + FCharSpacing);
        const qint64 y = origin + (i / FNoOfChars) * (FCharHeight + FLineSpacing);
        shown += QRect(QPoint(int(std::min<qint64>(x, INT_MAX)), int(std::min<qint64>(y, INT_MAX))),
                       QSize(int(std::min<qint64>(FCharWidth, INT_MAX)),
                             int(std::min<qint64>(FCharHeight, INT_MAX))));
    }
    return shown & rect();
}

void TDotDisplay::setDotMatrix(TDotMatrix value)
{
    // The custom glyphs are released before a reload, so they never serve
    // as the fallback.
    const TDotMatrix fallback = FDotMatrix == CustomFont ? mat5x7 : FDotMatrix;
    FDotMatrix = value;
    if (value == CustomFont) {
        if (FFileName.isEmpty()) {
            FDotMatrix = fallback;
        } else {
            FreeGlyphSet(FGlyphs);
            try {
                if (!LoadCustomFont(FFileName))
                    FDotMatrix = fallback;
            } catch (const EInOutError &) {
                // A file that ended before any glyph left nothing to draw.
                if (!FGlyphs.isAllocated())
                    FDotMatrix = fallback;
                useFormatOfBuiltInSet();
                update();
                throw;
            }
        }
    }
    useFormatOfBuiltInSet();
    update();
}

// The queries and the glyph lookup always agree with the current set, also
// between a change of set and the next paint.
void TDotDisplay::useFormatOfBuiltInSet()
{
    if (FDotMatrix != CustomFont)
        setCharSetFormat();
}

bool TDotDisplay::LoadCustomFont(const QString &name)
{
    TFont font;
    const TFontReadResult result = ReadFontFile(name, font);
    if (!result.ok() && !result.PartialKept) {
        // A file that ends inside its header, or whose header promises far
        // more than the file holds, was cut short all the same.
        if (result.Status == TFontReadStatus::CutShort)
            throw EInOutError::readBeyondEnd();
        return false;
    }
    // The header values count only once the font is here.
    FMatrixWidth = font.Width;
    FMatrixHeight = font.Height;
    FFirstChar = font.First;
    FLastChar = font.Last;
    FGlyphs = std::move(font.Glyphs);
    // Only the range's blocks count: a reversed range has none.
    for (int code = 0; code < 256; ++code)
        if (code < FFirstChar || code > FLastChar)
            ClearGlyph(FGlyphs[std::size_t(code)], FMatrixWidth, FMatrixHeight);
    // Only the codes of the range are drawn: a file cut short after them
    // serves in full.
    if (!result.ok() && result.GlyphsComplete <= std::max(FFirstChar, FLastChar))
        throw EInOutError::readBeyondEnd();
    return true;
}

void TDotDisplay::setCharSetFormat()
{
    if (FDotMatrix == CustomFont)
        return; // as read from the font file
    const TBuiltInCharSet &set = builtInCharSets()[FDotMatrix];
    FFirstChar = set.First;
    FLastChar = set.Last;
    FMatrixWidth = set.Width;
    FMatrixHeight = set.Height;
}

int TDotDisplay::codeInRange(int code) const
{
    return std::min(std::max(code, FFirstChar), FLastChar);
}

TDotDisplay::TDot TDotDisplay::glyphDot(int code, int row, int col) const
{
    switch (FDotMatrix) {
    case CustomFont: {
        const std::uint8_t *glyph = FGlyphs[std::size_t(code)];
        if (!glyph)
            return TDot::Unlit;
        const std::uint8_t pixel = glyph[std::size_t(row) * FMatrixWidth + std::size_t(col)];
        if (pixel == GlyphPixelOn)
            return TDot::Lit;
        return pixel == GlyphPixelOff ? TDot::Unlit : TDot::Carry;
    }
    default:
        return builtInCharSets()[FDotMatrix].Lit(code, row, col) ? TDot::Lit : TDot::Unlit;
    }
}

void TDotDisplay::resolveGlyph(int code, TGlyphDots &dots) const
{
    dots.resize(qsizetype(FMatrixWidth) * FMatrixHeight);
    std::uint8_t lit = 0; // a carried colour before the first dot is unlit
    qsizetype i = 0;
    for (int r = 0; r < FMatrixHeight; ++r) {
        for (int k = 0; k < FMatrixWidth; ++k) {
            if (code == NoGlyph) {
                dots[i++] = missingGlyphDot(k, r, FMatrixWidth, FMatrixHeight) ? 1 : 0;
                continue;
            }
            const TDot dot = glyphDot(code, r, k);
            if (dot != TDot::Carry)
                lit = dot == TDot::Lit ? 1 : 0;
            dots[i++] = lit;
        }
    }
}

std::vector<std::uint8_t> TDotDisplay::litDots(int code) const
{
    TGlyphDots dots;
    resolveGlyph(codeInRange(code), dots);
    return std::vector<std::uint8_t>(dots.begin(), dots.end());
}
