#include "ChildProcess.h"
#include "Errors.h"
#include "FontFile.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <cstring>
#include <signal.h>
#include <sys/resource.h>

namespace {

QByteArray readAll(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray header(int w, int h, int first, int last)
{
    QByteArray out;
    for (qint32 v : {w, h, first, last})
        out.append(reinterpret_cast<const char *>(&v), 4); // the build machine is little-endian
    return out;
}

// A font whose every glyph holds a pattern that tells codes apart.
void makePatterned(TGlyphSet &set, int w, int h)
{
    ASSERT_TRUE(AllocGlyphSet(set, w, h));
    for (int code = 0; code < 256; ++code)
        for (int i = 0; i < w * h; ++i)
            set[code][i] = std::uint8_t((code + i) % 3 == 0 ? GlyphPixelOn : GlyphPixelOff);
}

class FontFileTest : public TempDirTest {};

} // namespace

TEST_F(FontFileTest, LayoutIsHeaderThenAllBlocks)
{
    TGlyphSet set;
    makePatterned(set, 5, 7);
    ASSERT_TRUE(WriteFontFile(path("a.fnt"), set, 5, 7, 0, 255));
    const QByteArray bytes = readAll(path("a.fnt"));
    EXPECT_EQ(bytes.left(16).toHex(' '), "05 00 00 00 07 00 00 00 00 00 00 00 ff 00 00 00");
    EXPECT_EQ(bytes.size(), 16 + 256 * 35);

    ASSERT_TRUE(WriteFontFile(path("b.fnt"), set, 5, 7, 65, 90));
    const QByteArray ranged = readAll(path("b.fnt"));
    EXPECT_EQ(ranged.size(), 16 + 256 * 35);
    EXPECT_EQ(ranged.mid(2291, 35), QByteArray(reinterpret_cast<const char *>(set[65].get()), 35));

    TGlyphSet tiny;
    ASSERT_TRUE(AllocGlyphSet(tiny, 1, 1));
    ASSERT_TRUE(WriteFontFile(path("c.fnt"), tiny, 1, 1, 0, 0));
    EXPECT_EQ(readAll(path("c.fnt")).size(), 272);
}

TEST_F(FontFileTest, RoundTripRestoresHeaderAndEveryByte)
{
    TGlyphSet set, back;
    makePatterned(set, 3, 4);
    ASSERT_TRUE(WriteFontFile(path("r.fnt"), set, 3, 4, 200, 20)); // First > Last is valid
    int w = 0, h = 0, first = 0, last = 0;
    ASSERT_TRUE(ReadFontFile(path("r.fnt"), back, w, h, first, last));
    EXPECT_EQ((std::vector{w, h, first, last}), (std::vector{3, 4, 200, 20}));
    for (int code = 0; code < 256; ++code)
        ASSERT_EQ(std::memcmp(set[code].get(), back[code].get(), 12), 0) << code;
}

TEST_F(FontFileTest, InvalidHeadersAreRefusedWithoutAllocating)
{
    struct Case {
        int w, h, first, last;
    };
    for (const Case &c : {Case{0, 7, 0, 255}, Case{5, -1, 0, 255}, Case{5, 7, 256, 0},
                          Case{5, 7, 0, 300}, Case{5, 7, -1, 10}}) {
        writeBytes(path("bad.fnt"), header(c.w, c.h, c.first, c.last) + QByteArray(5000, 1));
        TGlyphSet set;
        int w, h, first, last;
        EXPECT_FALSE(ReadFontFile(path("bad.fnt"), set, w, h, first, last));
        EXPECT_EQ(set[0], nullptr);
    }
    TGlyphSet set;
    int w, h, first, last;
    EXPECT_FALSE(ReadFontFile(path("missing.fnt"), set, w, h, first, last));
}

TEST_F(FontFileTest, HostileHeaderFailsAsAllocationNotAsCrash)
{
    writeBytes(path("huge.fnt"), header(60000, 60000, 0, 255));
    TGlyphSet set;
    int w, h, first, last;
    EXPECT_FALSE(ReadFontFile(path("huge.fnt"), set, w, h, first, last));
    EXPECT_EQ(set[0], nullptr);
}

TEST_F(FontFileTest, TenByteFileFailsInHeader)
{
    writeBytes(path("short.fnt"), header(5, 7, 0, 255).left(10));
    TGlyphSet set;
    int w = 0, h = 0, first = 0, last = 0;
    try {
        ReadFontFile(path("short.fnt"), set, w, h, first, last);
        FAIL() << "no error";
    } catch (const EInOutError &e) {
        EXPECT_EQ(e.message(), "Read beyond end of file");
    }
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 7);
    EXPECT_EQ(set[0], nullptr);
}

