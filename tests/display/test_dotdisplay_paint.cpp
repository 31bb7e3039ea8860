#include "DisplayProbe.h"
#include "MissingGlyph.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

using probe::at;
using probe::cellDots;

namespace {

TColor shadow(const TDotDisplay &d)
{
    return fromQColor(d.palette().color(QPalette::Dark));
}
TColor highlight(const TDotDisplay &d)
{
    return fromQColor(d.palette().color(QPalette::Light));
}

} // namespace

TEST(DotDisplayPaint, NewDisplayPlacesDotsCellsAndLoweredFrame)
{
    TDotDisplay d;
    d.setDotMatrix(Hitachi);
    d.setCaption(QString(8, QChar(223))); // every dot lit
    const QImage image = d.renderImage();
    ASSERT_EQ(image.size(), QSize(138, 32));

    for (int x = 0; x < 138; ++x)
        ASSERT_EQ(at(image, x, 0), shadow(d)) << x;
    for (int y = 0; y < 32; ++y)
        ASSERT_EQ(at(image, 0, y), shadow(d)) << y;
    for (int x = 1; x < 138; ++x)
        ASSERT_EQ(at(image, x, 31), highlight(d)) << x;
    for (int y = 1; y < 32; ++y)
        ASSERT_EQ(at(image, 137, y), highlight(d)) << y;

    // Along row 6: dots of the first cell at 6, 9, 12, 15, 18, two pixels
    // each, the second cell from 22, the eighth ending at 131.
    std::string row;
    for (int x = 0; x < 138; ++x)
        row += at(image, x, 6) == clBlack ? '#' : at(image, x, 6) == clSilver ? '.' : '|';
    std::string expected = "|.....";
    for (int cell = 0; cell < 8; ++cell) {
        expected += "##.##.##.##.##";
        if (cell < 7)
            expected += "..";
    }
    expected += ".....|";
    EXPECT_EQ(row, expected);

    for (int y : {6, 9, 12, 15, 18, 21, 24})
        EXPECT_EQ(at(image, 6, y), clBlack) << y;
    for (int y : {8, 11, 26})
        EXPECT_EQ(at(image, 6, y), clSilver) << y;
}

struct FrameCase {
    const char *name;
    TMyBorder style;
    // Colours of the top and left edges, the top row's right end, and the
    // bottom and right edges: s shadow, h highlight, b BorderColor,
    // . background.
    char topLeft, topRight, bottom;
};

class DotDisplayFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(DotDisplayFrames, DrawsTheEdges)
{
    const FrameCase &c = GetParam();
    TDotDisplay d;
    d.setBorderStyle(c.style);
    d.setBorderColor(clRed);
    const QImage image = d.renderImage();
    const auto colour = [&](char code) {
        switch (code) {
        case 's':
            return shadow(d);
        case 'h':
            return highlight(d);
        case 'b':
            return TColor(clRed);
        default:
            return TColor(clSilver);
        }
    };
    EXPECT_EQ(at(image, 0, 0), colour(c.topLeft));
    EXPECT_EQ(at(image, 137, 0), colour(c.topRight));
    EXPECT_EQ(at(image, 0, 20), colour(c.topLeft));
    EXPECT_EQ(at(image, 60, 31), colour(c.bottom));
    EXPECT_EQ(at(image, 137, 20), colour(c.bottom));
    EXPECT_EQ(at(image, 1, 1), clSilver);
}

INSTANTIATE_TEST_SUITE_P(Styles, DotDisplayFrames,
                         ::testing::Values(FrameCase{"Raised", frRaised, 'h', 'h', 's'},
                                           FrameCase{"Lowered", frLowered, 's', 's', 'h'},
                                           FrameCase{"Single", frSingle, 'b', 'b', 'b'},
                                           FrameCase{"None", frNone, '.', '.', '.'}),
                         [](const auto &info) { return info.param.name; });

TEST(DotDisplayPaint, ShapedDotsAreDiscsOnShadeSquares)
{
    TDotDisplay d;
    d.setPixelSize(pix8x8);
    d.setPixelShape(spShaped);
    d.setPixelOn(clRed);
    d.setCaption(QStringLiteral("-")); // row 3 lit
    const QImage image = d.renderImage();
    const int x = 6, lit = 6 + 3 * 9, unlit = 6;
    EXPECT_EQ(at(image, x, lit), TColor(0x00007F)) << "corner of the square";
    EXPECT_EQ(at(image, x + 4, lit + 4), clRed) << "middle of the disc";
    EXPECT_EQ(at(image, x + 7, lit + 7), TColor(0x00007F));
    for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 8; ++dx)
            ASSERT_EQ(at(image, x + dx, unlit + dy), TColor(0xAAAAAA));

    // Colours are compared, so with PixelOff equal to PixelOn every dot is shaped.
    d.setPixelOff(clRed);
    const QImage same = d.renderImage();
    EXPECT_EQ(at(same, x, unlit), TColor(0x00007F));
    EXPECT_EQ(at(same, x + 4, unlit + 4), clRed);
}

