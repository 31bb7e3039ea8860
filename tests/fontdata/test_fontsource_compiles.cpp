#include "FontSource.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

// The exported unit is real Pascal: a small program compiled with the Free
// Pascal compiler prints array elements, which must match the glyphs.
class FontSourceCompileTest : public TempDirTest {};

namespace {

constexpr int width = 5;
constexpr int height = 7;
constexpr int first = 65;
constexpr int last = 68;

bool dotLit(int code, int col, int row)
{
    return (code * 7 + col * 3 + row * 5) % 3 == 0;
}

} // namespace

TEST_F(FontSourceCompileTest, ExportedUnitCompilesAndHoldsTheGlyphs)
{
    const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
    ASSERT_FALSE(fpc.isEmpty()) << "fpc is missing: scripts/install-deps.sh installs fp-compiler";

    TFont font;
    font.Width = width;
    font.Height = height;
    ASSERT_TRUE(AllocGlyphSet(font.Glyphs, width, height));
    for (int code = first; code <= last; ++code)
        for (int row = 1; row <= height; ++row)
            for (int col = 1; col <= width; ++col)
                if (dotLit(code, col, row))
                    SetGlyphPixel(font.Glyphs[code], col, row, width, GlyphPixelOn);
    // The unit file name is the unit name in lower case, as the compiler looks for it.
    ASSERT_TRUE(WriteFontSource(path(QStringLiteral("dotfont.pas")), font, first, last, "DotFont",
                                "CharDotFont", nullptr));

    // Prints every dot of the range, one glyph row per line, and the four
    // constants at the end.
    QFile program(path(QStringLiteral("probe.pas")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("program probe;\n"
                  "uses DotFont;\n"
                  "var c, r, k: integer;\n"
                  "begin\n"
                  "  for c := DOTFONT_FIRST to DOTFONT_LAST do\n"
                  "    for r := 1 to DOTFONT_HEIGHT do begin\n"
                  "      for k := 1 to DOTFONT_WIDTH do write(CharDotFont[c][r][k]);\n"
                  "      writeln;\n"
                  "    end;\n"
                  "  writeln(DOTFONT_FIRST, ' ', DOTFONT_LAST, ' ', DOTFONT_WIDTH, ' ', "
                  "DOTFONT_HEIGHT);\n"
                  "end.\n");
    program.close();

    const TProgramRun compiled = runProgram(fpc, {QStringLiteral("probe.pas")}, dir());
    ASSERT_EQ(compiled.ExitCode, 0) << compiled.log();
    const TProgramRun probe = runProgram(path(QStringLiteral("probe")), {}, dir());
    ASSERT_EQ(probe.ExitCode, 0) << probe.log();
    const QString output = QString::fromLocal8Bit(probe.Output);

    QString expected;
    for (int code = first; code <= last; ++code)
        for (int row = 1; row <= height; ++row) {
            for (int col = 1; col <= width; ++col)
                expected += dotLit(code, col, row) ? QLatin1Char('1') : QLatin1Char('0');
            expected += QLatin1Char('\n');
        }
    expected += QStringLiteral("%1 %2 %3 %4\n").arg(first).arg(last).arg(width).arg(height);
    EXPECT_EQ(output, expected);
}
