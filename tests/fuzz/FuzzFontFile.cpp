#include "FontFile.h"
#include "FuzzTargets.h"

#include <cstring>

namespace {

bool sameGlyphs(const TFont &a, const TFont &b)
{
    return a.Glyphs.byteSize() == b.Glyphs.byteSize() &&
           std::memcmp(a.Glyphs.data(), b.Glyphs.data(), a.Glyphs.byteSize()) == 0;
}

} // namespace

void fuzzFontFile(const std::uint8_t *data, std::size_t size)
{
    TFont font;
    const TFontReadResult read = ReadFontFile(writeFuzzInput(data, size), font);
    if (!read.ok()) {
        fuzzCheck(!read.Reason.isEmpty(), "a failed read says why");
        if (!read.PartialKept)
            return;
        fuzzCheck(read.GlyphsComplete < 256, "a kept partial font is short of glyphs");
    }
    fuzzCheck(IsValidFontHeader(font.Width, font.Height, font.First, font.Last),
              "a read font has a valid header");
    fuzzCheck(font.Glyphs.isAllocated() && font.Glyphs.glyphSize() == font.glyphSize(),
              "a read font has its glyphs");

    // What was read is written so that it reads back the same.
    const QString copy = fuzzFilePath(QStringLiteral("copy.fnt"));
    fuzzCheck(WriteFontFile(copy, font), "a read font can be written");
    TFont again;
    fuzzCheck(ReadFontFile(copy, again).ok(), "a written font reads back");
    fuzzCheck(again.Width == font.Width && again.Height == font.Height &&
                  again.First == font.First && again.Last == font.Last && sameGlyphs(again, font),
              "a written font reads back the same");
}