TEST(DotDisplayPaint, RoundDotsLeaveTheBoxCornersToTheBackground)
{
    TDotDisplay d;
    d.setPixelSize(pix8x8);
    d.setPixelShape(spRound);
    d.setPixelOff(clSilver);
    d.setCaption(QStringLiteral("-"));
    const QImage image = d.renderImage();
    const int x = 6, lit = 6 + 3 * 9;
    EXPECT_EQ(at(image, x, lit), clSilver);
    EXPECT_EQ(at(image, x + 4, lit + 4), clBlack);
    // Only the lit dots show: the first row is background throughout.
    for (int dx = 0; dx < 44; ++dx)
        ASSERT_EQ(at(image, x + dx, 10), clSilver) << dx;
}

TEST(DotDisplayPaint, CaptionFillsCellsLineByLineThenBlanks)
{
    TDotDisplay d;
    d.setTextLines(2);
    d.setCaption(QStringLiteral("ABCDEFGHIJKL"));
    const QImage image = d.renderImage();
    ASSERT_EQ(d.height(), 10 + 2 * 20 + 2 + 2);
    const QString shown = QStringLiteral("ABCDEFGHIJKL    ");
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(cellDots(image, d, i / 8, i % 8), d.litDots(shown[i].unicode())) << i;
    // The second line starts 20 + 2 pixels below the first.
    EXPECT_EQ(at(image, 6 + 4, 28), clBlack) << "top dot of I";
    EXPECT_EQ(at(image, 6 + 4, 27), clSilver);

    d.setTextLines(1);
    d.setCaption(QStringLiteral("abc"));
    const QImage one = d.renderImage();
    const QString expected = QStringLiteral("abc     ");
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(cellDots(one, d, 0, i), d.litDots(expected[i].unicode())) << i;
}

TEST(DotDisplayPaint, ControlCharactersTakeACellAndHighCodesShowTheLastGlyph)
{
    TDotDisplay d;
    d.setCaption(QString::fromLatin1("\r\n\xE9x"));
    const QImage image = d.renderImage();
    EXPECT_EQ(cellDots(image, d, 0, 0), d.litDots(' '));
    EXPECT_EQ(cellDots(image, d, 0, 2), d.litDots('~'));
    EXPECT_EQ(cellDots(image, d, 0, 3), d.litDots('x'));
}

// One screen pixel a dot without gaps shows the set at 1:1, cells side by
// side and lines touching, whatever the dot shape; with a pixel spacing the
// dots keep their gaps.
TEST(DotDisplayPaint, OnePixelDotsShowTheSetAtOneToOne)
{
    const QString caption = QStringLiteral("H@W%gq8{Mj_|#$&*");
    for (const TPixelShape shape : {spSquare, spShaped, spRound}) {
        TDotDisplay d;
        d.setPixelShape(shape);
        d.setPixelSize(pix1x1);
        d.setPixelSpacing(0);
        d.setCharSpacing(0);
        d.setLineSpacing(0);
        d.setTextLines(2);
        d.setCaption(caption);
        const QImage image = d.renderImage();
        ASSERT_EQ(image.size(), QSize(12 + 8 * 5, 12 + 2 * 7)) << int(shape);
        for (int i = 0; i < 16; ++i) {
            const auto dots = d.litDots(caption[i].unicode());
            for (int r = 0; r < 7; ++r)
                for (int k = 0; k < 5; ++k)
                    ASSERT_EQ(at(image, 6 + i % 8 * 5 + k, 6 + i / 8 * 7 + r),
                              dots[std::size_t(r * 5 + k)] ? d.PixelOn() : d.PixelOff())
                        << int(shape) << " cell " << i << " dot " << k << "," << r;
        }
    }

    TDotDisplay spaced;
    spaced.setPixelSize(pix1x1);
    spaced.setCaption(QStringLiteral("-"));
    const QImage image = spaced.renderImage();
    ASSERT_EQ(image.size(), QSize(12 + 8 * 9 + 7 * 2, 12 + 13));
    // The bar of '-' on dot row 3: lit dots two pixels apart.
    EXPECT_EQ(at(image, 6 + 2, 6 + 6), spaced.PixelOn());
    EXPECT_EQ(at(image, 6 + 3, 6 + 6), spaced.BackGround());
    EXPECT_EQ(at(image, 6 + 4, 6 + 6), spaced.PixelOn());
}

