#include "CodeSelection.h"
#include "ExportFixture.h"
#include "FontSource.h"

#include <numeric>

// What the export formats share: the table, the names they make, the
// limits they refuse with a message naming the limit.

TEST(ExportFormatsTest, OutputExtensionsNameTheirFormats)
{
    const std::pair<const char *, const char *> cases[] = {
        {"a.fnt", "fnt"}, {"a.pas", "pascal"}, {"a.c", "c"},       {"dir.x/A.H", "c"},
        {"a.bdf", "bdf"}, {"a.png", "png"},    {"a.txt", nullptr},
    };
    for (const auto &[file, name] : cases) {
        const TFontFormat *format = fontFormatForFile(QString::fromLatin1(file));
        EXPECT_EQ(format ? format->Name : QString(), QString::fromLatin1(name)) << file;
    }
    for (const TFontFormat &format : fontFormats())
        EXPECT_EQ(findFontFormat(format.Name.toUpper()), &format);
}

TEST(ExportFormatsTest, PascalRowIsTheSourceExportByteForByte)
{
    const TFont font = fixtureFont(5, 7);
    const std::string expected = FontSourceText(font, 65, 70, "Fixture", "CharFixture", nullptr);
    EXPECT_EQ(exportAs("pascal", font, {65, 66, 67, 68, 69, 70}, {}, "Fixture").toStdString(),
              expected);
    const std::string named = FontSourceText(font, 65, 66, "DotFont", "Glyphs", nullptr);
    EXPECT_EQ(exportAs("pascal", font, {65, 66}, {{"name", "DotFont"}, {"array", "Glyphs"}})
                  .toStdString(),
              named);
}

TEST(ExportFormatsTest, DefaultNamesAreMadeFromTheTitle)
{
    const TFont font = fixtureFont(5, 7);
    EXPECT_TRUE(exportAs("c", font, {65}, {}, "my font-2").contains("const uint8_t my_font_2[]"));
    EXPECT_TRUE(exportAs("c", font, {65}, {}, "5x7").contains("const uint8_t font_5x7[]"));
    EXPECT_TRUE(exportAs("pascal", font, {65}, {}, "my font").startsWith("Unit my_font;"));
}

TEST(ExportFormatsTest, RefusalsNameTheLimit)
{
    const TFont font = fixtureFont(5, 7);
    const TFont wide = fixtureFont(6, 7);
    const TFont high = fixtureFont(5, 9);
    const TFont big = fixtureFont(50, 50, 0, 255);
    TFont tall = fixtureFont(1, 129);
    for (int row = 0; row < tall.Height; ++row)
        tall.Glyphs['A'][row] = GlyphPixelOn;
    std::vector<int> all(256);
    std::iota(all.begin(), all.end(), 0);
    const std::vector<int> nine{65, 66, 67, 68, 69, 70, 71, 72, 73};
    struct TCase {
        const char *Format;
        const TFont &Font;
        std::vector<int> Codes;
        TFormatValues Values;
        const char *Message;
    };
    const TCase cases[] = {
        {"cgram", wide, {65}, {}, "at most 5 dots wide; this font is 6"},
        {"cgram", high, {65}, {}, "at most 8 dots high; this font is 9"},
        {"cgram", font, nine, {}, "at most 8 custom characters; 9 codes"},
        {"c", font, {65}, {{"name", "2font"}}, "Array name \"2font\" is not a C identifier"},
        {"c", font, {65}, {{"name", "int"}}, "\"int\" is not a C identifier"},
        {"c",
         font,
         {65},
         {{"layout", "diagonal"}},
         "Byte layout \"diagonal\" is not one of rows, columns"},
        {"pascal",
         font,
         {65},
         {{"name", "my font-2"}},
         "Unit name \"my font-2\" is not a Pascal identifier"},
        {"pascal", font, {65}, {{"array", "end"}}, "\"end\" is not a Pascal identifier"},
        {"pascal", font, {65, 67}, {}, "one range of codes"},
        {"gfx", big, all, {}, "at most 65536 bitmap bytes"},
        {"gfx",
         font,
         {65},
         {{"line-gap", "249"}},
         "Line gap (rows between lines) must be a number from 0 to 248"},
        {"gfx",
         tall,
         {65},
         {},
         "Glyph 65 'A' is 1 x 129 dots; a GFX glyph is at most 255 wide "
         "and 128 high"},
        {"bdf", font, {65}, {{"name", "a-b"}}, "\"a-b\" holds '-'"},
    };
    for (const TCase &c : cases) {
        const QString error = exportError(c.Format, c.Font, c.Codes, c.Values);
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.Message)))
            << c.Format << ": " << error.toStdString();
    }
    // The largest selection that fits is written.
    EXPECT_TRUE(
        exportError("gfx", big, std::vector<int>(all.begin(), all.begin() + 210)).isEmpty());
}

TEST(ExportFormatsTest, CodesOutsideTheFontAreRefused)
{
    const TFont font = fixtureFont(5, 7, 32, 126);
    QString error;
    EXPECT_EQ(selectFontCodes(QString(), font, error)->size(), 95u);
    EXPECT_FALSE(selectFontCodes(QStringLiteral("65,127"), font, error));
    EXPECT_EQ(error, QStringLiteral("Code 127 lies outside the font's range 32..126"));
    EXPECT_FALSE(selectFontCodes(QStringLiteral("300"), font, error));
    EXPECT_EQ(error, QStringLiteral("Code 300 lies outside 0..255"));
}

TEST(ExportFormatsTest, CGlyphCommentShowsCodeCharacterAndDots)
{
    const TFont font = fixtureFont(5, 7);
    const QByteArray text = exportAs("c", font, {65, 66});
    QByteArray picture = "    // 66 'B'\n";
    for (int row = 0; row < 7; ++row) {
        picture += "    // ";
        for (int col = 0; col < 5; ++col)
            picture += fixtureDot(66, col, row) ? '#' : '.';
        picture += '\n';
    }
    EXPECT_TRUE(text.contains(picture)) << text.toStdString();
    EXPECT_FALSE(text.contains("_CODES")) << "one range needs no list of codes";
}
