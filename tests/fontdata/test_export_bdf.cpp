#include "ExportFixture.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <QFile>
#include <QStandardPaths>
#include <QtEndian>
#include <map>

// The BDF export is fed to the tools that read BDF on Debian: bdftopcf
// builds a server font of it, bdf2psf a console font whose glyph bytes
// must be ours.
class ExportBdfTest : public TempDirTest {
protected:
    void SetUp() override
    {
        const TFont font = fixtureFont(width, height);
        QFile file(path("font.bdf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(exportAs("bdf", font, codes));
    }

    static QString tool(const char *name, const char *package)
    {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        EXPECT_FALSE(found.isEmpty())
            << name << " is missing: scripts/install-deps.sh installs " << package;
        return found;
    }

    // 10 dots wide: two bytes a row; 11 high.
    static constexpr int width = 10;
    static constexpr int height = 11;
    const std::vector<int> codes{33, 65, 66, 126};
};

TEST_F(ExportBdfTest, BdftopcfBuildsAFontOfIt)
{
    const TProgramRun run =
        runProgram(tool("bdftopcf", "xfonts-utils"), {"-o", "font.pcf", "font.bdf"}, dir());
    EXPECT_EQ(run.ExitCode, 0) << run.log();
    EXPECT_TRUE(run.Errors.isEmpty()) << run.log();
    EXPECT_GT(QFile(path("font.pcf")).size(), 0);
}

namespace {

// The first code point of each glyph's entry in a PSF2 Unicode table.
std::map<int, int> glyphOfCodePoint(const QByteArray &table)
{
    std::map<int, int> glyphs;
    int glyph = 0;
    bool firstOfEntry = true;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const auto byte = std::uint8_t(table[i]);
        if (byte == 0xFF) {
            ++glyph;
            firstOfEntry = true;
            continue;
        }
        if (firstOfEntry && byte < 0x80)
            glyphs.emplace(byte, glyph);
        else if (firstOfEntry && (byte & 0xE0) == 0xC0 && i + 1 < table.size())
            glyphs.emplace(((byte & 0x1F) << 6) | (std::uint8_t(table[++i]) & 0x3F), glyph);
        firstOfEntry = false;
    }
    return glyphs;
}

} // namespace

TEST_F(ExportBdfTest, Bdf2psfMakesAConsoleFontOfOurGlyphBytes)
{
    QFile symbols(path("codes.set"));
    ASSERT_TRUE(symbols.open(QIODevice::WriteOnly));
    for (const int code : codes)
        symbols.write(QStringLiteral("U+%1\n").arg(code, 4, 16, QLatin1Char('0')).toLatin1());
    symbols.close();
    QFile equivalents(path("none.equivalents"));
    ASSERT_TRUE(equivalents.open(QIODevice::WriteOnly));
    equivalents.close();

    const TProgramRun run =
        runProgram(tool("bdf2psf", "bdf2psf"),
                   {"--fb", "font.bdf", "none.equivalents", "codes.set", "256", "font.psf"}, dir());
    ASSERT_EQ(run.ExitCode, 0) << run.log();

    QFile psf(path("font.psf"));
    ASSERT_TRUE(psf.open(QIODevice::ReadOnly));
    const QByteArray bytes = psf.readAll();
    ASSERT_GE(bytes.size(), 32);
    const auto field = [&](int index) {
        return qFromLittleEndian<quint32>(bytes.constData() + 4 * index);
    };
    ASSERT_EQ(field(0), 0x864AB572u); // PSF2 magic
    const quint32 headerSize = field(2);
    const quint32 glyphCount = field(4);
    const quint32 glyphSize = field(5);
    EXPECT_EQ(field(6), quint32(height));
    EXPECT_EQ(field(7), quint32(width));
    ASSERT_EQ(glyphSize, quint32((width + 7) / 8 * height));
    ASSERT_TRUE(field(3) & 1) << "no Unicode table";
    const qsizetype tableStart = qsizetype(headerSize + glyphCount * glyphSize);
    ASSERT_LE(tableStart, bytes.size());
    const std::map<int, int> glyphs = glyphOfCodePoint(bytes.mid(tableStart));

    const TFont font = fixtureFont(width, height);
    for (const int code : codes) {
        ASSERT_TRUE(glyphs.count(code)) << "code " << code << " is not in the console font";
        QByteArray expected;
        for (int row = 0; row < height; ++row) {
            int bits = 0;
            for (int col = 0; col < width; ++col)
                if (fixtureDot(code, col, row))
                    bits |= 0x8000 >> col;
            expected += char(bits >> 8);
            expected += char(bits & 0xFF);
        }
        EXPECT_EQ(bytes.mid(qsizetype(headerSize + glyphs.at(code) * glyphSize), glyphSize).toHex(),
                  expected.toHex())
            << "code " << code;
    }
}
