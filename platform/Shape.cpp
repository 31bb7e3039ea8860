#include "Shape.h"

#include <QContextMenuEvent>
#include <QPainter>

TShape::TShape(QWidget *parent) : QWidget(parent)
{
    FBrush.OnChange = [this] { update(); };
    FPen.OnChange = [this] { update(); };
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int penWidth = std::max(FPen.Width(), 1);
    painter.fillRect(rect(), toQColor(FPen.Color()));
    painter.fillRect(rect().adjusted(penWidth, penWidth, -penWidth, -penWidth), FBrush.toQBrush());
}

void TShape::contextMenuEvent(QContextMenuEvent *event)
{
    bool handled = false;
    if (OnContextPopup)
        OnContextPopup(this, event->pos(), handled);
    event->setAccepted(handled);
}
