#include "ChildProcess.h"
#include "Errors.h"
#include "FontSource.h"
#include "TempDir.h"

#include <QFile>
#include <vector>

namespace {

struct RecordingProgress : TProgress {
    std::vector<std::string> calls;
    void setMinimum(int v) override { calls.push_back("min " + std::to_string(v)); }
    void setMaximum(int v) override { calls.push_back("max " + std::to_string(v)); }
    void setPosition(int v) override { calls.push_back("pos " + std::to_string(v)); }
};

std::string joinLines(std::initializer_list<const char *> lines)
{
    std::string out;
    for (const char *l : lines)
        out += std::string(l) + "\r\n";
    return out;
}

TFont font(int w, int h)
{
    TFont font;
    font.Width = w;
    font.Height = h;
    AllocGlyphSet(font.Glyphs, w, h);
    return font;
}

void setBytes(TFont &font, int code, std::initializer_list<std::uint8_t> bytes)
{
    std::copy(bytes.begin(), bytes.end(), font.Glyphs[code]);
}

class FontSourceTest : public TempDirTest {};

} // namespace

TEST_F(FontSourceTest, WorkedTwoByTwoExampleByteForByte)
{
    TFont twoByTwo = font(2, 2);
    setBytes(twoByTwo, 65, {0, 1, 1, 0});
    setBytes(twoByTwo, 66, {1, 1, 0, 0});
    RecordingProgress progress;
    ASSERT_TRUE(
        WriteFontSource(path("Font2.pas"), twoByTwo, 65, 66, "Font2", "CharFont2", &progress));
    QFile f(path("Font2.pas"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(),
              joinLines({"Unit Font2;",
                         "",
                         "interface",
                         "",
                         "const",
                         "",
                         "  FONT2_FIRST  = 65;",
                         "  FONT2_LAST   = 66;",
                         "  FONT2_WIDTH  = 2;",
                         "  FONT2_HEIGHT = 2;",
                         "",
                         "  CharFont2 : Array[65..66] of Array[1..2] of Array[1..2] of byte =",
                         "  { 065 }   (((1,0),",
                         "              (0,1)),",
                         "",
                         "  { 066 }    ((0,0),",
                         "              (1,1)));",
                         "",
                         "",
                         "implementation",
                         "",
                         "end."}));
    EXPECT_EQ(progress.calls,
              (std::vector<std::string>{"min 65", "max 66", "pos 65", "pos 65", "pos 66"}));
}

TEST_F(FontSourceTest, ShapesOfSmallRanges)
{
    struct Case {
        int w, h, first, last;
        std::string unit;
        std::vector<std::string> mustContain;
    };
    const std::vector<Case> cases = {
        // one character: opens with ((( and closes with )));
        {2, 2, 70, 70, "X", {"  { 070 }   (((0,0),\r\n", "              (0,0)));\r\n"}},
        // height 1: the row carries opener and the character's closer
        {2, 1, 65, 66, "X", {"  { 065 }   (((0,0)),\r\n", "  { 066 }    ((0,0)));\r\n"}},
        // width 1: one digit, no comma
        {1, 2, 65, 65, "X", {"  { 065 }   (((0),\r\n", "              (0)));\r\n"}},
        // only a..z are upper-cased for the constants
        {1, 1, 0, 0, "myFont_ä1", {"Unit myFont_ä1;\r\n", "  MYFONT_ä1_FIRST  = 0;\r\n"}},
    };
    for (const Case &c : cases) {
        const std::string text =
            FontSourceText(font(c.w, c.h), c.first, c.last, c.unit, "A", nullptr);
        for (const std::string &part : c.mustContain)
            EXPECT_NE(text.find(part), std::string::npos) << part << "\nin\n" << text;
    }
}

TEST_F(FontSourceTest, ForeignByteWritesNothingNotEvenItsComma)
{
    TFont threeByOne = font(3, 1);
    setBytes(threeByOne, 65, {0, 2, 1});
    const std::string text = FontSourceText(threeByOne, 65, 65, "U", "A", nullptr);
    EXPECT_NE(text.find("(((1,0)));"), std::string::npos) << text;
}

TEST_F(FontSourceTest, UncreatableFileGivesFalseAndLeavesProgressAlone)
{
    RecordingProgress progress;
    EXPECT_FALSE(WriteFontSource(path("missing/dir/x.pas"), font(2, 2), 0, 1, "U", "A", &progress));
    EXPECT_TRUE(progress.calls.empty());
}

TEST_F(FontSourceTest, ExistingFileIsReplaced)
{
    {
        QFile f(path("x.pas"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100000, 'z'));
    }
    ASSERT_TRUE(WriteFontSource(path("x.pas"), font(1, 1), 0, 0, "U", "A", nullptr));
    QFile f(path("x.pas"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("Unit U;\r\n"));
}
