#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QScrollBar;
class QWheelEvent;
class QWidget;

// An image in an area that may be too small for it: scroll bars along the
// area's edges then move it. Along a side the image fits it lies wholly
// inside the area; along one it does not it fills the area.
class TScrolledImage : public QObject {
    Q_OBJECT
public:
    TScrolledImage(QWidget *area, QWidget *image);

    // The part of the area the image shows in: the area less its bars.
    QRect view() const;
    // The image at its size with its point imagePoint at the area's point
    // areaPoint, as near as the rule above allows.
    void place(const QSize &size, QPoint imagePoint, QPoint areaPoint);
    // The image's centre at the centre of the view.
    void placeCentred(const QSize &size);
    // The image placed by its owner alone: no bars.
    void hideBars();

    // The shown part moved by delta pixels of the image.
    void scrollBy(QPoint delta);
    // A turn of the wheel moves the shown part as over a scroll bar.
    void wheel(QWheelEvent *event);
    // The pixels an arrow of a bar or a line of the wheel moves.
    void setSingleStep(int pixels);

private:
    QSize viewSize(const QSize &imageSize) const;
    void barMoved();

    QWidget *FArea;
    QWidget *FImage;
    QScrollBar *FHorizontal;
    QScrollBar *FVertical;
    // Covers the image in the corner between the two bars.
    QWidget *FCorner;
};
