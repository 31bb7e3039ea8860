#include "GridEditor.h"

#include "Application.h"
#include "CellCursor.h"
#include "DotClipboard.h"
#include "DrawTool.h"
#include "FontDocument.h"
#include "FontMetricsEdits.h"
#include "GridZoom.h"
#include "Image.h"
#include "ScrolledImage.h"
#include "SelectTool.h"

#include <QClipboard>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <new>
#include <utility>

namespace {

constexpr int frameStepMilliseconds = 150;
// The angle of one notch of a common wheel, in eighths of a degree.
constexpr int wheelNotch = 120;

QSize screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

} // namespace

TGridEditor::TGridEditor(TFontDocument *document, const TEditorSettings &settings, QWidget *parent)
    : QObject(parent), FDocument(document), FSettings(settings)
{
    FWorkArea = new QWidget(parent);
    // Keeps every cell of the largest font the dialog offers (50 x 50) at
    // least one pixel wide.
    FWorkArea->setMinimumSize(101, 105);
    FWorkArea->installEventFilter(this);

    FImage = new TImage(FWorkArea);
    FImage->setContextMenuPolicy(Qt::CustomContextMenu);
    FImage->setFocusPolicy(Qt::StrongFocus);
    FImage->installEventFilter(this);
    // The image's canvas is as large as the screen, so any grid fits on it.
    FImage->setGeometry(QRect(QPoint(0, 0), screenSize()));
    FImage->setCanvasSize(screenSize(), FWorkArea->palette().color(QPalette::Button));
    clearImage();
    FCellCursor = new TCellCursor(FImage);
    FScroller = new TScrolledImage(FWorkArea, FImage);

    for (const TDrawToolInfo &info : drawTools())
        FTools.push_back(info.Make());
    FFrameTimer = new QTimer(this);
    FFrameTimer->setInterval(frameStepMilliseconds);
    connect(FFrameTimer, &QTimer::timeout, this, [this] {
        FFramePhase = (FFramePhase + 1) % (2 * previewFrameDash);
        redraw();
    });
    // Paste follows what the clipboard holds.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &TGridEditor::stateChanged);

    connect(FImage, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        endDrag();
        emit contextMenuRequested(FImage->mapToGlobal(pos));
    });
    connect(FImage, &TImage::mouseDown, this, &TGridEditor::mouseDown);
    connect(FImage, &TImage::mouseMove, this, &TGridEditor::mouseMove);
    connect(FImage, &TImage::mouseUp, this, &TGridEditor::mouseUp);
    connect(FDocument, &TFontDocument::fontReplaced, this, &TGridEditor::fontReplaced);
    connect(FDocument, &TFontDocument::glyphChanged, this, &TGridEditor::glyphChanged);
    connect(FDocument, &TFontDocument::metricsChanged, this, &TGridEditor::redraw);
    connect(FDocument, &TFontDocument::currentCharChanged, this, [this] {
        // A drag never carries over to another glyph.
        endDrag();
        redraw();
    });
}

TGridEditor::~TGridEditor() = default;

const QWidget *TGridEditor::cellCursor() const
{
    return FCellCursor;
}

bool TGridEditor::fontLoaded() const
{
    return FDocument->FontLoaded();
}

int TGridEditor::code() const
{
    return FDocument->currentChar();
}

// The work area changes size with the window and whenever a bar is docked
// elsewhere, shown or hidden.
bool TGridEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FWorkArea && event->type() == QEvent::Resize)
        layOut();
    // Turns of the wheel over the grid come here too, as the image leaves
    // them to the area.
    if (watched == FWorkArea && event->type() == QEvent::Wheel)
        return workAreaWheel(static_cast<QWheelEvent *>(event));
    if (watched != FImage)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        placeCellCursor();
        return false;
    case QEvent::Leave:
        FPointerCell = QPoint();
        emit pointerCellChanged(QPoint());
        return false;
    case QEvent::KeyPress:
        return gridKey(static_cast<QKeyEvent *>(event)->key());
    default:
        return false;
    }
}

void TGridEditor::clearImage()
{
    FImage->Canvas().fill(FWorkArea->palette().color(QPalette::Button));
    FImage->update();
}

