#pragma once

#include <QWidget>

// The frame around the grid cell the keyboard works on. It lies over the
// grid image and lets the mouse through to it.
class TCellCursor : public QWidget {
public:
    explicit TCellCursor(QWidget *grid);
    // Frames cell, given as its inside on the grid image.
    void frame(const QRect &cell);

protected:
    void paintEvent(QPaintEvent *event) override;
};
