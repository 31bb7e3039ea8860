#include "DotDisplay.h"
#include "EditorGrid.h"
#include "RatioMain.h"

#include <QApplication>
#include <QPainter>
#include <vector>

// Painting a 40 x 4 display of 9 x 12 glyphs at 12-pixel dots, each shape
// against filling the same number of dot squares in one pass; and drawing a
// 50 x 50 glyph, or the empty grid, into a grid against one fill of the
// grid's size.
namespace {

constexpr int chars = 40;
constexpr int lines = 4;

TDotDisplay &display(TPixelShape shape)
{
    static TDotDisplay d;
    d.setDotMatrix(mat9x12);
    d.setPixelSize(pix12x12);
    d.setNoOfChars(chars);
    d.setTextLines(lines);
    d.setPixelShape(shape);
    QString text;
    for (int i = 0; i < chars * lines; ++i)
        text += QChar(33 + i % 94);
    d.setCaption(text);
    d.renderImage();
    return d;
}

void Paint(benchmark::State &state)
{
    TDotDisplay &d = display(TPixelShape(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(d.renderImage());
}

void Paint_Baseline(benchmark::State &state)
{
    TDotDisplay &d = display(TPixelShape(state.range(0)));
    const QSize size = d.size();
    const int dots = chars * lines * 9 * 12;
    const int perRow = size.width() / 13;
    for (auto _ : state) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        for (int i = 0; i < dots; ++i)
            painter.fillRect((i % perRow) * 13, (i / perRow % 12) * 13, 12, 12,
                             i % 3 ? Qt::black : Qt::darkGray);
        painter.end();
        benchmark::DoNotOptimize(image);
    }
}

struct GridFixture {
    TGridMetrics grid;
    QImage canvas;
    std::vector<std::uint8_t> glyph = std::vector<std::uint8_t>(50 * 50);

    GridFixture()
    {
        CalcGridLayout(1000, 1000, 50, 50, 1, gmStretch, grid);
        SetGridColors(grid, clBlack, clWhite, clGray);
        canvas = QImage(grid.TotalWidth, grid.TotalHeight, QImage::Format_RGB32);
        DrawEmptyGrid(canvas, grid);
        for (std::size_t i = 0; i < glyph.size(); ++i)
            glyph[i] = (i / 50 + i % 50) % 2;
    }
};

GridFixture &gridFixture()
{
    static GridFixture f;
    return f;
}

void DrawGlyph(benchmark::State &state)
{
    GridFixture &f = gridFixture();
    for (auto _ : state)
        ::DrawGlyph(f.canvas, f.grid, f.glyph.data());
}

void DrawGlyph_Baseline(benchmark::State &state)
{
    GridFixture &f = gridFixture();
    for (auto _ : state)
        f.canvas.fill(Qt::white);
}

// The whole grid, cells and lines, redrawn.
void EmptyGrid(benchmark::State &state)
{
    GridFixture &f = gridFixture();
    for (auto _ : state)
        DrawEmptyGrid(f.canvas, f.grid);
}

void EmptyGrid_Baseline(benchmark::State &state)
{
    DrawGlyph_Baseline(state);
}

} // namespace

BENCHMARK(Paint)->ArgName("shape")->DenseRange(spSquare, spRound);
BENCHMARK(Paint_Baseline)->ArgName("shape")->DenseRange(spSquare, spRound);
BENCHMARK(DrawGlyph);
BENCHMARK(DrawGlyph_Baseline);
BENCHMARK(EmptyGrid);
BENCHMARK(EmptyGrid_Baseline);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarksWithRatios(argc, argv);
}