// A zoomed grid keeps its top-left where it was, as far as the view lets it.
void TGridEditor::layOut()
{
    layOutAt(TGridAnchor{QPoint(0, 0), 1, FImage->pos()});
}

void TGridEditor::layOutAt(const std::optional<TGridAnchor> &anchor)
{
    if (!fontLoaded())
        return;
    FImage->hide();
    FImage->setGeometry(QRect(QPoint(0, 0), screenSize()));
    clearImage();
    placeGrid(anchor);
    SetGridColors(FGrid, FSettings.EditorFontOnColor, FSettings.EditorFontOffColor,
                  FSettings.EditorGridColor);
    DrawEmptyGrid(FImage->Canvas(), FGrid);
    DrawGlyph(FImage->Canvas(), FGrid, FDocument->glyph(code()));
    DrawGridLines(FImage->Canvas(), FGrid);
    drawPreview();
    drawMetricLines(FImage->Canvas().rect());
    FImage->show();
    FImage->repaint();
}

// Fit fills the area's height and centres the grid, with no scroll bars;
// a cell size of the zoom scrolls the grid where it is larger than the area.
void TGridEditor::placeGrid(const std::optional<TGridAnchor> &anchor)
{
    const int areaWidth = FWorkArea->width();
    const int areaHeight = FWorkArea->height();
    const int cols = FDocument->FontWidth();
    const int rows = FDocument->FontHeight();
    const int zoom = boundedGridZoom(FZoom, QSize(cols, rows));
    if (zoom == FitZoom)
        CalcGridLayout(areaWidth, areaHeight - 4, cols, rows, 1, gmSquareByHeight, FGrid);
    else
        FGrid = zoomedGridLayout(cols, rows, zoom);
    const QSize gridSize(qMax(0, FGrid.TotalWidth), qMax(0, FGrid.TotalHeight));
    // A grid larger than the screen still gets drawn whole; a smaller one
    // gives the memory of a larger zoom back.
    const QSize canvasSize = gridSize.expandedTo(screenSize());
    if (FImage->Canvas().size() != canvasSize)
        FImage->setCanvasSize(canvasSize, FWorkArea->palette().color(QPalette::Button));
    if (zoom == FitZoom) {
        FScroller->hideBars();
        FImage->setGeometry((areaWidth - 4) / 2 + 2 - FGrid.TotalWidth / 2,
                            (areaHeight - 4) / 2 + 2 - FGrid.TotalHeight / 2, gridSize.width(),
                            gridSize.height());
    } else if (anchor) {
        const int pitch = zoom + FGrid.LineWidth;
        FScroller->place(gridSize,
                         QPoint(zoomedCoordinate(anchor->Pixel.x(), anchor->Pitch, pitch),
                                zoomedCoordinate(anchor->Pixel.y(), anchor->Pitch, pitch)),
                         anchor->At);
    } else {
        FScroller->placeCentred(gridSize);
    }
    FScroller->setSingleStep(FGrid.CellWidth + FGrid.LineWidth);
    placeCellCursor();
}

TGridEditor::TGridAnchor TGridEditor::anchorAt(QPoint at) const
{
    return {at - FImage->pos(), FGrid.CellWidth + FGrid.LineWidth, at};
}

void TGridEditor::setZoom(int zoom)
{
    zoomAround(zoom, FScroller->view().center());
}

void TGridEditor::zoomAround(int zoom, QPoint at)
{
    if (!isGridZoom(zoom) || zoom == FZoom)
        return;
    const TGridAnchor anchor = anchorAt(at);
    FZoom = zoom;
    layOutAt(anchor);
    emit zoomChanged(FZoom);
    emit stateChanged();
}

void TGridEditor::zoomBy(int direction)
{
    if (!fontLoaded())
        return;
    const QPoint pointer = FWorkArea->mapFromGlobal(QCursor::pos());
    const bool overGrid =
        FScroller->view().contains(pointer) && FImage->geometry().contains(pointer);
    zoomAround(nextGridZoom(FGrid.CellWidth, direction,
                            QSize(FDocument->FontWidth(), FDocument->FontHeight())),
               overGrid ? pointer : FScroller->view().center());
}

