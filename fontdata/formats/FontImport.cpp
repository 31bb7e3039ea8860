#include "FontImport.h"

#include "BuiltInCharSets.h"
#include "ReadFailure.h"
#include "TrueTypeReader.h"

const QString BuiltInSourcePrefix = QStringLiteral("builtin:");
const QString FamilySourcePrefix = QStringLiteral("family:");

namespace {

TFontReadResult readBuiltInSet(const QString &name, TFont &font)
{
    const TBuiltInCharSet *set = findBuiltInCharSet(name.toLatin1().constData());
    if (!set)
        return readFailure(TFontReadStatus::CannotOpen, BuiltInSourcePrefix + name,
                           QStringLiteral("no built-in set of this name; the sets are %1")
                               .arg(builtInSetNames().join(QStringLiteral(", "))));
    TFont read;
    read.Width = set->Width;
    read.Height = set->Height;
    read.First = set->First;
    read.Last = set->Last;
    if (!AllocGlyphSet(read.Glyphs, read.Width, read.Height))
        return cellTooLarge(name, read.Width, read.Height);
    for (int code = set->First; code <= set->Last; ++code)
        for (int row = 0; row < set->Height; ++row)
            for (int col = 0; col < set->Width; ++col)
                if (set->Lit(code, row, col))
                    read.Glyphs[std::size_t(code)][row * set->Width + col] = GlyphPixelOn;
    TFontReadResult result;
    result.GlyphsComplete = set->Last - set->First + 1;
    result.Baseline = set->Baseline;
    font = std::move(read);
    return result;
}

} // namespace

QStringList builtInSetNames()
{
    QStringList names;
    for (const TBuiltInCharSet &set : builtInCharSets())
        names << QString::fromLatin1(set.Name);
    return names;
}

const TFontFormat *importFormatFor(const QString &source)
{
    if (source.startsWith(BuiltInSourcePrefix))
        return nullptr;
    if (source.startsWith(FamilySourcePrefix))
        return findFontFormat(QStringLiteral("ttf"));
    const TFontFormat *format = fontFormatForFile(source);
    return format && format->Read ? format : nullptr;
}

TFontReadResult readFontSource(const QString &source, const TFormatValues &values, TFont &font)
{
    if (source.startsWith(BuiltInSourcePrefix))
        return readBuiltInSet(source.mid(BuiltInSourcePrefix.size()), font);
    if (source.startsWith(FamilySourcePrefix))
        return readInstalledFamily(source.mid(FamilySourcePrefix.size()), values, font);
    const TFontFormat *format = importFormatFor(source);
    if (!format)
        return readFailure(TFontReadStatus::InvalidHeader, source,
                           QStringLiteral("no font format reads files of this name"));
    return format->Read(source, values, font);
}

TPlacedGlyphs placeGlyphs(const TFont &source, int sourceBaseline, const std::vector<int> &codes,
                          int width, int height, TGlyphPlacement placement, int cellBaseline)
{
    const int fromBaseline = sourceBaseline < 0 ? source.Height : sourceBaseline;
    const int down = placement == TGlyphPlacement::Baseline ? cellBaseline - fromBaseline : 0;
    TPlacedGlyphs placed;
    for (int code : codes) {
        std::vector<std::uint8_t> cell(std::size_t(width) * std::size_t(height), GlyphPixelOff);
        const std::uint8_t *glyph = source.Glyphs[std::size_t(code)];
        bool cropped = false;
        for (int row = 0; row < source.Height; ++row)
            for (int col = 0; col < source.Width; ++col) {
                if (glyph[row * source.Width + col] != GlyphPixelOn)
                    continue;
                const int to = row + down;
                if (to < 0 || to >= height || col >= width)
                    cropped = true;
                else
                    cell[std::size_t(to) * std::size_t(width) + std::size_t(col)] = GlyphPixelOn;
            }
        placed.Cropped += cropped ? 1 : 0;
        placed.Glyphs.emplace_back(code, std::move(cell));
    }
    return placed;
}