// A text looked up in a font that lacks a character shows an empty box in
// its cell; a caption set as text afterwards shows its own characters.
TEST(DotDisplayPaint, GlyphCodesShowMissingCharactersAsEmptyBoxes)
{
    TDotDisplay d;
    d.setGlyphCodes({'A', NoGlyph, 'B'});
    EXPECT_EQ(d.Caption(), QStringLiteral("A B"));
    std::vector<std::uint8_t> box;
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 5; ++k)
            box.push_back(r == 0 || r == 6 || k == 0 || k == 4);
    const QImage image = d.renderImage();
    EXPECT_EQ(cellDots(image, d, 0, 0), d.litDots('A'));
    EXPECT_EQ(cellDots(image, d, 0, 1), box);
    EXPECT_EQ(cellDots(image, d, 0, 2), d.litDots('B'));

    d.setCaption(QStringLiteral("A B"));
    EXPECT_EQ(cellDots(d.renderImage(), d, 0, 1), d.litDots(' '));
}

TEST(DotDisplayPaint, ScreenShowsTheSamePictureAsTheImage)
{
    TDotDisplay d;
    d.setDotMatrix(mat7x9);
    d.setPixelShape(spRound);
    d.setNoOfChars(3);
    d.setCaption(QStringLiteral("Qt!"));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const QImage screen = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(screen, d.renderImage());
}

// Shape, dot size, dot spacing, PixelOff.
using StampCase = std::tuple<TPixelShape, TPixelSize, int, TColor>;

class DotDisplayStamps : public ::testing::TestWithParam<StampCase> {};

// Every dot drawn with its own painter calls, the way the display drew
// them before it copied one drawing of each dot.
QImage dotsDrawnOneByOne(const TDotDisplay &d, const QString &caption)
{
    QImage image(d.size(), QImage::Format_RGB32);
    image.fill(toQColor(d.BackGround()));
    QPainter painter(&image);
    for (int line = 0; line < d.TextLines(); ++line) {
        for (int column = 0; column < d.NoOfChars(); ++column) {
            const int i = line * d.NoOfChars() + column;
            const auto dots = d.litDots(i < caption.size() ? caption[i].unicode() : 0);
            for (int r = 0; r < d.MatrixHeight(); ++r) {
                for (int k = 0; k < d.MatrixWidth(); ++k) {
                    const QRect box = probe::dotBox(d, line, column, r, k);
                    const TColor color =
                        dots[std::size_t(r * d.MatrixWidth() + k)] ? d.PixelOn() : d.PixelOff();
                    const auto disc = [&] {
                        painter.setPen(toQColor(color));
                        painter.setBrush(toQColor(color));
                        painter.drawEllipse(box.adjusted(0, 0, -1, -1));
                    };
                    if (d.PixelShape() == spRound) {
                        disc();
                    } else if (d.PixelShape() == spShaped && color == d.PixelOn()) {
                        painter.fillRect(box, toQColor(d.ShadeColor()));
                        disc();
                    } else {
                        painter.fillRect(box, toQColor(color));
                    }
                }
            }
        }
    }
    return image;
}

TEST_P(DotDisplayStamps, MatchDotsDrawnOneByOne)
{
    const auto [shape, size, spacing, off] = GetParam();
    TDotDisplay d;
    d.setBorderStyle(frNone);
    d.setDotMatrix(mat7x9);
    d.setNoOfChars(5);
    d.setTextLines(2);
    d.setPixelShape(shape);
    d.setPixelSize(size);
    d.setPixelSpacing(spacing);
    d.setPixelOn(clRed);
    d.setPixelOff(off);
    const QString caption = QStringLiteral("@Wgq%8{");
    d.setCaption(caption);
    const QImage image = d.renderImage(); // fits the size to the counts first
    const QImage expected = dotsDrawnOneByOne(d, caption);
    ASSERT_EQ(image.size(), expected.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(at(image, x, y), at(expected, x, y)) << x << "," << y;

    // A repaint of part of the control cuts dots at its edges.
    const QRect part(d.width() / 3 + 1, d.height() / 4 + 1, d.width() / 2, d.height() / 2);
    const QImage shown = d.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, expected.copy(part));
}

INSTANTIATE_TEST_SUITE_P(
    ShapesSizesSpacings, DotDisplayStamps,
    ::testing::Combine(::testing::Values(spSquare, spShaped, spRound),
                       ::testing::Values(pix2x2, pix3x3, pix6x6, pix9x9, pix12x12),
                       ::testing::Values(0, 2),
                       // PixelOff equal to PixelOn makes every shaped dot a disc.
                       ::testing::Values(TColor(0x336699), TColor(clRed))),
    [](const auto &info) {
        const StampCase &c = info.param;
        return "Shape" + std::to_string(std::get<0>(c)) + "Size" +
               std::to_string(int(std::get<1>(c)) + 2) + "Spacing" +
               std::to_string(std::get<2>(c)) + (std::get<3>(c) == clRed ? "OffIsOn" : "");
    });