// With Ctrl the wheel zooms around the pointer, else it scrolls.
bool TGridEditor::workAreaWheel(QWheelEvent *event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        FScroller->wheel(event);
        return true;
    }
    FWheelAngle += event->angleDelta().y();
    const int steps = FWheelAngle / wheelNotch;
    FWheelAngle -= steps * wheelNotch;
    const QSize glyphSize(FDocument->FontWidth(), FDocument->FontHeight());
    for (int step = 0; fontLoaded() && step < std::abs(steps); ++step)
        zoomAround(nextGridZoom(FGrid.CellWidth, steps, glyphSize), event->position().toPoint());
    return true;
}

// Layers drawn over the glyph (a tool's preview, guide lines) are drawn
// after it, in this order.
void TGridEditor::redraw()
{
    if (!fontLoaded())
        return;
    SetGridColors(FGrid, FSettings.EditorFontOnColor, FSettings.EditorFontOffColor,
                  FSettings.EditorGridColor);
    DrawGlyph(FImage->Canvas(), FGrid, FDocument->glyph(code()));
    // The metric lines may have moved off the grid lines they covered.
    DrawGridLines(FImage->Canvas(), FGrid);
    drawPreview();
    drawMetricLines(FImage->Canvas().rect());
    FImage->repaint();
}

void TGridEditor::drawPreview()
{
    const TToolPreview preview = tool().preview();
    drawToolPreview(FImage->Canvas(), FGrid, preview, FFramePhase);
    if (preview.Frame.isNull())
        FFrameTimer->stop();
    else if (!FFrameTimer->isActive())
        FFrameTimer->start();
}

TMetricLinePlaces TGridEditor::metricLinePlaces() const
{
    const TFont &font = FDocument->font();
    TMetricLinePlaces places{font.baselineRow() + 1, font.Metrics.Origin + font.advance(code())};
    if (FMetricDrag == TMetricLine::Baseline)
        places.BaselineLine = FMetricDragLine;
    else if (FMetricDrag == TMetricLine::Advance)
        places.AdvanceLine = FMetricDragLine;
    return places;
}

// A line at the cell's own edge (the bottom row's baseline, the full
// width's advance) is the grid's border already: it is drawn in its colour
// only while dragged, so a font of dots alone looks as it always did. It
// can still be grabbed there.
void TGridEditor::drawMetricLines(const QRect &within)
{
    TMetricLinePlaces places = metricLinePlaces();
    if (FMetricDrag != TMetricLine::Baseline && places.BaselineLine == FDocument->FontHeight())
        places.BaselineLine = 0;
    if (FMetricDrag != TMetricLine::Advance && places.AdvanceLine == FDocument->FontWidth())
        places.AdvanceLine = FGrid.Cols + 1;
    ::drawMetricLines(FImage->Canvas(), FGrid, places, within);
}

void TGridEditor::fontReplaced()
{
    endDrag();
    FCopy.reset();
    for (const std::unique_ptr<TGridTool> &each : FTools)
        if (auto *select = dynamic_cast<TSelectTool *>(each.get()))
            select->reset();
    if (fontLoaded()) {
        layOutAt(std::nullopt);
    } else if (FShowsGlyph) {
        // The blank image of the start stays; a removed font's grid goes.
        FImage->hide();
        FCellCursor->hide();
    }
    FShowsGlyph = fontLoaded();
    emit stateChanged();
}

// A stroke paints its own cells; every other change redraws the glyph.
void TGridEditor::glyphChanged(int changed)
{
    if (changed == code() && !FDocument->inStroke())
        redraw();
}

bool TGridEditor::cellAt(int x, int y, QPoint &cell) const
{
    TGridCell hit;
    if (!fontLoaded() || !GridHitTest(FImage->Canvas(), x, y, FGrid, hit) || hit.Col < 1 ||
        hit.Col > FDocument->FontWidth() || hit.Row < 1 || hit.Row > FDocument->FontHeight())
        return false;
    cell = QPoint(hit.Col, hit.Row);
    return true;
}

