#include "FontImport.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <QFile>
#include <QImage>

namespace {

const QString consoleFont = QStringLiteral("/usr/share/consolefonts/Lat15-Fixed16.psf.gz");
const QString dejaVuMono = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");

// The converter as a build script runs it: no display, no platform named.
class ConvertImportTest : public TempDirTest {
protected:
    TProgramRun convert(const QStringList &arguments)
    {
        return runProgram(QStringLiteral(CONVERT_PROGRAM), arguments, dir(),
                          environmentWithoutDisplay());
    }
};

} // namespace

// Every kind of source becomes the FNT file of the glyphs the import reads.
TEST_F(ConvertImportTest, EverySourceConvertsToTheGlyphsItHolds)
{
    struct TCase {
        QStringList Arguments;
        QString Source;
        TFormatValues Values;
    } cases[] = {
        {{consoleFont}, consoleFont, {}},
        {{"--codepage", "cp437", consoleFont}, consoleFont, {{"codepage", "cp437"}}},
        // a choice is matched without regard to case
        {{"--codepage", "CP437", consoleFont}, consoleFont, {{"codepage", "cp437"}}},
        {{"builtin:Hitachi2"}, "builtin:Hitachi2", {}},
        {{"--cell", "10x12", "--pixel-size", "11", "--baseline", "9", "--align", "centre",
          dejaVuMono},
         dejaVuMono,
         {{"cell", "10x12"}, {"pixel-size", "11"}, {"baseline", "9"}, {"align", "centre"}}},
        {{"--cell", "6x8", "family:DejaVu Sans Mono"},
         "family:DejaVu Sans Mono",
         {{"cell", "6x8"}}},
    };
    for (const TCase &test : cases) {
        const TProgramRun run = convert(test.Arguments + QStringList{"out.fnt"});
        ASSERT_EQ(run.ExitCode, 0) << test.Source.toStdString() << ": " << run.log();
        TFont expected, written;
        ASSERT_TRUE(readFontSource(test.Source, test.Values, expected).ok());
        ASSERT_TRUE(ReadFontFile(path("out.fnt"), written).ok());
        EXPECT_EQ(written.Width, expected.Width) << test.Source.toStdString();
        EXPECT_EQ(written.Height, expected.Height) << test.Source.toStdString();
        EXPECT_EQ(written.First, expected.First) << test.Source.toStdString();
        EXPECT_EQ(written.Last, expected.Last) << test.Source.toStdString();
        EXPECT_TRUE(std::equal(written.Glyphs.data(),
                               written.Glyphs.data() + written.Glyphs.byteSize(),
                               expected.Glyphs.data()))
            << test.Source.toStdString();
    }
}

