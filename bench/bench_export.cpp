#include "BenchFont.h"
#include "FontFormat.h"
#include "RatioMain.h"
#include "SafeWrite.h"

#include <QTemporaryDir>
#include <numeric>

// Every export format writing a 50 x 50 font, codes 0..255, to a file,
// each against writing the same number of bytes once.
namespace {

constexpr int side = 50;
// A GFX font addresses 65536 bitmap bytes: 210 glyphs of this size.
constexpr int gfxGlyphs = 210;

struct Fixture {
    QTemporaryDir dir;
    TFont font;

    Fixture()
    {
        keepFreedMemory();
        font = squareFont(side);
        // Every other dot lit, so packing and pictures do real work.
        for (std::size_t i = 0; i < font.Glyphs.byteSize(); ++i)
            font.Glyphs.data()[i] = std::uint8_t(i % 2);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

TExportRequest requestFor(const QString &format)
{
    std::vector<int> codes(format == QLatin1String("gfx") ? gfxGlyphs : 256);
    std::iota(codes.begin(), codes.end(), 0);
    return {fixture().font, codes, {}, QStringLiteral("Font")};
}

void writeFile(const QString &name, const QByteArray &bytes)
{
    const QByteArrayView pieces[] = {bytes};
    writeFileSafely(name, pieces);
}

void Export(benchmark::State &state, const QString &formatName)
{
    const TFontFormat &format = *findFontFormat(formatName);
    const TExportRequest request = requestFor(formatName);
    const QString name = fixture().dir.filePath(QStringLiteral("font.") + format.Extensions[0]);
    for (auto _ : state) {
        QByteArray bytes;
        QString error;
        if (!writeFontAs(format, request, bytes, error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        writeFile(name, bytes);
    }
}

void Export_Baseline(benchmark::State &state, const QString &formatName)
{
    QByteArray bytes;
    QString error;
    writeFontAs(*findFontFormat(formatName), requestFor(formatName), bytes, error);
    const QByteArray same(bytes.size(), 'x');
    const QString name = fixture().dir.filePath(QStringLiteral("raw.bin"));
    for (auto _ : state)
        writeFile(name, same);
}

const bool registered = [] {
    for (const char *format : {"fnt", "pascal", "c", "gfx", "bdf", "png"}) {
        const QString name = QString::fromLatin1(format);
        benchmark::RegisterBenchmark((std::string("Export/") + format).c_str(), Export, name)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("Export_Baseline/") + format).c_str(),
                                     Export_Baseline, name)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace

DOTSMITH_BENCHMARK_MAIN()
