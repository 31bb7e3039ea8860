#include "FontImport.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <QFile>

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
        {{"builtin:Hitachi2"}, "builtin:Hitachi2", {}},
        {{"--cell", "10x12", "--pixel-size", "11", "--baseline", "9", "--align", "centre",
          dejaVuMono},
         dejaVuMono,
         {{"cell", "10x12"}, {"pixel-size", "11"}, {"baseline", "9"}, {"align", "centre"}}},
        {{"--cell", "6x8", "family:DejaVu Sans Mono"}, "family:DejaVu Sans Mono", {{"cell", "6x8"}}},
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
