#include "Main.h"

#include "CellCursor.h"
#include "Image.h"
#include "Preview.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

void TMainForm::createToolItems()
{
    auto *group = new QActionGroup(this);
    Edit1->addSeparator();
    Toolbar971->addSeparator();
    for (const TDrawToolInfo &info : drawTools()) {
        QAction *action = group->addAction(info.MenuText);
        action->setCheckable(true);
        action->setChecked(info.Tool == CurrentTool);
        connect(action, &QAction::triggered, this, [this, tool = info.Tool] { selectTool(tool); });
        Edit1->addAction(action);
        Toolbar971->addAction(action);
        ToolItems.append(action);
    }
}

void TMainForm::selectTool(TDrawTool tool)
{
    endStroke();
    CurrentTool = tool;
    for (std::size_t i = 0; i < drawTools().size(); ++i)
        ToolItems[qsizetype(i)]->setChecked(drawTools()[i].Tool == tool);
}

void TMainForm::createGlyphCommands()
{
    using Handler = void (TMainForm::*)();
    const auto command = [this](const QString &caption, Handler handler) {
        QAction *action = new QAction(caption, this);
        connect(action, &QAction::triggered, this, handler);
        EditPMenu->addAction(action);
        return action;
    };
    FlipHorizontal1 = command(QStringLiteral("Flip Horizontal"), &TMainForm::FlipHorizontal1Click);
    FlipVertical1 = command(QStringLiteral("Flip Vertical"), &TMainForm::FlipVertical1Click);
    Rotate1801 = command(QStringLiteral("Rotate 180\u00B0"), &TMainForm::Rotate1801Click);
    RotateLeft1 = command(QStringLiteral("Rotate 90\u00B0 Left"), &TMainForm::RotateLeft1Click);
    RotateRight1 = command(QStringLiteral("Rotate 90\u00B0 Right"), &TMainForm::RotateRight1Click);
    // The Edit menu offers them after Paste.
    QAction *beforeCommands = CharacterPreview1;
    for (QAction *action : {FlipHorizontal1, FlipVertical1, Rotate1801, RotateLeft1, RotateRight1})
        Edit1->insertAction(beforeCommands, action);
    Edit1->insertSeparator(beforeCommands);
    connect(Document, &TFontDocument::fontReplaced, this, &TMainForm::updateGlyphCommands);
    updateGlyphCommands();
}

// A quarter turn needs a square glyph.
void TMainForm::updateGlyphCommands()
{
    const bool square = Document->FontLoaded() && Document->FontWidth() == Document->FontHeight();
    RotateLeft1->setEnabled(square);
    RotateRight1->setEnabled(square);
}

void TMainForm::FlipHorizontal1Click()
{
    applyToGlyph(QStringLiteral("Flip Horizontal"), FlipGlyphHorizontal);
}
void TMainForm::FlipVertical1Click()
{
    applyToGlyph(QStringLiteral("Flip Vertical"), FlipGlyphVertical);
}
void TMainForm::Rotate1801Click()
{
    applyToGlyph(QStringLiteral("Rotate 180\u00B0"), RotateGlyph180);
}
void TMainForm::RotateLeft1Click()
{
    if (RotateLeft1->isEnabled())
        applyToGlyph(QStringLiteral("Rotate Left"), RotateGlyphLeft);
}
void TMainForm::RotateRight1Click()
{
    if (RotateRight1->isEnabled())
        applyToGlyph(QStringLiteral("Rotate Right"), RotateGlyphRight);
}

void TMainForm::createKeyboard()
{
    const auto key = [this](const QKeySequence &shortcut, void (TMainForm::*handler)()) {
        auto *action = new QAction(this);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    PrevChar1 = key(QKeySequence(Qt::Key_PageUp), &TMainForm::PrevCharBtnClick);
    NextChar1 = key(QKeySequence(Qt::Key_PageDown), &TMainForm::NextCharBtnClick);

    WorkImage->setFocusPolicy(Qt::StrongFocus);
    WorkImage->installEventFilter(this);
    CellCursor = new TCellCursor(WorkImage);
}

bool TMainForm::gridEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        placeCellCursor();
        return false;
    case QEvent::Leave:
        SBarPanels[2]->clear();
        return false;
    case QEvent::KeyPress:
        return gridKey(static_cast<QKeyEvent *>(event)->key());
    default:
        return false;
    }
}

