#include "EditorGrid.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr TColor on = clRed;
constexpr TColor off = clWhite;
constexpr TColor line = clBlue;
constexpr TColor untouched = clLime;

TColor at(const QImage &image, int x, int y)
{
    return fromQRgb(image.pixel(x, y));
}

QImage canvas(int width, int height, TColor fill = untouched)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(toQColor(fill));
    return image;
}

// 2 x 2 cells of 3 x 2 pixels: lines at x = 0, 4, 8 and y = 0, 3, 6.
TGridMetrics smallGrid()
{
    TGridMetrics grid;
    CalcGridLayout(9, 7, 2, 2, 1, gmStretch, grid);
    SetGridColors(grid, on, off, line);
    return grid;
}

bool onLine(int v, int step)
{
    return v % step == 0;
}

} // namespace

struct LayoutCase {
    const char *name;
    int areaWidth, areaHeight, cols, rows;
    TGridMode mode;
    int cellWidth, cellHeight, totalWidth, totalHeight;
};

class GridLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GridLayout, FitsCellsToArea)
{
    const LayoutCase &c = GetParam();
    TGridMetrics grid;
    SetGridColors(grid, on, off, line);
    CalcGridLayout(c.areaWidth, c.areaHeight, c.cols, c.rows, 1, c.mode, grid);
    EXPECT_EQ(grid.Mode, c.mode);
    EXPECT_EQ(grid.Cols, c.cols);
    EXPECT_EQ(grid.Rows, c.rows);
    EXPECT_EQ(grid.LineWidth, 1);
    EXPECT_EQ(grid.CellWidth, c.cellWidth);
    EXPECT_EQ(grid.CellHeight, c.cellHeight);
    EXPECT_EQ(grid.TotalWidth, c.totalWidth);
    EXPECT_EQ(grid.TotalHeight, c.totalHeight);
    // The layout never touches the colours.
    EXPECT_EQ(grid.OnColor, on);
    EXPECT_EQ(grid.OffColor, off);
    EXPECT_EQ(grid.GridColor, line);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GridLayout,
    ::testing::Values(
        LayoutCase{"Stretch", 600, 400, 5, 7, gmStretch, 118, 56, 596, 400},
        LayoutCase{"SquareByHeight", 600, 400, 5, 7, gmSquareByHeight, 56, 56, 286, 400},
        LayoutCase{"SquareByWidth", 600, 400, 5, 7, gmSquareByWidth, 118, 118, 596, 834},
        LayoutCase{"Preview", 26, 36, 5, 7, gmStretch, 4, 4, 26, 36},
        LayoutCase{"Wide50In300", 300, 300, 50, 50, gmSquareByWidth, 4, 4, 251, 251},
        // (40 - 51) div 50 truncates to 0, not -1.
        LayoutCase{"Wide50In40", 40, 40, 50, 50, gmSquareByWidth, 0, 0, 51, 51}),
    [](const auto &info) { return info.param.name; });

TEST(GridLayoutMode, UnknownModeKeepsSizes)
{
    TGridMetrics grid;
    CalcGridLayout(600, 400, 5, 7, 1, gmSquareByHeight, grid);
    CalcGridLayout(100, 100, 8, 9, 2, TGridMode(3), grid);
    EXPECT_EQ(grid.Mode, 3);
    EXPECT_EQ(grid.Cols, 8);
    EXPECT_EQ(grid.Rows, 9);
    EXPECT_EQ(grid.LineWidth, 2);
    EXPECT_EQ(grid.CellWidth, 56);
    EXPECT_EQ(grid.CellHeight, 56);
    EXPECT_EQ(grid.TotalWidth, 286);
    EXPECT_EQ(grid.TotalHeight, 400);
}

TEST(GridColors, SetColorsLeavesLayout)
{
    TGridMetrics grid = smallGrid();
    SetGridColors(grid, clNavy, clYellow, clTeal);
    EXPECT_EQ(grid.OnColor, clNavy);
    EXPECT_EQ(grid.OffColor, clYellow);
    EXPECT_EQ(grid.GridColor, clTeal);
    EXPECT_EQ(grid.TotalWidth, 9);
    EXPECT_EQ(grid.CellHeight, 2);
}

TEST(GridDrawing, EmptyGridPaintsCellsAndLinesWithinItsSize)
{
    const TGridMetrics grid = smallGrid();
    QImage image = canvas(12, 10);
    DrawEmptyGrid(image, grid);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x) {
            TColor expected = untouched;
            if (x < 9 && y < 7)
                expected = onLine(x, 4) || onLine(y, 3) ? line : off;
            ASSERT_EQ(at(image, x, y), expected) << x << "," << y;
        }
    }
}

