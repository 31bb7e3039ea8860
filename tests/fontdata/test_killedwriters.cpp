#include "Errors.h"
#include "FontFile.h"
#include "Registry.h"
#include "RegistryStore.h"
#include "TempRegistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each writer is killed this many times at a random moment, within a bound
// of time for slow machines.
constexpr int Kills = 150;
constexpr qint64 MaxMillisecondsPerWriter = 20000;
constexpr int MaxKillDelayMicroseconds = 20000;

class KilledWritersTest : public TempRegistryTest {
protected:
    // Forks a child that runs write until it is killed, kills it after a
    // random delay, and then lets check judge what it left.
    void killRepeatedly(const std::function<void(int)> &write, const std::function<void()> &check)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        int done = 0;
        for (; done < Kills && elapsed.elapsed() < MaxMillisecondsPerWriter; ++done) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                for (int round = 0;; ++round)
                    write(round);
            }
            usleep(QRandomGenerator::global()->bounded(MaxKillDelayMicroseconds));
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
            SCOPED_TRACE(done);
            check();
            if (HasFatalFailure() || HasNonfatalFailure())
                return;
        }
        EXPECT_GE(done, 20) << "too few kills in the time";
        RecordProperty("kills", done);
    }
};

// A 32 x 32 font, every glyph lit or every glyph unlit.
TFont filledFont(bool lit)
{
    TFont font;
    font.Width = font.Height = 32;
    EXPECT_TRUE(AllocGlyphSet(font.Glyphs, font.Width, font.Height));
    if (lit)
        for (TGlyph glyph : font.Glyphs)
            FillGlyph(glyph, font.Width, font.Height);
    return font;
}

TEST_F(KilledWritersTest, KilledFontSaveLeavesTheOldOrTheNewFile)
{
    const TFont versions[] = {filledFont(false), filledFont(true)};
    QByteArray versionBytes[2];
    for (int v = 0; v < 2; ++v) {
        ASSERT_TRUE(WriteFontFile(path("version"), versions[v]));
        versionBytes[v] = fileBytes(path("version"));
        QFile::remove(path("version"));
    }
    const QString target = path("font.fnt");
    ASSERT_TRUE(WriteFontFile(target, versions[0]));
    killRepeatedly([&](int round) { WriteFontFile(target, versions[round % 2]); },
                   [&] {
                       const QByteArray now = fileBytes(target);
                       EXPECT_TRUE(now == versionBytes[0] || now == versionBytes[1])
                           << "a file of " << now.size() << " bytes";
                       TFont read;
                       EXPECT_TRUE(ReadFontFile(target, read).ok());
                   });
    EXPECT_TRUE(WriteFontFile(target, versions[1]));
    EXPECT_EQ(fileBytes(target), versionBytes[1]);

    // What the killed saves left goes with the first save a minute later.
    for (const QString &name : QDir(dir()).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                         QFileDevice::FileModificationTime);
    }
    EXPECT_TRUE(WriteFontFile(target, versions[0]));
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList{"font.fnt"});
}

TEST_F(KilledWritersTest, KilledHiveWriteLeavesAHiveThatReadsAndTakesTheNextWrite)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("Counter", true));
        reg.WriteInteger("Round", -1);
    }
    int last = -1;
    killRepeatedly(
        [](int round) {
            TRegistry reg;
            if (reg.OpenKey("Counter", false))
                reg.WriteInteger("Round", round);
        },
        [&] {
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey("Counter", false));
            const int round = reg.ReadInteger("Round");
            EXPECT_GE(round, -1);
            // The next write goes through at once or after an abandoned lock's stale time.
            reg.WriteInteger("Round", -1);
            last = round;
        });
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Counter", false));
    reg.WriteInteger("After", last);
    EXPECT_EQ(reg.ReadInteger("After"), last);
}

} // namespace
