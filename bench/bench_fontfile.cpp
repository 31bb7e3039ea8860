#include "BenchFont.h"
#include "FontSource.h"
#include "RatioMain.h"
#include "SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// File I/O of a 50 x 50 font, each against the same bytes moved raw in one call.
namespace {

constexpr int side = 50;
const qint64 fileSize = 16 + 256 * side * side;

struct Fixture {
    QTemporaryDir dir;
    TFont font;
    QString fontName = dir.filePath("font.fnt");
    QString rawName = dir.filePath("raw.bin");
    QByteArray raw = QByteArray(fileSize, '\1');

    Fixture()
    {
        keepFreedMemory();
        font = squareFont(side);
        WriteFontFile(fontName, font);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void WriteFont(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        WriteFontFile(f.fontName, f.font);
}

void WriteFont_Baseline(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        QFile file(f.rawName);
        file.open(QIODevice::WriteOnly);
        file.write(f.raw);
    }
}

void ReadFont(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        TFont font;
        benchmark::DoNotOptimize(ReadFontFile(f.fontName, font));
    }
}

void ReadFont_Baseline(benchmark::State &state)
{
    // Reading into newly allocated memory, as every load of a font must.
    Fixture &f = fixture();
    for (auto _ : state) {
        QByteArray buffer(fileSize, Qt::Uninitialized);
        QFile file(f.fontName);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.read(buffer.data(), fileSize));
    }
}

QByteArray sourceBytes(Fixture &f)
{
    const std::string text = FontSourceText(f.font, 0, 255, "Font", "CharFont", nullptr);
    return QByteArray(text.data(), qsizetype(text.size()));
}

void WriteSource(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString name = f.dir.filePath("font.pas");
    for (auto _ : state)
        WriteFontSource(name, f.font, 0, 255, "Font", "CharFont", nullptr);
}

// The same bytes through the same safe replacement (temporary file, sync,
// rename) that WriteFontSource uses.
void WriteSource_Baseline(benchmark::State &state)
{
    Fixture &f = fixture();
    const QByteArray bytes = sourceBytes(f);
    const QByteArrayView whole(bytes);
    const QString name = f.dir.filePath("safe.pas");
    for (auto _ : state)
        writeFileSafely(name, {&whole, 1});
}

// The export once more, against the bytes written raw in one call.
void WriteSourceVsRaw(benchmark::State &state)
{
    WriteSource(state);
}

void WriteSourceVsRaw_Baseline(benchmark::State &state)
{
    Fixture &f = fixture();
    const QByteArray bytes = sourceBytes(f);
    for (auto _ : state) {
        QFile file(f.dir.filePath("raw.pas"));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
}

} // namespace

BENCHMARK(WriteFont)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteFont_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadFont)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadFont_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteSource)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteSource_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteSourceVsRaw)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteSourceVsRaw_Baseline)->Unit(benchmark::kMicrosecond);

DOTSMITH_BENCHMARK_MAIN()