bool TGridEditor::isLit(QPoint cell) const
{
    const QRect rect = GridCellRect(cell.x(), cell.y(), FGrid);
    return fromQRgb(FImage->Canvas().pixel(rect.topLeft())) == FGrid.OnColor;
}

// Only the one cell is painted; the rest of the grid stays.
void TGridEditor::strokeDot(QPoint cell, std::uint8_t value)
{
    const TColor colour = value == GlyphPixelOn ? FGrid.OnColor : FGrid.OffColor;
    DrawGridCell(FImage->Canvas(), {cell.x(), cell.y(), colour}, FGrid, colour);
    const QRect cellRect = GridCellRect(cell.x(), cell.y(), FGrid);
    // The cell may have held the widened part of a line.
    drawMetricLines(cellRect);
    FDocument->setStrokeDot(cell.x(), cell.y(), value);
    // Shown with the next paint: the cells a fast stroke passes are painted
    // together instead of one synchronous paint of the window each.
    FImage->update(cellRect);
}

void TGridEditor::mouseDown(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton) {
        // Its popup or its own release may swallow the left button's.
        endDrag();
        FPanning = button == Qt::MiddleButton;
        FPanFrom = FImage->mapTo(FWorkArea, QPoint(x, y));
        return;
    }
    // The second press of a double click goes on with the drag.
    if (tool().isActive() || FMetricDrag != TMetricLine::None)
        return;
    if (fontLoaded()) {
        FMetricDrag = metricLineAt(FGrid, metricLinePlaces(), x, y);
        if (FMetricDrag != TMetricLine::None) {
            dragMetricLine(x, y);
            return;
        }
    }
    FButtonDown = true;
    QPoint cell;
    if (!cellAt(x, y, cell))
        return;
    FPressValue = isLit(cell) ? GlyphPixelOff : GlyphPixelOn;
    FCursorCell = cell;
    placeCellCursor();
    tool().press(*this, cell, FPressValue);
}

void TGridEditor::mouseMove(int x, int y)
{
    showPointerCell(x, y);
    // The image moves under the pointer: the area's points stay put.
    if (FPanning) {
        const QPoint at = FImage->mapTo(FWorkArea, QPoint(x, y));
        FScroller->scrollBy(FPanFrom - at);
        FPanFrom = at;
        return;
    }
    if (FMetricDrag != TMetricLine::None) {
        dragMetricLine(x, y);
        return;
    }
    if (!FButtonDown)
        showPointerShape(x, y);
    QPoint cell;
    if (!FButtonDown || !cellAt(x, y, cell))
        return;
    // A press on a grid line starts the drag at the first cell entered.
    if (!tool().isActive())
        tool().press(*this, cell, FPressValue);
    else
        tool().move(*this, cell);
}

void TGridEditor::mouseUp()
{
    if (std::exchange(FPanning, false))
        return;
    if (FMetricDrag != TMetricLine::None) {
        endMetricDrag(true);
        return;
    }
    FButtonDown = false;
    tool().release(*this);
}

void TGridEditor::endDrag()
{
    endMetricDrag(false);
    FButtonDown = false;
    FPanning = false;
    tool().cancel(*this);
}

void TGridEditor::dragMetricLine(int x, int y)
{
    FMetricDragLine = FMetricDrag == TMetricLine::Baseline ? nearestBaselineLine(FGrid, y)
                                                           : nearestAdvanceLine(FGrid, x);
    redraw();
}

// A drag is one step when it leaves the line elsewhere; a drag broken off
// changes nothing.
void TGridEditor::endMetricDrag(bool keep)
{
    const TMetricLine dragged = std::exchange(FMetricDrag, TMetricLine::None);
    if (dragged == TMetricLine::None)
        return;
    const TFont &font = FDocument->font();
    if (keep && dragged == TMetricLine::Baseline)
        FDocument->setMetrics(QStringLiteral("Baseline"), withBaseline(font, FMetricDragLine - 1));
    else if (keep)
        FDocument->setMetrics(QStringLiteral("Width"),
                              withAdvance(font, code(), FMetricDragLine - font.Metrics.Origin));
    redraw();
}

