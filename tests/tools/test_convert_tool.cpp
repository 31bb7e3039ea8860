#include "ExportFixture.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QImage>

// The converter as a build script runs it: no display, no platform plugin
// named, exit status and standard error as the only report.
class ConvertToolTest : public TempDirTest {
protected:
    void SetUp() override
    {
        font = fixtureFont(6, 8, 65, 70);
        ASSERT_TRUE(WriteFontFile(path("font.fnt"), font));
    }

    TProgramRun convert(const QStringList &arguments)
    {
        return runProgram(QStringLiteral(CONVERT_PROGRAM), arguments, dir(),
                          environmentWithoutDisplay());
    }

    QByteArray fileBytes(const QString &name)
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TFont font;
};

TEST_F(ConvertToolTest, WritesWhatTheFormatTableWrites)
{
    const TProgramRun run =
        convert({"--codes", "65,67-68", "--layout", "columns", "--invert", "font.fnt", "out.h"});
    ASSERT_EQ(run.ExitCode, 0) << run.log();
    EXPECT_EQ(fileBytes("out.h"), exportAs("c", font, {65, 67, 68},
                                           {{"layout", "columns"}, {"invert", "yes"}}, "font"));
}

TEST_F(ConvertToolTest, DashWritesToStandardOutput)
{
    const TProgramRun run = convert({"-f", "bdf", "font.fnt", "-"});
    ASSERT_EQ(run.ExitCode, 0) << run.log();
    EXPECT_EQ(run.Output, exportAs("bdf", font, {65, 66, 67, 68, 69, 70}, {}, "font"));
    EXPECT_TRUE(run.Errors.isEmpty());
}

TEST_F(ConvertToolTest, DrawsTheGlyphSheetWithoutADisplay)
{
    const TProgramRun run = convert({"font.fnt", "sheet.png"});
    ASSERT_EQ(run.ExitCode, 0) << run.log();
    const QImage sheet(path("sheet.png"));
    ASSERT_FALSE(sheet.isNull());
    QImage expected;
    expected.loadFromData(exportAs("png", font, {65, 66, 67, 68, 69, 70}, {}, "font"));
    EXPECT_EQ(sheet.convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
}

// Qt Gui is loaded with the picture module, only when a picture is written
// or read: the dynamic loader's list of the files it opens tells.
TEST_F(ConvertToolTest, LoadsThePictureCodeOnlyForPictures)
{
    QProcessEnvironment traced = environmentWithoutDisplay();
    traced.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    const auto loaded = [&](const QStringList &arguments) {
        const TProgramRun run =
            runProgram(QStringLiteral(CONVERT_PROGRAM), arguments, dir(), traced);
        EXPECT_EQ(run.ExitCode, 0) << run.log();
        return run.Errors;
    };
    const QByteArray plain = loaded({"font.fnt", "font.bdf"});
    EXPECT_FALSE(plain.contains("libQt6Gui")) << plain.toStdString();
    EXPECT_FALSE(plain.contains("dotsmith-pictures")) << plain.toStdString();
    const QByteArray written = loaded({"font.fnt", "sheet.png"});
    EXPECT_TRUE(written.contains("dotsmith-pictures.so")) << written.toStdString();
    EXPECT_TRUE(written.contains("libQt6Gui")) << written.toStdString();
    EXPECT_TRUE(loaded({"sheet.png", "back.fnt"}).contains("dotsmith-pictures.so"));
}

// A converter without its module beside it still converts fonts and
// refuses a picture with the reason.
TEST_F(ConvertToolTest, WithoutThePictureModuleOnlyPicturesFail)
{
    ASSERT_TRUE(QDir(dir()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CONVERT_PROGRAM), path("bin/dotsmith-convert")));
    const QString alone = path("bin/dotsmith-convert");
    const auto run = [&](const QStringList &arguments) {
        return runProgram(alone, arguments, dir(), environmentWithoutDisplay());
    };
    EXPECT_EQ(run({"font.fnt", "font.bdf"}).ExitCode, 0);
    const TProgramRun picture = run({"font.fnt", "sheet.png"});
    EXPECT_EQ(picture.ExitCode, 1) << picture.log();
    EXPECT_TRUE(picture.Errors.contains("picture module cannot be loaded")) << picture.log();
    EXPECT_FALSE(QFile::exists(path("sheet.png")));
}

