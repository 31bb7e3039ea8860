#include "DrawTool.h"

#include "CellLine.h"

#include <QRect>
#include <algorithm>
#include <utility>

namespace {

// The border of the rectangle spanned by two corners; a rectangle one
// cell high or wide is its single line of cells.
std::vector<QPoint> rectangleOutline(const QRect &r)
{
    std::vector<QPoint> cells;
    for (int x = r.left(); x <= r.right(); ++x) {
        cells.emplace_back(x, r.top());
        if (r.bottom() != r.top())
            cells.emplace_back(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        cells.emplace_back(r.left(), y);
        if (r.right() != r.left())
            cells.emplace_back(r.right(), y);
    }
    return cells;
}

std::vector<QPoint> rectangleBlock(const QRect &r)
{
    std::vector<QPoint> cells;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            cells.emplace_back(x, y);
    return cells;
}

} // namespace

const std::array<TDrawToolInfo, 4> &drawTools()
{
    static const std::array<TDrawToolInfo, 4> tools{{
        {TDrawTool::Pencil, QStringLiteral("Pencil"), QStringLiteral("Pe&ncil")},
        {TDrawTool::Line, QStringLiteral("Line"), QStringLiteral("&Line")},
        {TDrawTool::Rectangle, QStringLiteral("Rectangle"), QStringLiteral("Rec&tangle")},
        {TDrawTool::FilledRectangle, QStringLiteral("Filled Rectangle"),
         QStringLiteral("&Filled Rectangle")},
    }};
    return tools;
}

const QString &drawToolCaption(TDrawTool tool)
{
    return drawTools()[std::size_t(tool)].Caption;
}

std::vector<QPoint> shapeCells(TDrawTool tool, QPoint from, QPoint to)
{
    const QRect spanned(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                        QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    switch (tool) {
    case TDrawTool::Rectangle:
        return rectangleOutline(spanned);
    case TDrawTool::FilledRectangle:
        return rectangleBlock(spanned);
    default:
        // Drawn from its upper end, a line is the same whichever way it
        // was dragged.
        if (std::pair(to.y(), to.x()) < std::pair(from.y(), from.x()))
            std::swap(from, to);
        return cellLine(from, to);
    }
}