TEST_F(ConvertImportTest, BuiltInSetToCustomCharacters)
{
    const TProgramRun run =
        convert({"builtin:Hitachi", "-f", "cgram", "--codes", "65-72", "out.h"});
    ASSERT_EQ(run.ExitCode, 0) << run.log();
    QFile out(path("out.h"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray text = out.readAll();
    EXPECT_TRUE(text.contains("code 65 'A'")) << text.toStdString();
    EXPECT_TRUE(text.contains("code 72 'H'")) << text.toStdString();
}

TEST_F(ConvertImportTest, AnUnreadableSourceFailsWithItsReason)
{
    QFile garbage(path("bad.psf"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a font at all");
    garbage.close();
    const TProgramRun run = convert({"bad.psf", "out.fnt"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Errors.contains("bad.psf: not a PSF font")) << run.log();
    EXPECT_FALSE(QFile::exists(path("out.fnt")));
    const TProgramRun unknown = convert({"builtin:nothing", "out.fnt"});
    EXPECT_EQ(unknown.ExitCode, 1);
    EXPECT_TRUE(unknown.Errors.contains("Hitachi2")) << unknown.log();
}

// Firmware fonts out of one C file: two written by the converter, read back
// by --array; without it the converter names the fonts to choose from.
TEST_F(ConvertImportTest, AFirmwareFontIsReadBackOutOfItsCSource)
{
    ASSERT_EQ(
        convert({"builtin:mat5x7", "-f", "u8g2", "--name", "mat_tr", "--codes", "32-126", "u8g2.c"})
            .ExitCode,
        0);
    ASSERT_EQ(convert({"builtin:Hitachi", "-f", "lvgl", "--name", "hitachi", "--codes", "65-90",
                       "lvgl.c"})
                  .ExitCode,
              0);
    QFile both(path("both.c"));
    ASSERT_TRUE(both.open(QIODevice::WriteOnly));
    for (const char *name : {"u8g2.c", "lvgl.c"}) {
        QFile part(path(name));
        ASSERT_TRUE(part.open(QIODevice::ReadOnly));
        both.write(part.readAll());
    }
    both.close();

    const TProgramRun several = convert({"both.c", "out.fnt"});
    EXPECT_EQ(several.ExitCode, 1);
    EXPECT_TRUE(several.Errors.contains("both.c: holds 2 fonts (mat_tr, hitachi); choose one "
                                        "with --array"))
        << several.log();

    const TProgramRun chosen = convert({"--array", "mat_tr", "both.c", "out.fnt"});
    ASSERT_EQ(chosen.ExitCode, 0) << chosen.log();
    TFont expected, written;
    ASSERT_TRUE(readFontSource(QStringLiteral("builtin:mat5x7"), {}, expected).ok());
    ASSERT_TRUE(ReadFontFile(path("out.fnt"), written).ok());
    EXPECT_EQ(written.First, 32);
    EXPECT_EQ(written.Last, 126);
    ASSERT_EQ(written.Width, expected.Width);
    ASSERT_EQ(written.Height, expected.Height);
    for (int code = 32; code <= 126; ++code)
        EXPECT_TRUE(std::equal(written.Glyphs[code], written.Glyphs[code] + written.glyphSize(),
                               expected.Glyphs[code]))
            << code;
}

// A picture sheet: our own PNG sheet needs no options; another sheet takes
// its layout on the command line.
TEST_F(ConvertImportTest, PictureSheetsConvertByTheirLayout)
{
    ASSERT_EQ(convert({"builtin:Hitachi2", "sheet.png"}).ExitCode, 0);
    TProgramRun run = convert({"sheet.png", "back.fnt"});
    ASSERT_EQ(run.ExitCode, 0) << run.log();
    TFont set, back;
    ASSERT_TRUE(readFontSource("builtin:Hitachi2", {}, set).ok());
    ASSERT_TRUE(ReadFontFile(path("back.fnt"), back).ok());
    EXPECT_EQ(back.Width, set.Width);
    EXPECT_EQ(back.First, set.First);
    EXPECT_TRUE(std::equal(back.Glyphs.data(), back.Glyphs.data() + back.Glyphs.byteSize(),
                           set.Glyphs.data()));

    // Two 2 x 3 cells a row after a 1-pixel margin, 2 pixels apart; light ink
    // on dark paper, so --invert.
    QImage sheet(1 + 2 * 4, 1 + 2 * 5, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    const char *lit[] = {"#.", "##", ".#", "..", "#.", "##"};
    for (int cell = 0; cell < 4; ++cell)
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col)
                sheet.setPixel(1 + cell % 2 * 4 + col, 1 + cell / 2 * 5 + row,
                               lit[cell % 2 * 3 + row][col] == '#' ? qRgb(200, 200, 200)
                                                                   : qRgb(100, 100, 100));
    ASSERT_TRUE(sheet.save(path("cells.bmp")));
    run = convert({"--cell", "2x3", "--columns", "2", "--offset", "1,1", "--gap", "2", "--first",
                   "48", "--threshold", "60", "--invert", "cells.bmp", "cells.fnt"});
    ASSERT_EQ(run.ExitCode, 0) << run.log();
    TFont cells;
    ASSERT_TRUE(ReadFontFile(path("cells.fnt"), cells).ok());
    EXPECT_EQ(cells.First, 48);
    EXPECT_EQ(cells.Last, 51);
    const std::uint8_t X = GlyphPixelOn, o = GlyphPixelOff;
    EXPECT_EQ(std::vector<std::uint8_t>(cells.Glyphs[49], cells.Glyphs[49] + 6),
              (std::vector<std::uint8_t>{o, o, X, o, X, X}));
    EXPECT_EQ(std::vector<std::uint8_t>(cells.Glyphs[50], cells.Glyphs[50] + 6),
              (std::vector<std::uint8_t>{X, o, X, X, o, X}));

    run = convert({"--cell", "2x3", "--columns", "5", "cells.bmp", "wide.fnt"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Errors.contains("cells.bmp: 5 cell(s)")) << run.log();
}