// The pointer tells which way a line under it can be dragged.
void TGridEditor::showPointerShape(int x, int y)
{
    const TMetricLine line =
        fontLoaded() ? metricLineAt(FGrid, metricLinePlaces(), x, y) : TMetricLine::None;
    if (line == TMetricLine::Baseline)
        FImage->setCursor(Qt::SplitVCursor);
    else if (line == TMetricLine::Advance)
        FImage->setCursor(Qt::SplitHCursor);
    else
        FImage->unsetCursor();
}

void TGridEditor::changeAdvance(int delta)
{
    if (!fontLoaded() || FMetricDrag != TMetricLine::None)
        return;
    const TFont &font = FDocument->font();
    FDocument->setMetrics(QStringLiteral("Width"),
                          withAdvance(font, code(), font.advance(code()) + delta));
}

void TGridEditor::selectTool(const QString &caption)
{
    const std::vector<TDrawToolInfo> &tools = drawTools();
    for (std::size_t i = 0; i < tools.size(); ++i)
        if (tools[i].Caption == caption && i != FTool) {
            endDrag();
            // Floating dots are not lost with the tool.
            if (TSelectTool *select = selection()) {
                select->place(*this);
                select->reset();
            }
            FTool = i;
            emit stateChanged();
        }
}

const QString &TGridEditor::toolCaption() const
{
    return drawTools()[FTool].Caption;
}

bool TGridEditor::gridKey(int key)
{
    if (TSelectTool *select = selection(); select && fontLoaded() && select->key(*this, key))
        return true;
    switch (key) {
    case Qt::Key_Left:
        moveCellCursor(-1, 0);
        return true;
    case Qt::Key_Right:
        moveCellCursor(1, 0);
        return true;
    case Qt::Key_Up:
        moveCellCursor(0, -1);
        return true;
    case Qt::Key_Down:
        moveCellCursor(0, 1);
        return true;
    case Qt::Key_Space:
        switchCursorDot();
        return true;
    case Qt::Key_BracketLeft:
        changeAdvance(-1);
        return true;
    case Qt::Key_BracketRight:
        changeAdvance(1);
        return true;
    default:
        return false;
    }
}

void TGridEditor::moveCellCursor(int dx, int dy)
{
    if (!fontLoaded())
        return;
    FCursorCell = QPoint(qBound(1, FCursorCell.x() + dx, FDocument->FontWidth()),
                         qBound(1, FCursorCell.y() + dy, FDocument->FontHeight()));
    placeCellCursor();
}

void TGridEditor::switchCursorDot()
{
    if (!fontLoaded() || FButtonDown)
        return;
    const int width = FDocument->FontWidth();
    const QPoint cell = FCursorCell;
    FDocument->editGlyph(code(), QStringLiteral("Switch Dot"), [&](std::uint8_t *glyph) {
        std::uint8_t &dot = glyph[std::size_t(cell.y() - 1) * width + std::size_t(cell.x() - 1)];
        dot = dot == GlyphPixelOn ? GlyphPixelOff : GlyphPixelOn;
    });
}

// The cursor shows while the grid of a font has the focus; a smaller font
// brings it back inside.
void TGridEditor::placeCellCursor()
{
    if (!fontLoaded()) {
        FCellCursor->hide();
        return;
    }
    FCursorCell = QPoint(qBound(1, FCursorCell.x(), FDocument->FontWidth()),
                         qBound(1, FCursorCell.y(), FDocument->FontHeight()));
    FCellCursor->frame(GridCellRect(FCursorCell.x(), FCursorCell.y(), FGrid));
    FCellCursor->setVisible(FImage->hasFocus());
}

void TGridEditor::showPointerCell(int x, int y)
{
    QPoint cell;
    if (fontLoaded() && x >= 0 && y >= 0 && x < FGrid.TotalWidth && y < FGrid.TotalHeight &&
        !cellAt(x, y, cell))
        return; // on a line between cells the last cell stays shown
    if (cell == FPointerCell)
        return;
    FPointerCell = cell;
    emit pointerCellChanged(cell);
}

TSelectTool *TGridEditor::selection() const
{
    return dynamic_cast<TSelectTool *>(FTools[FTool].get());
}

