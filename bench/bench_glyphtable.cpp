#include "BenchFont.h"
#include "DocumentViewFixture.h"
#include "GlyphTable.h"
#include "RatioMain.h"

#include <QApplication>

// The glyph table's work after one edit of a 50 x 50 font (the changed
// cell drawn again and painted) against one fill of the table's image, and
// after one dot of a stroke against one fill of the cell it changed.
namespace {

constexpr int editedCode = 'A';

// Every glyph striped, so that no cell is blank.
TFont stripedFont()
{
    TFont font = squareFont(50);
    for (int code = 0; code < 256; ++code)
        for (int i = 0; i < 2500; ++i)
            font.Glyphs[std::size_t(code)][i] = std::uint8_t((code + i / 50 + i % 50) % 2);
    return font;
}

struct TableFixture : TDocumentViewFixture<TGlyphTable> {
    QImage screen;

    TableFixture() : TDocumentViewFixture(stripedFont())
    {
        view.resize(view.sizeHint());
        view.redrawAll();
        screen = QImage(view.size(), QImage::Format_RGB32);
    }
};

TableFixture &fixture()
{
    static TableFixture f;
    return f;
}

void RepaintAfterEdit(benchmark::State &state)
{
    TableFixture &f = fixture();
    const QRegion cell(f.view.cellRect(editedCode));
    for (auto _ : state) {
        f.view.redrawCell(editedCode);
        f.view.render(&f.screen, cell.boundingRect().topLeft(), cell);
    }
}

void RepaintAfterEdit_Baseline(benchmark::State &state)
{
    TableFixture &f = fixture();
    QImage image = f.view.image();
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void RepaintAfterDot(benchmark::State &state)
{
    TableFixture &f = fixture();
    const QRegion cell(f.view.cellRect(editedCode));
    f.strokeDots(state, editedCode,
                 [&] { f.view.render(&f.screen, cell.boundingRect().topLeft(), cell); });
}

void RepaintAfterDot_Baseline(benchmark::State &state)
{
    TableFixture &f = fixture();
    fillAreaEachIteration(state, f.view.image(), f.view.cellRect(editedCode));
}

} // namespace

BENCHMARK(RepaintAfterEdit);
BENCHMARK(RepaintAfterEdit_Baseline);
BENCHMARK(RepaintAfterDot);
BENCHMARK(RepaintAfterDot_Baseline);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarksWithRatios(argc, argv);
}
