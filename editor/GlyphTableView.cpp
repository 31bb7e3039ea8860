/*
 * Scrolls the glyph table and zooms it around a point. Wheel turns with Ctrl become steps in
 * wheelEvent, which go through zoomAround to the table's setDotSize; that emits zoomApplied and so
 * runs fitTable before it returns. zoomAround relies on this order, as the scroll bars need the
 * new table's range before they are set.
 */
#include "GlyphTableView.h"

#include "GlyphTable.h"
#include "GridZoom.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>

namespace {

// The angle of one notch of a common wheel, in eighths of a degree.
constexpr int wheelNotch = 120;

} // namespace

TGlyphTableView::TGlyphTableView(TGlyphTable *table, QWidget *parent)
    : QScrollArea(parent), FTable(table)
{
    setFrameShape(QFrame::NoFrame);
    setWidget(table);
    connect(table, &TGlyphTable::zoomApplied, this, &TGlyphTableView::fitTable);
}

QSize TGlyphTableView::sizeHint() const
{
    return FTable->sizeHint();
}

// At Fit the dock keeps the table's smallest size, as before the view.
QSize TGlyphTableView::minimumSizeHint() const
{
    return FTable->dotSize() == TGlyphTable::FitDots ? FTable->minimumSize()
                                                     : QScrollArea::minimumSizeHint();
}

void TGlyphTableView::fitTable()
{
    // A zoomed table has equal minimum and maximum sizes, so it keeps its own size; at Fit it
    // takes the viewport's, but no less than 193 pixels a side.
    FTable->resize(
        viewport()->size().expandedTo(FTable->minimumSize()).boundedTo(FTable->maximumSize()));
    updateGeometry();
}

void TGlyphTableView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitTable();
}

void TGlyphTableView::zoomAround(int dots, QPoint at)
{
    const QPoint tablePoint = at - FTable->pos();
    const QSize oldCell = FTable->cellRect(0).size() - QSize(1, 1);
    FTable->setDotSize(dots);
    const QSize newCell = FTable->cellRect(0).size() - QSize(1, 1);
    if (oldCell.isEmpty() || newCell.isEmpty())
        return;
    horizontalScrollBar()->setValue(
        zoomedCoordinate(tablePoint.x(), oldCell.width(), newCell.width()) - at.x());
    verticalScrollBar()->setValue(
        zoomedCoordinate(tablePoint.y(), oldCell.height(), newCell.height()) - at.y());
}

// With Ctrl the wheel zooms around the pointer, else it scrolls.
void TGlyphTableView::wheelEvent(QWheelEvent *event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    FWheelAngle += event->angleDelta().y();
    const int steps = FWheelAngle / wheelNotch;
    // The rest waits for later events: three turns of 50 make one step and leave 30.
    FWheelAngle -= steps * wheelNotch;
    for (int step = 0; step < std::abs(steps); ++step) {
        // The shown size is read again for each step, as the memory bound can hold it below the
        // one asked for.
        const int dots = FTable->shownDotSize() + (steps > 0 ? 1 : -1);
        if (dots < 1 || dots > TGlyphTable::MaxDotSize)
            return;
        zoomAround(dots, event->position().toPoint());
    }
}