bool TGridEditor::hasSelection() const
{
    const TSelectTool *select = selection();
    return fontLoaded() && select && select->hasSelection();
}

void TGridEditor::applyToGlyph(const QString &stepName, void (*operation)(TGlyph, int, int))
{
    if (!fontLoaded())
        return;
    if (hasSelection()) {
        selection()->apply(*this, stepName, operation);
        return;
    }
    const int width = FDocument->FontWidth();
    const int height = FDocument->FontHeight();
    FDocument->editGlyph(code(), stepName,
                         [&](std::uint8_t *glyph) { operation(glyph, width, height); });
}

void TGridEditor::copy()
{
    if (!fontLoaded())
        return;
    const QSize glyphSize(FDocument->FontWidth(), FDocument->FontHeight());
    QGuiApplication::clipboard()->setMimeData(dotsMimeData(
        hasSelection()
            ? selection()->selectedDots(*this)
            : copyDots(FDocument->glyph(code()), glyphSize, QRect(QPoint(0, 0), glyphSize))));
    if (hasSelection())
        return;
    FCopy.reset();
    emit stateChanged();
    const std::size_t size =
        std::size_t(FDocument->FontWidth()) * std::size_t(FDocument->FontHeight());
    // The copy buffer keeps to the same memory bound as the glyph set.
    TGlyphBuffer buffer(size <= glyphSetMemoryLimit() ? new (std::nothrow) std::uint8_t[size]
                                                      : nullptr);
    if (!buffer) {
        showErrorMessage(QStringLiteral("Could not create copy buffer!"));
        return;
    }
    CopyGlyph(FDocument->glyph(code()), buffer.get(), FDocument->FontWidth(),
              FDocument->FontHeight());
    FCopy = std::move(buffer);
    emit stateChanged();
}

bool TGridEditor::hasCopy() const
{
    if (FCopy)
        return true;
    TDotBlock dots;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return selection() && data && dotsFromMimeData(*data, dots);
}

void TGridEditor::paste()
{
    if (!fontLoaded())
        return;
    if (TSelectTool *select = selection()) {
        TDotBlock dots;
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        if (!data || !dotsFromMimeData(*data, dots))
            return;
        select->paste(*this, dots, FPointerCell.isNull() ? QPoint() : FPointerCell - QPoint(1, 1));
        return;
    }
    if (!FCopy)
        return;
    const std::uint8_t *copied = FCopy.get();
    const int width = FDocument->FontWidth();
    const int height = FDocument->FontHeight();
    FDocument->editGlyph(code(), QStringLiteral("Paste"),
                         [&](std::uint8_t *glyph) { CopyGlyph(copied, glyph, width, height); });
}

void TGridEditor::cut()
{
    if (!hasSelection())
        return;
    copy();
    selection()->clear(*this, QStringLiteral("Cut"));
}

void TGridEditor::erase()
{
    if (hasSelection())
        selection()->clear(*this, QStringLiteral("Delete"));
}

void TGridEditor::selectAll()
{
    if (!fontLoaded())
        return;
    if (!selection())
        selectTool(QStringLiteral("Select"));
    selection()->selectAll(*this);
    emit stateChanged();
}

void TGridEditor::placePicture(const QImage &picture, bool scaled)
{
    if (!fontLoaded())
        return;
    const QRect area = hasSelection()
                           ? selection()->selection()
                           : QRect(0, 0, FDocument->FontWidth(), FDocument->FontHeight());
    // The dots cut (or padded) to the area.
    std::vector<std::uint8_t> inArea(std::size_t(area.width()) * std::size_t(area.height()),
                                     GlyphPixelOff);
    pasteDots({inArea.data(), area.width(), area.height()},
              dotsFromPicture(picture, scaled ? area.size() : QSize()), QPoint());
    const TDotBlock dots = copyDots(inArea.data(), area.size(), QRect(QPoint(), area.size()));
    const int width = FDocument->FontWidth(), height = FDocument->FontHeight();
    FDocument->editGlyph(code(), QStringLiteral("Picture"), [&](std::uint8_t *glyph) {
        pasteDots({glyph, width, height}, dots, area.topLeft());
    });
}