TEST(GridDrawing, GridLinesRepaintOnlyTheLines)
{
    const TGridMetrics grid = smallGrid();
    QImage image = canvas(9, 7, clPurple);
    DrawGridLines(image, grid);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(at(image, x, y), onLine(x, 4) || onLine(y, 3) ? line : clPurple)
                << x << "," << y;
}

TEST(GridDrawing, GlyphPaintsZeroOnOneOffAndLeavesOtherBytes)
{
    const TGridMetrics grid = smallGrid();
    QImage image = canvas(9, 7, clPurple);
    DrawGridLines(image, grid);
    const std::uint8_t glyph[] = {0, 1, 2, 0};
    DrawGlyph(image, grid, glyph);
    // Every pixel of each cell, read row by row.
    const TColor expected[] = {on, off, clPurple, on};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            for (int y = 1 + r * 3; y < 3 + r * 3; ++y)
                for (int x = 1 + c * 4; x < 4 + c * 4; ++x)
                    ASSERT_EQ(at(image, x, y), expected[r * 2 + c]) << x << "," << y;
    EXPECT_EQ(at(image, 4, 1), line);
    EXPECT_EQ(at(image, 1, 3), line);
}

TEST(GridDrawing, GridCellPaintsOneCellAndNothingBeyondTheGrid)
{
    const TGridMetrics grid = smallGrid();
    QImage image = canvas(12, 10);
    DrawEmptyGrid(image, grid);
    const QImage before = image;
    DrawGridCell(image, TGridCell{3, 1, 0}, grid, on);
    DrawGridCell(image, TGridCell{1, 3, 0}, grid, on);
    EXPECT_EQ(image, before);

    DrawGridCell(image, TGridCell{2, 2, 0}, grid, on);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inCell = x >= 5 && x < 8 && y >= 4 && y < 6;
            ASSERT_EQ(at(image, x, y), inCell ? on : at(before, x, y)) << x << "," << y;
        }
}

TEST(GridHitTest, RejectsLinesAndPointsOutsideTheGrid)
{
    TGridMetrics grid;
    CalcGridLayout(600, 400, 5, 7, 1, gmSquareByHeight, grid);
    SetGridColors(grid, on, off, line);
    // One pixel wider than the grid, so the pixel at TotalWidth exists and is not a line.
    QImage image = canvas(grid.TotalWidth + 1, grid.TotalHeight);
    DrawEmptyGrid(image, grid);

    struct Probe {
        int x, y;
        bool hit;
        int col, row;
    };
    const Probe probes[] = {
        {56, 10, true, 1, 1},   {57, 10, false, 0, 0},  {58, 10, true, 2, 1},
        {285, 10, false, 0, 0}, {286, 10, false, 0, 0}, {-1, 10, false, 0, 0},
        {10, 58, true, 1, 2},   {10, 399, false, 0, 0}, {10, 400, false, 0, 0},
    };
    for (const Probe &p : probes) {
        TGridCell cell{-7, -7, clBlack};
        EXPECT_EQ(GridHitTest(image, p.x, p.y, grid, cell), p.hit) << p.x << "," << p.y;
        if (p.hit) {
            EXPECT_EQ(cell.Col, p.col) << p.x;
            EXPECT_EQ(cell.Row, p.row) << p.y;
            EXPECT_EQ(cell.Color, off);
        } else {
            EXPECT_EQ(cell.Col, -7) << "a miss leaves the cell alone";
        }
    }
}

TEST(GridHitTest, ReportsTheColourUnderThePoint)
{
    const TGridMetrics grid = smallGrid();
    QImage image = canvas(9, 7);
    DrawEmptyGrid(image, grid);
    DrawGridCell(image, TGridCell{2, 1, 0}, grid, on);
    TGridCell cell;
    ASSERT_TRUE(GridHitTest(image, 6, 2, grid, cell));
    EXPECT_EQ(cell.Col, 2);
    EXPECT_EQ(cell.Row, 1);
    EXPECT_EQ(cell.Color, on);
}

TEST(GridHitTest, CellsSqueezedToNothingAreNeverHit)
{
    TGridMetrics grid;
    CalcGridLayout(0, 0, 5, 7, 1, gmStretch, grid); // cells of -1 pixel
    SetGridColors(grid, on, off, line);
    QImage image = canvas(10, 10, off);
    TGridCell cell;
    EXPECT_FALSE(GridHitTest(image, 0, 0, grid, cell));
}

