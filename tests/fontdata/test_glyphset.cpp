#include "GlyphSet.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 5 x 7 glyph with column 5 and row 1 lit.
Bytes edgeGlyph()
{
    Bytes g(35, GlyphPixelOff);
    for (int row = 1; row <= 7; ++row)
        SetGlyphPixel(g.data(), 5, row, 5, GlyphPixelOn);
    for (int col = 1; col <= 5; ++col)
        SetGlyphPixel(g.data(), col, 1, 5, GlyphPixelOn);
    return g;
}

Bytes column(const Bytes &g, int col)
{
    Bytes c;
    for (int row = 0; row < 7; ++row)
        c.push_back(g[std::size_t(row * 5 + col - 1)]);
    return c;
}

} // namespace

TEST(GlyphSet, FreshSetIsAllOffForEveryCode)
{
    TGlyphSet set;
    ASSERT_TRUE(AllocGlyphSet(set, 3, 2));
    for (const auto &glyph : set)
        for (int i = 0; i < 6; ++i)
            ASSERT_EQ(glyph[i], GlyphPixelOff);
    FreeGlyphSet(set);
    for (const auto &glyph : set)
        EXPECT_EQ(glyph, nullptr);
    FreeGlyphSet(set); // harmless twice
}

TEST(GlyphSet, ShiftRightLosesLastColumnAndLeftDoesNotBringItBack)
{
    Bytes g = edgeGlyph();
    ShiftGlyphRight(g.data(), 5, 7);
    EXPECT_EQ(column(g, 1), Bytes(7, GlyphPixelOff));
    EXPECT_EQ(column(g, 5), Bytes({0, 1, 1, 1, 1, 1, 1})); // only row 1's dot moved in
    ShiftGlyphLeft(g.data(), 5, 7);
    EXPECT_EQ(column(g, 5), Bytes(7, GlyphPixelOff));
    EXPECT_EQ(column(g, 4), Bytes({0, 1, 1, 1, 1, 1, 1}));
}

TEST(GlyphSet, ShiftUpThenDownLosesTopRow)
{
    Bytes g = edgeGlyph();
    ShiftGlyphUp(g.data(), 5, 7);
    ShiftGlyphDown(g.data(), 5, 7);
    Bytes expected(35, GlyphPixelOff);
    for (int row = 2; row <= 7; ++row)
        SetGlyphPixel(expected.data(), 5, row, 5, GlyphPixelOn);
    EXPECT_EQ(g, expected); // the lit top row is lost, an off row came in on top
}

TEST(GlyphSet, ShiftsOfOneWideOrHighGlyphTurnItOff)
{
    using Shift = void (*)(TGlyph, int, int);
    struct Case {
        Shift shift;
        int width, height;
    };
    for (const Case &c : {Case{ShiftGlyphRight, 1, 4}, Case{ShiftGlyphLeft, 1, 4},
                          Case{ShiftGlyphUp, 4, 1}, Case{ShiftGlyphDown, 4, 1}}) {
        Bytes g(4, GlyphPixelOn);
        c.shift(g.data(), c.width, c.height);
        EXPECT_EQ(g, Bytes(4, GlyphPixelOff));
    }
}

TEST(GlyphSet, InvertKeepsForeignBytesAndFillInvertEqualsClear)
{
    Bytes g{0, 1, 2};
    InvertGlyph(g.data(), 3, 1);
    EXPECT_EQ(g, Bytes({1, 0, 2}));

    Bytes filled(6, 7), cleared(6, 7);
    FillGlyph(filled.data(), 3, 2);
    EXPECT_EQ(filled, Bytes(6, GlyphPixelOn));
    InvertGlyph(filled.data(), 3, 2);
    ClearGlyph(cleared.data(), 3, 2);
    EXPECT_EQ(filled, cleared);
}

TEST(GlyphSet, SetPixelAddressesRowMajorFromOne)
{
    Bytes g(35, GlyphPixelOff);
    SetGlyphPixel(g.data(), 5, 7, 5, GlyphPixelOn);
    SetGlyphPixel(g.data(), 1, 2, 5, 2);
    EXPECT_EQ(g[34], GlyphPixelOn);
    EXPECT_EQ(g[5], 2);

    Bytes copy(35, 9);
    CopyGlyph(g.data(), copy.data(), 5, 7);
    EXPECT_EQ(copy, g);
}

// The set is one block: it is there whole or not at all.
TEST(GlyphSet, SetOverTheMemoryLimitIsRefusedWhole)
{
    const std::size_t saved = glyphSetMemoryLimit();
    setGlyphSetMemoryLimit(100 * 35); // room for codes 0..99 only
    TGlyphSet set;
    EXPECT_FALSE(AllocGlyphSet(set, 5, 7));
    setGlyphSetMemoryLimit(saved);
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(set[code], nullptr) << code;
}

TEST(GlyphSet, CopiesAreDeepAndMovesLeaveNothingBehind)
{
    TGlyphSet set;
    ASSERT_TRUE(AllocGlyphSet(set, 3, 2));
    set[200][5] = GlyphPixelOn;
    TGlyphSet copy = set;
    copy[200][5] = 7;
    EXPECT_EQ(set[200][5], GlyphPixelOn);
    EXPECT_EQ(copy[255] - copy[0], 255 * 6);
    TGlyphSet moved = std::move(copy);
    EXPECT_EQ(moved[200][5], 7);
    EXPECT_EQ(copy[0], nullptr);
    EXPECT_FALSE(copy.isAllocated());
}

TEST(GlyphSet, SetBeyondTheMemoryLimitIsRefusedWithoutAllocating)
{
    TGlyphSet set;
    EXPECT_FALSE(AllocGlyphSet(set, 60000, 60000));
    EXPECT_EQ(set[0], nullptr);
}
