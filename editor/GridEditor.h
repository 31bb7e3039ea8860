#pragma once

#include "EditorGrid.h"
#include "EditorSettings.h"
#include "GlyphSet.h"
#include "GridTool.h"
#include "MetricLines.h"

#include <QObject>
#include <QPoint>
#include <memory>
#include <optional>
#include <vector>

class QTimer;
class QWheelEvent;
class QWidget;
class TCellCursor;
class TSelectTool;
class TFontDocument;
class TImage;
class TScrolledImage;

// The editing grid: shows the document's current glyph enlarged in a work
// area and turns the mouse and the keyboard on it into edits through the
// chosen drawing tool. It keeps the copy buffer of Copy and Paste.
class TGridEditor : public QObject, private TToolHost {
    Q_OBJECT
public:
    TGridEditor(TFontDocument *document, const TEditorSettings &settings, QWidget *parent);
    ~TGridEditor() override;

    // The widget that holds the grid, and the grid's image inside it.
    QWidget *workArea() const { return FWorkArea; }
    TImage *image() const { return FImage; }
    const TGridMetrics &grid() const { return FGrid; }

    // Lays the grid out in the work area and draws it anew.
    void layOut();
    // Draws the current glyph again, in the colours of the settings.
    void redraw();

    // The zoom: FitZoom or a cell size of gridZoomSteps(). A new zoom keeps
    // the grid's pixel at the view's centre there.
    int zoom() const { return FZoom; }
    void setZoom(int zoom);
    // One step larger (direction > 0) or smaller, keeping the cell under
    // the pointer when it is over the grid, else the one at the centre.
    void zoomBy(int direction);

    // The pointer on the image, in image pixels.
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(int x, int y);
    void mouseUp();
    // Ends a drag: the button went up elsewhere, another was pressed, a
    // popup opened or the window lost the input.
    void endDrag();
    bool isButtonDown() const { return FButtonDown; }
    // What the last press drew; a press on a grid line draws it again.
    std::uint8_t pressValue() const { return FPressValue; }

    // Tools by their caption in drawTools().
    void selectTool(const QString &caption);
    const QString &toolCaption() const;

    // The keyboard: arrows move the cell cursor, Space switches its dot.
    void moveCellCursor(int dx, int dy);
    void switchCursorDot();
    QPoint cursorCell() const { return FCursorCell; }
    // The cell under the pointer; null when the pointer is off the grid.
    QPoint pointerCell() const { return FPointerCell; }
    const QWidget *cellCursor() const;

    // Applies a whole-glyph operation to the current glyph as one step, or
    // to the selection's dots when the Select tool has some.
    void applyToGlyph(const QString &stepName, void (*operation)(TGlyph, int, int));
    // Copy keeps the glyph (or the selected dots) and puts its dots on the
    // system clipboard too; Paste with the Select tool floats the
    // clipboard's dots (or the kept glyph) under the pointer or at the top
    // left, otherwise it replaces the glyph with the kept one.
    void copy();
    void paste();
    // Whether Paste has something to paste.
    bool hasCopy() const;
    // With a selection: its dots to the clipboard and unlit; unlit.
    void cut();
    void erase();
    void selectAll();
    bool hasSelection() const;
    // A picture's dots into the selection, or the whole glyph, as one step:
    // scaled to fit it, or one pixel a dot from its top-left.
    void placePicture(const QImage &picture, bool scaled);

    // The current glyph's advance moved by delta dots, as one step.
    void changeAdvance(int delta);

signals:
    // The tool or the copy buffer changed.
    void stateChanged();
    // The pointer is over cell (1-based), or left the grid (an invalid point).
    void pointerCellChanged(QPoint cell);
    void contextMenuRequested(const QPoint &globalPos);
    void zoomChanged(int zoom);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // TToolHost
    TFontDocument &document() override { return *FDocument; }
    int code() const override;
    bool isLit(QPoint cell) const override;
    void strokeDot(QPoint cell, std::uint8_t value) override;
    bool invertsEachCell() const override { return FSettings.MouseInvert; }
    void previewChanged() override { redraw(); }

    bool fontLoaded() const;
    bool cellAt(int x, int y, QPoint &cell) const;
    void clearImage();
    // Where a zoom puts the grid: the pixel Pixel of a grid whose cells
    // repeat every Pitch pixels at the work area's point At.
    struct TGridAnchor {
        QPoint Pixel;
        int Pitch = 1;
        QPoint At;
    };
    // The grid drawn anew at the zoom, around the anchor or, without one,
    // centred.
    void layOutAt(const std::optional<TGridAnchor> &anchor);
    void placeGrid(const std::optional<TGridAnchor> &anchor);
    // The grid's pixel at the work area's point at, for the grid shown.
    TGridAnchor anchorAt(QPoint at) const;
    void zoomAround(int zoom, QPoint at);
    bool workAreaWheel(QWheelEvent *event);
    void placeCellCursor();
    void drawPreview();
    // The baseline and the advance, where a drag holds them while it lasts.
    TMetricLinePlaces metricLinePlaces() const;
    void drawMetricLines(const QRect &within);
    void dragMetricLine(int x, int y);
    void endMetricDrag(bool keep);
    void showPointerShape(int x, int y);
    bool gridKey(int key);
    void showPointerCell(int x, int y);
    void fontReplaced();
    void glyphChanged(int code);
    TGridTool &tool() const { return *FTools[FTool]; }
    // The current tool when it is the Select tool.
    TSelectTool *selection() const;

    TFontDocument *FDocument;
    const TEditorSettings &FSettings;
    QWidget *FWorkArea;
    TImage *FImage;
    TCellCursor *FCellCursor;
    TScrolledImage *FScroller;
    TGridMetrics FGrid;
    int FZoom = 0;
    // Turns of the wheel short of a whole step, as fine wheels send them.
    int FWheelAngle = 0;
    // A middle-button drag moves the view; the point it last held.
    bool FPanning = false;
    QPoint FPanFrom;
    std::vector<std::unique_ptr<TGridTool>> FTools;
    std::size_t FTool = 0;
    bool FShowsGlyph = false;
    bool FButtonDown = false;
    std::uint8_t FPressValue = GlyphPixelOn;
    TMetricLine FMetricDrag = TMetricLine::None;
    // The grid line the dragged line is on.
    int FMetricDragLine = 0;
    QPoint FCursorCell{1, 1};
    TGlyphBuffer FCopy;
    // The cell under the pointer, null when it is off the grid.
    QPoint FPointerCell;
    // The selection's frame moves its dashes while it shows.
    QTimer *FFrameTimer;
    int FFramePhase = 0;
};
