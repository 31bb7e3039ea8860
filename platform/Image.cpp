#include "Image.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    // Moves are reported with no button held too, as the platform does.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::setCanvasSize(const QSize &size, const QColor &fill)
{
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(fill);
    if (!FCanvas.isNull()) {
        QPainter painter(&canvas);
        painter.drawImage(0, 0, FCanvas);
    }
    FCanvas = canvas;
}

void TImage::paintEvent(QPaintEvent *event)
{
    // The parts of a stroke are painted one by one rather than their
    // bounding box, which for a diagonal is the whole canvas.
    QPainter painter(this);
    for (const QRect &part : event->region()) {
        const QRect fromCanvas = part & FCanvas.rect();
        if (fromCanvas != part)
            painter.fillRect(part, palette().window());
        painter.drawImage(fromCanvas.topLeft(), FCanvas, fromCanvas);
    }
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mouseDown(event->button(), p.x(), p.y());
}

void TImage::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mouseMove(p.x(), p.y());
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mouseUp(event->button(), p.x(), p.y());
}
