#pragma once

#include <QImage>
#include <QWidget>

// An image control: shows the top-left part of its canvas, which may be
// larger than the control, and reports the mouse in canvas coordinates.
// The canvas is drawn on directly; repaint() shows it at once.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    QImage &Canvas() { return FCanvas; }
    const QImage &Canvas() const { return FCanvas; }
    // A canvas of the given size; the old picture is kept where it fits and
    // the rest is filled with the colour.
    void setCanvasSize(const QSize &size, const QColor &fill);

signals:
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage FCanvas;
};
