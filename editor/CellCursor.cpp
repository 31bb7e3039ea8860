#include "CellCursor.h"

#include <QPainter>

namespace {

// The frame covers the grid lines around the cell and its outer pixel.
constexpr int FrameWidth = 2;

} // namespace

TCellCursor::TCellCursor(QWidget *grid) : QWidget(grid)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TCellCursor::frame(const QRect &cell)
{
    setGeometry(cell.adjusted(-FrameWidth + 1, -FrameWidth + 1, FrameWidth - 1, FrameWidth - 1));
}

// Black dashes on white show on any grid colours.
void TCellCursor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    for (int ring = 0; ring < FrameWidth; ++ring) {
        const QRect r = outer.adjusted(ring, ring, -ring - 1, -ring - 1);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(r);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(r);
    }
}
