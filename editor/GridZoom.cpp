#include "GridZoom.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array zoomSteps{2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96};

// The grid's image is one canvas: 16 M pixels are 64 MB.
constexpr long long maxGridPixels = 16LL * 1024 * 1024;

bool fitsMemory(QSize glyphSize, int cellSize)
{
    const long long width = (long long)glyphSize.width() * (cellSize + 1) + 1;
    const long long height = (long long)glyphSize.height() * (cellSize + 1) + 1;
    return width * height <= maxGridPixels;
}

int floorDiv(int a, int b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

} // namespace

std::span<const int> gridZoomSteps()
{
    return zoomSteps;
}

bool isGridZoom(int zoom)
{
    return zoom == FitZoom || std::ranges::find(zoomSteps, zoom) != zoomSteps.end();
}

int nextGridZoom(int shownCellSize, int direction, QSize glyphSize)
{
    if (direction > 0) {
        const auto larger = std::ranges::upper_bound(zoomSteps, shownCellSize);
        return larger != zoomSteps.end() && fitsMemory(glyphSize, *larger) ? *larger
                                                                           : shownCellSize;
    }
    const auto smaller = std::ranges::lower_bound(zoomSteps, shownCellSize);
    return smaller != zoomSteps.begin() ? *std::prev(smaller) : shownCellSize;
}

int boundedGridZoom(int zoom, QSize glyphSize)
{
    if (zoom == FitZoom || fitsMemory(glyphSize, zoom))
        return zoom;
    const auto fitting = std::find_if(zoomSteps.rbegin(), zoomSteps.rend(), [&](int step) {
        return step < zoom && fitsMemory(glyphSize, step);
    });
    return fitting != zoomSteps.rend() ? *fitting : FitZoom;
}

TGridMetrics zoomedGridLayout(int cols, int rows, int cellSize)
{
    TGridMetrics grid;
    CalcGridLayout(cols * (cellSize + 1) + 1, rows * (cellSize + 1) + 1, cols, rows, 1,
                   gmSquareByHeight, grid);
    return grid;
}

int zoomedCoordinate(int pixel, int oldPitch, int newPitch)
{
    const int line = floorDiv(pixel, oldPitch);
    const int inside = pixel - line * oldPitch;
    // Pixel 0 of a pitch is the line; a cell keeps to its inside pixels.
    const int scaled = inside == 0 ? 0 : std::clamp(inside * newPitch / oldPitch, 1, newPitch - 1);
    return line * newPitch + scaled;
}
