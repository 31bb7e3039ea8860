#pragma once

#include "EditorGrid.h"

#include <QSize>
#include <span>

// The editing grid's zoom: Fit, the grid fitted to the work area as it has
// always been, or square cells of a chosen size in pixels.
constexpr int FitZoom = 0;

// The cell sizes offered beside Fit, smallest first.
std::span<const int> gridZoomSteps();
bool isGridZoom(int zoom);

// The next cell size up (direction > 0) or down from the cell size shown,
// for a glyph of the given dots; the shown size when there is none. A step
// whose grid would pass the grid's memory bound is never offered.
int nextGridZoom(int shownCellSize, int direction, QSize glyphSize);

// The zoom itself, or when its grid would pass the memory bound (a large
// glyph) the largest step below it that stays within, else Fit.
int boundedGridZoom(int zoom, QSize glyphSize);

// The layout of square cells of cellSize pixels and lines of one pixel.
TGridMetrics zoomedGridLayout(int cols, int rows, int cellSize);

// Where a pixel of a grid whose cells repeat every oldPitch pixels lies on
// one that repeats every newPitch: in the same cell (or on the same line),
// at about the same place inside it.
int zoomedCoordinate(int pixel, int oldPitch, int newPitch);
