#pragma once

#include "GraphicObjects.h"

#include <QPoint>
#include <QWidget>
#include <functional>

// A rectangle filled with its brush and outlined with its pen, as the
// desktop platform's shape control draws it by default.
class TShape : public QWidget {
public:
    // MousePos is in the shape's coordinates; setting Handled keeps the
    // context menu from showing.
    using TContextPopupEvent = std::function<void(QObject *Sender, QPoint MousePos, bool &Handled)>;

    explicit TShape(QWidget *parent = nullptr);

    TBrush *Brush() { return &FBrush; }
    TPen *Pen() { return &FPen; }

    TContextPopupEvent OnContextPopup;

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    TBrush FBrush;
    TPen FPen;
};