TEST_F(FontFileTest, FileOfHundredBlocksLoadsThemAndFailsInBlock100)
{
    QByteArray bytes = header(5, 7, 0, 255);
    for (int code = 0; code < 100; ++code)
        bytes += QByteArray(35, char(GlyphPixelOn));
    bytes += QByteArray(3, char(GlyphPixelOn)); // block 100 partly there
    writeBytes(path("hundred.fnt"), bytes);
    TGlyphSet set;
    int w, h, first, last;
    EXPECT_THROW(ReadFontFile(path("hundred.fnt"), set, w, h, first, last), EInOutError);
    EXPECT_EQ(set[99][34], GlyphPixelOn);
    EXPECT_EQ(set[100][2], GlyphPixelOn);
    EXPECT_EQ(set[100][3], GlyphPixelOff);
    EXPECT_EQ(set[255][0], GlyphPixelOff);
}

TEST_F(FontFileTest, ReadOnlyFileOpensForAnUnprivilegedReader)
{
    TGlyphSet set;
    makePatterned(set, 5, 7);
    ASSERT_TRUE(WriteFontFile(path("ro.fnt"), set, 5, 7, 32, 127));
    QFile::setPermissions(dir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                     QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(path("ro.fnt"), QFile::ReadOwner | QFile::ReadOther);
    const QString name = path("ro.fnt");
    const int status = runInChild(
        [&] {
            TGlyphSet back;
            int w, h, first, last;
            return ReadFontFile(name, back, w, h, first, last) && first == 32 ? 0 : 1;
        },
        true);
    EXPECT_EQ(status, 0);
}

TEST_F(FontFileTest, WriteIntoMissingFolderGivesFalse)
{
    TGlyphSet set;
    makePatterned(set, 2, 2);
    EXPECT_FALSE(WriteFontFile(path("no/such/folder.fnt"), set, 2, 2, 0, 255));
}

TEST_F(FontFileTest, FailedWriteRaisesDiskFullAndKeepsTheOldFile)
{
    TGlyphSet small, big;
    makePatterned(small, 2, 2);
    makePatterned(big, 50, 50);
    const QString name = path("keep.fnt");
    ASSERT_TRUE(WriteFontFile(name, small, 2, 2, 0, 255));
    const QByteArray before = readAll(name);
    const int status = runInChild([&] {
        // The kernel refuses writes past this size, as a full disk would.
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_IGN);
        try {
            WriteFontFile(name, big, 50, 50, 0, 255);
        } catch (const EInOutError &e) {
            return e.message() == "Disk full" ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readAll(name), before);
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files), QStringList{"keep.fnt"});
}

TEST(FileNameStem, CutsAtLastSeparatorAndFirstDot)
{
    const std::pair<const char *, const char *> cases[] = {
        {"C:\\Fonts\\big.5x7.fnt", "big"},
        {"Untitled.fnt", "Untitled"},
        {"C:\\a.b\\font", "font"},
        {"C:\\Fonts\\.fnt", ""},
        {"C:\\Fonts\\", ""},
        {"/home/ann/fonts/big.fnt", "big"},
        {"/home/ann/a.b/font", "font"},
    };
    for (const auto &[path, stem] : cases)
        EXPECT_EQ(FileNameStem(path), stem) << path;
}
