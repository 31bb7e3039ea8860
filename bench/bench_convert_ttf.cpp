#include "RatioMain.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

// The converter importing DejaVu Sans Mono at 16 px (codes 32-255) into a
// BDF file, as a whole process, against otf2bdf doing the same job. The two
// run in turns, so both meet the same machine; the ratio is of their sums.
// A program that only starts Qt Core, against the same otf2bdf run, shows
// how much of the converter's time its libraries take before any work.
namespace {

const QString font = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");

// otf2bdf exits with a status other than 0 even when it wrote the font:
// only a program that did not finish fails.
qint64 runNanoseconds(const QString &program, const QStringList &arguments, bool needsZero)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        (needsZero && process.exitCode() != 0))
        return -1;
    return timer.nsecsElapsed();
}

// Runs ours and otf2bdf in turns; the ratio is of their sums.
void runInTurns(benchmark::State &state, const QString &program, const QStringList &arguments,
                const QString &otf2bdfOutput)
{
    qint64 oursTotal = 0, theirsTotal = 0;
    for (auto _ : state) {
        const qint64 baseline = runNanoseconds(
            QStringLiteral("otf2bdf"),
            {"-p", "16", "-r", "72", "-l", "32_255", font, "-o", otf2bdfOutput}, false);
        const qint64 ours = runNanoseconds(program, arguments, true);
        if (baseline < 0 || ours < 0) {
            state.SkipWithError("otf2bdf or our program failed");
            return;
        }
        theirsTotal += baseline;
        oursTotal += ours;
        state.SetIterationTime(double(ours) / 1e9);
    }
    const double runs = double(state.iterations());
    state.counters["ours_ms"] = double(oursTotal) / runs / 1e6;
    state.counters["otf2bdf_ms"] = double(theirsTotal) / runs / 1e6;
    state.counters["ratio"] = double(oursTotal) / double(std::max<qint64>(theirsTotal, 1));
}

void ConvertTrueTypeInTurns(benchmark::State &state)
{
    QTemporaryDir folder;
    runInTurns(state, QStringLiteral(CONVERT_PROGRAM),
               {"--pixel-size", "16", "--codes", "32-255", font,
                folder.filePath(QStringLiteral("ours.bdf"))},
               folder.filePath(QStringLiteral("theirs.bdf")));
}

// The floor: a program that only starts Qt Core, against the same otf2bdf
// run. The converter cannot start faster than this.
void QtCoreStartInTurns(benchmark::State &state)
{
    QTemporaryDir folder;
    runInTurns(state, QStringLiteral(QTCORE_START_PROGRAM), {},
               folder.filePath(QStringLiteral("theirs.bdf")));
}

} // namespace

BENCHMARK(ConvertTrueTypeInTurns)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(QtCoreStartInTurns)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

DOTSMITH_BENCHMARK_MAIN()
