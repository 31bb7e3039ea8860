#include "MetricLines.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

int linePosition(int line, int cellSize, int lineWidth)
{
    return line * (cellSize + lineWidth);
}

// Lines are grabbed a little beside them: a one-pixel line is hard to hit.
int reach(const TGridMetrics &grid)
{
    return std::max(3, grid.LineWidth + 2);
}

int nearestLine(int position, int cellSize, int lineWidth, int first, int last)
{
    const int pitch = cellSize + lineWidth;
    if (pitch <= 0)
        return first;
    const int line = (position - lineWidth / 2 + pitch / 2) / pitch;
    return std::clamp(line, first, last);
}

} // namespace

// A line is the grid line itself and, where cells are large enough, the
// last pixel of the cells above or left of it, so it stays visible on a
// grid of thin lines; a cell's top left pixel, which tells its dot, is
// never covered.
void drawMetricLines(QImage &canvas, const TGridMetrics &grid, const TMetricLinePlaces &places,
                     const QRect &within)
{
    if (grid.CellWidth < 1 || grid.CellHeight < 1)
        return;
    const int lineWidth = std::max(1, grid.LineWidth);
    const int widenX = grid.CellWidth >= 4 ? 1 : 0;
    const int widenY = grid.CellHeight >= 4 ? 1 : 0;
    QRect lines[2];
    if (places.BaselineLine >= 1 && places.BaselineLine <= grid.Rows) {
        const int y = linePosition(places.BaselineLine, grid.CellHeight, grid.LineWidth);
        lines[0] = QRect(0, y - widenY, grid.TotalWidth, lineWidth + widenY) & within;
    }
    if (places.AdvanceLine >= 0 && places.AdvanceLine <= grid.Cols) {
        const int x = linePosition(places.AdvanceLine, grid.CellWidth, grid.LineWidth);
        lines[1] = QRect(x - widenX, 0, lineWidth + widenX, grid.TotalHeight) & within;
    }
    if (lines[0].isEmpty() && lines[1].isEmpty())
        return;
    QPainter painter(&canvas);
    painter.fillRect(lines[0], BaselineColour);
    painter.fillRect(lines[1], AdvanceColour);
}

TMetricLine metricLineAt(const TGridMetrics &grid, const TMetricLinePlaces &places, int x, int y)
{
    if (x < 0 || y < 0 || x >= grid.TotalWidth || y >= grid.TotalHeight)
        return TMetricLine::None;
    const int centre = grid.LineWidth / 2;
    const int toBaseline =
        std::abs(y - linePosition(places.BaselineLine, grid.CellHeight, grid.LineWidth) - centre);
    const int toAdvance =
        places.AdvanceLine <= grid.Cols
            ? std::abs(x - linePosition(places.AdvanceLine, grid.CellWidth, grid.LineWidth) -
                       centre)
            : reach(grid) + 1;
    if (toBaseline > reach(grid) && toAdvance > reach(grid))
        return TMetricLine::None;
    return toBaseline <= toAdvance ? TMetricLine::Baseline : TMetricLine::Advance;
}

int nearestBaselineLine(const TGridMetrics &grid, int y)
{
    return nearestLine(y, grid.CellHeight, grid.LineWidth, 1, grid.Rows);
}

int nearestAdvanceLine(const TGridMetrics &grid, int x)
{
    return nearestLine(x, grid.CellWidth, grid.LineWidth, 0, grid.Cols);
}
