#include "ScrolledImage.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

namespace {

// Inside the view when the image fits, else covering it.
int boundedOffset(int offset, int viewSide, int imageSide)
{
    const int spare = viewSide - imageSide;
    return std::clamp(offset, std::min(0, spare), std::max(0, spare));
}

void showBar(QScrollBar *bar, bool shown, const QRect &geometry, int page, int range, int value)
{
    const QSignalBlocker quiet(bar);
    bar->setVisible(shown);
    if (!shown)
        return;
    bar->setGeometry(geometry);
    bar->setRange(0, range);
    bar->setPageStep(page);
    bar->setValue(value);
    bar->raise();
}

} // namespace

TScrolledImage::TScrolledImage(QWidget *area, QWidget *image)
    : QObject(area), FArea(area), FImage(image), FHorizontal(new QScrollBar(Qt::Horizontal, area)),
      FVertical(new QScrollBar(Qt::Vertical, area)), FCorner(new QWidget(area))
{
    FHorizontal->hide();
    FVertical->hide();
    FCorner->hide();
    FCorner->setAutoFillBackground(true);
    connect(FHorizontal, &QScrollBar::valueChanged, this, &TScrolledImage::barMoved);
    connect(FVertical, &QScrollBar::valueChanged, this, &TScrolledImage::barMoved);
}

QRect TScrolledImage::view() const
{
    return QRect(0, 0, FArea->width() - (FVertical->isHidden() ? 0 : FVertical->width()),
                 FArea->height() - (FHorizontal->isHidden() ? 0 : FHorizontal->height()));
}

// A bar along one side takes room from the other, which may need its own
// bar then.
QSize TScrolledImage::viewSize(const QSize &imageSize) const
{
    const int extent = FArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FArea);
    const QSize area = FArea->size();
    bool wide = imageSize.width() > area.width();
    bool tall = imageSize.height() > area.height();
    wide = wide || (tall && imageSize.width() > area.width() - extent);
    tall = tall || (wide && imageSize.height() > area.height() - extent);
    return QSize(area.width() - (tall ? extent : 0), area.height() - (wide ? extent : 0));
}

void TScrolledImage::place(const QSize &size, QPoint imagePoint, QPoint areaPoint)
{
    const QSize view = viewSize(size);
    const QPoint offset(
        boundedOffset(areaPoint.x() - imagePoint.x(), view.width(), size.width()),
        boundedOffset(areaPoint.y() - imagePoint.y(), view.height(), size.height()));
    const int extent = FArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FArea);
    showBar(FHorizontal, size.width() > view.width(), QRect(0, view.height(), view.width(), extent),
            view.width(), size.width() - view.width(), -offset.x());
    showBar(FVertical, size.height() > view.height(), QRect(view.width(), 0, extent, view.height()),
            view.height(), size.height() - view.height(), -offset.y());
    FCorner->setVisible(!FHorizontal->isHidden() && !FVertical->isHidden());
    FCorner->setGeometry(QRect(view.width(), view.height(), extent, extent));
    FCorner->raise();
    FImage->setGeometry(QRect(offset, size));
}

void TScrolledImage::placeCentred(const QSize &size)
{
    const QSize view = viewSize(size);
    place(size, QPoint(size.width() / 2, size.height() / 2),
          QPoint(view.width() / 2, view.height() / 2));
}

void TScrolledImage::hideBars()
{
    FHorizontal->hide();
    FVertical->hide();
    FCorner->hide();
}

void TScrolledImage::scrollBy(QPoint delta)
{
    if (!FHorizontal->isHidden())
        FHorizontal->setValue(FHorizontal->value() + delta.x());
    if (!FVertical->isHidden())
        FVertical->setValue(FVertical->value() + delta.y());
}

// A sideways turn, or any turn with no vertical bar, goes to the
// horizontal bar.
void TScrolledImage::wheel(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    const bool sideways = std::abs(angle.x()) > std::abs(angle.y()) || FVertical->isHidden();
    QScrollBar *bar = sideways ? FHorizontal : FVertical;
    if (!bar->isHidden())
        QCoreApplication::sendEvent(bar, event);
}

void TScrolledImage::setSingleStep(int pixels)
{
    FHorizontal->setSingleStep(pixels);
    FVertical->setSingleStep(pixels);
}

void TScrolledImage::barMoved()
{
    FImage->move(FHorizontal->isHidden() ? FImage->x() : -FHorizontal->value(),
                 FVertical->isHidden() ? FImage->y() : -FVertical->value());
}