TEST_F(ConvertToolTest, FailuresNameTheFileAndLeaveNothingBehind)
{
    QFile bad(path("bad.fnt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(16, '\xFF') + QByteArray(64, '\0'));
    bad.close();
    QFile kept(path("kept.c"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("previous");
    kept.close();

    struct TCase {
        QStringList Arguments;
        int ExitCode;
        const char *Message;
        const char *Output; // must not exist afterwards, or keep its bytes
    };
    const TCase cases[] = {
        {{"missing.fnt", "out.c"}, 1, "missing.fnt", "out.c"},
        {{"bad.fnt", "out.c"}, 1, "bad.fnt: not a font file", "out.c"},
        {{"--layout", "diagonal", "font.fnt", "kept.c"},
         2,
         "--layout: \"diagonal\" is not one of rows, columns",
         "kept.c"},
        {{"--layout", "rows", "font.fnt", "out.bdf"}, 2, "--layout rows", "out.bdf"},
        {{"-f", "cgram", "font.fnt", "kept.c"}, 1, "at most 5 dots wide; this font is 6", "kept.c"},
        {{"--codes", "65,90", "font.fnt", "kept.c"}, 2, "--codes 65,90", "kept.c"},
        {{"font.fnt", "out.txt"}, 2, "out.txt: the extension names no output format", "out.txt"},
        {{"font.fnt", "-"}, 2, "Writing to standard output needs --format", "-"},
        {{"-f", "c", "font.fnt", "nofolder/out.c"},
         1,
         "nofolder/out.c: cannot be created",
         "nofolder/out.c"},
    };
    for (const TCase &c : cases) {
        const TProgramRun run = convert(c.Arguments);
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run.log();
        EXPECT_TRUE(run.Errors.contains(c.Message)) << run.log();
        EXPECT_TRUE(run.Output.isEmpty());
        if (QByteArray(c.Output) == "kept.c") {
            EXPECT_EQ(fileBytes("kept.c"), "previous");
        } else {
            EXPECT_FALSE(QFile::exists(path(c.Output)));
        }
    }
}

// A value goes to the format that takes its flag: one that only another
// format takes, or one the right format refuses, is a command-line error
// naming the flag, found before anything is read.
TEST_F(ConvertToolTest, OptionMistakesAreCommandLineErrorsNamingTheFlag)
{
    const QStringList cases[] = {
        {"--codepage", "glyph", "absent.ttf", "out.fnt"}, // only PSF reads by glyph order
        {"--layout", "columns", "font.fnt", "out.bdf"},   // a C array's option
        {"--cell", "0x8", "absent.ttf", "out.fnt"},
        {"--line-gap", "300", "-f", "gfx", "font.fnt", "out.h"},
        {"--name", "9 bad name", "font.fnt", "out.c"},
        {"--invert", "font.fnt", "out.png"},
    };
    for (const QStringList &arguments : cases) {
        const TProgramRun run = convert(arguments);
        SCOPED_TRACE(arguments.join(' ').toStdString());
        EXPECT_EQ(run.ExitCode, 2) << run.log();
        EXPECT_TRUE(run.Errors.contains(arguments.first().toLatin1())) << run.log();
    }
}

TEST_F(ConvertToolTest, HelpListsEveryFormatAndOption)
{
    const TProgramRun run = convert({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    for (const TFontFormat &format : fontFormats()) {
        if (format.Write) {
            EXPECT_TRUE(run.Output.contains(format.Name.toLatin1())) << format.Name.toStdString();
        }
        for (const auto *options : {&format.ReadOptions, &format.WriteOptions})
            for (const TFormatOption &option : *options)
                EXPECT_TRUE(run.Output.contains("--" + option.Name.toLatin1()))
                    << option.Name.toStdString();
    }
}
