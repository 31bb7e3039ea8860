#include "CellLine.h"

#include <algorithm>
#include <cstdlib>

std::vector<QPoint> cellLine(QPoint from, QPoint to)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    std::vector<QPoint> cells;
    cells.reserve(std::size_t(std::max(dx, -dy)) + 1);
    int error = dx + dy;
    QPoint at = from;
    for (;;) {
        cells.push_back(at);
        if (at == to)
            return cells;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
}
