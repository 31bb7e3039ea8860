#pragma once

#include <QPoint>
#include <vector>

// The cells of a straight line from one cell to another, both included,
// each once, in order from the first (Bresenham's rule).
std::vector<QPoint> cellLine(QPoint from, QPoint to);
