#pragma once

#include "EditorGrid.h"

#include <QColor>
#include <QRect>

class QImage;

// The baseline and the current glyph's advance drawn over the editing grid,
// and which of them the pointer grabs. Both lie on grid lines: the baseline
// under its row (horizontal line Row + 1), the advance on vertical line
// Origin + advance.
enum class TMetricLine { None, Baseline, Advance };

struct TMetricLinePlaces {
    int BaselineLine = 0; // horizontal grid line, 1..Rows
    int AdvanceLine = 0;  // vertical grid line; beyond Cols it is not drawn
};

// Colours apart from any dot or grid line the preferences are likely to give.
inline const QColor BaselineColour{220, 40, 40};
inline const QColor AdvanceColour{0, 140, 255};

// Only the parts of the lines inside `within` are drawn: a stroke redraws
// them over one cell, and most cells touch neither line.
void drawMetricLines(QImage &canvas, const TGridMetrics &grid, const TMetricLinePlaces &places,
                     const QRect &within);
// The line within reach of the point (x, y), the nearer one when both are.
TMetricLine metricLineAt(const TGridMetrics &grid, const TMetricLinePlaces &places, int x, int y);
// The grid line nearest to the point: a horizontal one 1..Rows for the
// baseline, a vertical one 0..Cols for the advance.
int nearestBaselineLine(const TGridMetrics &grid, int y);
int nearestAdvanceLine(const TGridMetrics &grid, int x);
