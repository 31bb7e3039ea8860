#pragma once

#include <QScrollArea>

class TGlyphTable;

// The glyph table in a view that scrolls it when zoomed: Ctrl and the
// wheel change its dot size, keeping the cell under the pointer there. At
// Fit the table fills the view as it always did.
class TGlyphTableView : public QScrollArea {
    Q_OBJECT
public:
    explicit TGlyphTableView(TGlyphTable *table, QWidget *parent = nullptr);

    // The table at a dot size, with its point under the view's point at
    // kept there as far as the scroll bars reach.
    void zoomAround(int dots, QPoint at);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void fitTable();

    TGlyphTable *FTable;
    // Turns of the wheel short of a whole step.
    int FWheelAngle = 0;
};
