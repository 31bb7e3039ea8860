#include "DotDisplay.h"
#include "FontImport.h"

#include <gtest/gtest.h>

// Importing a built-in set gives the glyphs a display draws in that set,
// over the set's own size and range (the 5 x 10 set with its borrowed
// 5 x 7 glyphs included).
TEST(BuiltInImport, EverySetMatchesTheDisplay)
{
    const TDotMatrix sets[] = {mat5x7, mat5x8, mat7x9, mat9x12, Hitachi, Hitachi2, dos5x7};
    const QStringList names = builtInSetNames();
    ASSERT_EQ(names.size(), 7);
    for (TDotMatrix set : sets) {
        const QString name = names[set];
        TDotDisplay display;
        display.setDotMatrix(set);
        TFont font;
        const TFontReadResult result = readFontSource(BuiltInSourcePrefix + name, {}, font);
        ASSERT_TRUE(result.ok()) << result.Reason.toStdString();
        EXPECT_EQ(font.Width, display.MatrixWidth()) << name.toStdString();
        EXPECT_EQ(font.Height, display.MatrixHeight()) << name.toStdString();
        EXPECT_EQ(font.First, display.FirstChar()) << name.toStdString();
        EXPECT_EQ(font.Last, display.LastChar()) << name.toStdString();
        for (int code = font.First; code <= font.Last; ++code) {
            const std::vector<std::uint8_t> lit = display.litDots(code);
            for (std::size_t i = 0; i < lit.size(); ++i)
                ASSERT_EQ(font.Glyphs[std::size_t(code)][i] == GlyphPixelOn, lit[i] == 1)
                    << name.toStdString() << " code " << code << " dot " << i;
        }
    }
}

TEST(BuiltInImport, NamesAreTakenInAnyCase)
{
    TFont font;
    ASSERT_TRUE(readFontSource(QStringLiteral("builtin:hitachi2"), {}, font).ok());
    EXPECT_EQ(font.Height, 10);
}