// The grid painted rectangle by rectangle with a painter, cut to the grid's
// size: what the routines painted before they wrote rows straight into the
// canvas.
struct PainterGrid {
    const TGridMetrics &grid;
    QImage image;
    QPainter painter{&image};

    PainterGrid(const TGridMetrics &g, const QImage &canvas) : grid(g), image(canvas)
    {
        painter.setClipRect(0, 0, g.TotalWidth, g.TotalHeight);
    }
    void lines()
    {
        for (int k = 0; k <= grid.Cols; ++k)
            painter.fillRect(k * (grid.CellWidth + grid.LineWidth), 0, grid.LineWidth,
                             grid.TotalHeight, toQColor(grid.GridColor));
        for (int k = 0; k <= grid.Rows; ++k)
            painter.fillRect(0, k * (grid.CellHeight + grid.LineWidth), grid.TotalWidth,
                             grid.LineWidth, toQColor(grid.GridColor));
    }
    void cells(const std::vector<std::uint8_t> &glyph)
    {
        for (int r = 1; r <= grid.Rows; ++r)
            for (int c = 1; c <= grid.Cols; ++c) {
                const std::uint8_t byte = glyph[std::size_t((r - 1) * grid.Cols + c - 1)];
                if (byte > 1)
                    continue;
                painter.fillRect(c * grid.LineWidth + (c - 1) * grid.CellWidth,
                                 r * grid.LineWidth + (r - 1) * grid.CellHeight, grid.CellWidth,
                                 grid.CellHeight, toQColor(byte ? grid.OffColor : grid.OnColor));
            }
    }
};

struct CanvasCase {
    const char *name;
    int areaWidth, areaHeight, cols, rows, lineWidth;
    TGridMode mode;
    int canvasWidth, canvasHeight;
};

class GridOnAnyCanvas : public ::testing::TestWithParam<CanvasCase> {};

// Every pixel of a noisy canvas, whose rows differ everywhere, ends as the
// painter leaves it: painted cells and lines, untouched bytes and pixels.
TEST_P(GridOnAnyCanvas, PaintsWhatThePainterPaints)
{
    const CanvasCase &c = GetParam();
    TGridMetrics grid;
    CalcGridLayout(c.areaWidth, c.areaHeight, c.cols, c.rows, c.lineWidth, c.mode, grid);
    SetGridColors(grid, on, off, line);
    QImage noise(c.canvasWidth, c.canvasHeight, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
    std::vector<std::uint8_t> glyph(std::size_t(c.cols * c.rows));
    for (std::size_t i = 0; i < glyph.size(); ++i)
        glyph[i] = std::uint8_t(i * 7 % 3); // 0, 1 and a byte that paints nothing

    QImage image = noise;
    DrawGlyph(image, grid, glyph.data());
    PainterGrid glyphDrawn(grid, noise);
    glyphDrawn.cells(glyph);
    EXPECT_EQ(image, glyphDrawn.image) << "glyph";

    image = noise;
    DrawGridLines(image, grid);
    PainterGrid linesDrawn(grid, noise);
    linesDrawn.lines();
    EXPECT_EQ(image, linesDrawn.image) << "lines";

    image = noise;
    DrawEmptyGrid(image, grid);
    PainterGrid emptyDrawn(grid, noise);
    emptyDrawn.painter.fillRect(0, 0, grid.TotalWidth - 1, grid.TotalHeight - 1,
                                toQColor(grid.OffColor));
    emptyDrawn.lines();
    EXPECT_EQ(image, emptyDrawn.image) << "empty grid";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GridOnAnyCanvas,
    ::testing::Values(CanvasCase{"Editor", 600, 400, 9, 12, 1, gmSquareByHeight, 620, 420},
                      CanvasCase{"CanvasSmallerThanGrid", 300, 300, 50, 50, 1, gmStretch, 200, 260},
                      CanvasCase{"ThickLines", 200, 150, 5, 7, 3, gmStretch, 210, 160},
                      CanvasCase{"NoLines", 100, 100, 8, 8, 0, gmStretch, 100, 100},
                      CanvasCase{"CellsOfNothing", 40, 40, 50, 50, 1, gmSquareByWidth, 60, 60}),
    [](const auto &info) { return info.param.name; });