bool TMainForm::gridKey(int key)
{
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
    default:
        return false;
    }
}

void TMainForm::moveCellCursor(int dx, int dy)
{
    if (!Document->FontLoaded())
        return;
    CursorCell = QPoint(qBound(1, CursorCell.x() + dx, Document->FontWidth()),
                        qBound(1, CursorCell.y() + dy, Document->FontHeight()));
    placeCellCursor();
}

void TMainForm::switchCursorDot()
{
    if (!Document->FontLoaded() || MouseIsDown)
        return;
    const int width = Document->FontWidth();
    const QPoint cell = CursorCell;
    Document->editGlyph(CurrentChar, QStringLiteral("Switch Dot"), [&](std::uint8_t *glyph) {
        std::uint8_t &dot = glyph[std::size_t(cell.y() - 1) * width + std::size_t(cell.x() - 1)];
        dot = dot == GlyphPixelOn ? GlyphPixelOff : GlyphPixelOn;
    });
}

// The cursor shows while the grid of a font has the focus; a smaller font
// brings it back inside.
void TMainForm::placeCellCursor()
{
    if (!Document->FontLoaded()) {
        CellCursor->hide();
        return;
    }
    CursorCell = QPoint(qBound(1, CursorCell.x(), Document->FontWidth()),
                        qBound(1, CursorCell.y(), Document->FontHeight()));
    CellCursor->frame(GridCellRect(CursorCell.x(), CursorCell.y(), Grid));
    CellCursor->setVisible(WorkImage->hasFocus());
}

void TMainForm::showPointerCell(int X, int Y)
{
    TGridCell cell;
    if (!Document->FontLoaded() || X < 0 || Y < 0 || X >= Grid.TotalWidth ||
        Y >= Grid.TotalHeight) {
        SBarPanels[2]->clear();
        return;
    }
    // On a line between cells the last cell stays shown.
    if (GridHitTest(WorkImage->Canvas(), X, Y, Grid, cell) && insideGlyph(cell))
        SBarPanels[2]->setText(QStringLiteral("%1, %2").arg(cell.Col - 1).arg(cell.Row - 1));
}

void TMainForm::beginShape(const TGridCell &Cell, std::uint8_t Value)
{
    StrokeValue = Value;
    ShapeFrom = ShapeTo = QPoint(Cell.Col, Cell.Row);
    showShape();
}

void TMainForm::dragShape(const TGridCell &Cell)
{
    const QPoint to(Cell.Col, Cell.Row);
    if (to == ShapeTo)
        return;
    ShapeTo = to;
    showShape();
}

// The glyph as it is, with the shape drawn over it.
void TMainForm::showShape()
{
    DrawGlyph(WorkImage->Canvas(), Grid, Document->glyph(CurrentChar));
    const TColor colour = StrokeValue == GlyphPixelOn ? Grid.OnColor : Grid.OffColor;
    for (const QPoint &cell : shapeCells(CurrentTool, ShapeFrom, ShapeTo))
        DrawGridCell(WorkImage->Canvas(), {cell.x(), cell.y(), colour}, Grid, colour);
    WorkImage->repaint();
}

void TMainForm::commitShape()
{
    if (!inShape())
        return;
    const std::vector<QPoint> cells = shapeCells(CurrentTool, ShapeFrom, ShapeTo);
    ShapeFrom = ShapeTo = QPoint(-1, -1);
    const int width = Document->FontWidth();
    const std::uint8_t value = StrokeValue;
    // The first cell always changes, so the step redraws the grid.
    Document->editGlyph(CurrentChar, drawToolCaption(CurrentTool), [&](std::uint8_t *glyph) {
        for (const QPoint &cell : cells)
            SetGlyphPixel(glyph, cell.x(), cell.y(), width, value);
    });
}

void TMainForm::cancelShape()
{
    if (!inShape())
        return;
    ShapeFrom = ShapeTo = QPoint(-1, -1);
    RefreshGlyph();
}
