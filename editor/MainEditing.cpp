#include "Main.h"

#include "Application.h"
#include "CellLine.h"
#include "Image.h"
#include "Preview.h"

#include <QAction>
#include <new>

namespace {

// The pixels of cell (Col, Row) on the grid's canvas.
QRect cellRect(const TGridCell &Cell, const TGridMetrics &Grid)
{
    const int x1 = Cell.Col * Grid.LineWidth + (Cell.Col - 1) * Grid.CellWidth;
    const int y1 = Cell.Row * Grid.LineWidth + (Cell.Row - 1) * Grid.CellHeight;
    return QRect(x1, y1, Grid.CellWidth, Grid.CellHeight);
}

} // namespace

void TMainForm::WorkImageMouseDown(Qt::MouseButton Button, int X, int Y)
{
    if (Button != Qt::LeftButton) {
        // Another button during a stroke ends it: its popup or its own
        // release may swallow the left button's release.
        endStroke();
        return;
    }
    MouseIsDown = 1;
    TGridCell cell;
    if (!Document->FontLoaded() || !GridHitTest(WorkImage->Canvas(), X, Y, Grid, cell))
        return;
    if (!insideGlyph(cell))
        return;
    const std::uint8_t value = cell.Color == Grid.OnColor ? GlyphPixelOff : GlyphPixelOn;
    Document->beginStroke(CurrentChar);
    paintStrokeCell(cell, value);
    StrokeValue = value;
    LastCell = cell;
    LastMouseX = X;
    LastMouseY = Y;
    RefreshPreview(Document->glyph(CurrentChar));
}

void TMainForm::WorkImageMouseMove(int X, int Y)
{
    if (MouseIsDown != 1)
        return;
    if (X == LastMouseX && Y == LastMouseY)
        return;
    TGridCell cell;
    if (Document->FontLoaded() && GridHitTest(WorkImage->Canvas(), X, Y, Grid, cell) &&
        insideGlyph(cell) && (cell.Col != LastCell.Col || cell.Row != LastCell.Row)) {
        if (!Document->inStroke())
            Document->beginStroke(CurrentChar);
        // A fast drag skips cells between two pointer positions: every cell
        // on the straight line between them is entered.
        const TGridCell from = LastCell.Col >= 1 ? LastCell : cell;
        for (const QPoint &step : cellLine(QPoint(from.Col, from.Row), QPoint(cell.Col, cell.Row))) {
            if (LastCell.Col >= 1 && step == QPoint(from.Col, from.Row))
                continue;
            const TGridCell entered = cellAt(step.x(), step.y());
            std::uint8_t value = StrokeValue;
            if (Settings.MouseInvert)
                value = entered.Color == Grid.OnColor ? GlyphPixelOff : GlyphPixelOn;
            paintStrokeCell(entered, value);
        }
        LastCell = cell;
        RefreshPreview(Document->glyph(CurrentChar));
    }
    LastMouseX = X;
    LastMouseY = Y;
}

void TMainForm::WorkImageMouseUp(Qt::MouseButton, int, int) { endStroke(); }

void TMainForm::endStroke()
{
    MouseIsDown = 0;
    LastCell.Col = -1;
    LastCell.Row = -1;
    Document->endStroke(QStringLiteral("Draw"));
}

bool TMainForm::insideGlyph(const TGridCell &Cell) const
{
    return Cell.Col >= 1 && Cell.Col <= Document->FontWidth() && Cell.Row >= 1 &&
           Cell.Row <= Document->FontHeight();
}

TGridCell TMainForm::cellAt(int Col, int Row) const
{
    const QRect rect = cellRect({Col, Row, clBlack}, Grid);
    return {Col, Row, fromQRgb(WorkImage->Canvas().pixel(rect.topLeft()))};
}

// Only the one cell is painted and shown; the rest of the grid stays.
void TMainForm::paintStrokeCell(const TGridCell &Cell, std::uint8_t Value)
{
    DrawGridCell(WorkImage->Canvas(), Cell, Grid,
                 Value == GlyphPixelOn ? Grid.OnColor : Grid.OffColor);
    Document->setStrokeDot(Cell.Col, Cell.Row, Value);
    WorkImage->repaint(cellRect(Cell, Grid));
}

void TMainForm::applyToGlyph(const QString &StepName, void (*Operation)(TGlyph, int, int))
{
    if (!Document->FontLoaded())
        return;
    const int width = Document->FontWidth();
    const int height = Document->FontHeight();
    Document->editGlyph(CurrentChar, StepName,
                        [&](std::uint8_t *glyph) { Operation(glyph, width, height); });
}

void TMainForm::Clear1Click() { applyToGlyph(QStringLiteral("Clear"), ClearGlyph); }
void TMainForm::Fill1Click() { applyToGlyph(QStringLiteral("Fill"), FillGlyph); }
void TMainForm::Invert1Click() { applyToGlyph(QStringLiteral("Invert"), InvertGlyph); }
void TMainForm::Up_ButtonClick() { applyToGlyph(QStringLiteral("Move Up"), ShiftGlyphUp); }
void TMainForm::Down_ButtonClick() { applyToGlyph(QStringLiteral("Move Down"), ShiftGlyphDown); }
void TMainForm::Left_ButtonClick() { applyToGlyph(QStringLiteral("Move Left"), ShiftGlyphLeft); }
void TMainForm::Right_ButtonClick() { applyToGlyph(QStringLiteral("Move Right"), ShiftGlyphRight); }

void TMainForm::Undo1Click()
{
    endStroke();
    Document->history()->undo();
}

void TMainForm::Redo1Click()
{
    endStroke();
    Document->history()->redo();
}

void TMainForm::Copy1Click()
{
    if (!Document->FontLoaded())
        return;
    CopyBuffer.reset();
    const std::size_t size = std::size_t(Document->FontWidth()) * std::size_t(Document->FontHeight());
    // The copy buffer keeps to the same memory bound as the glyph set.
    TGlyphBuffer buffer(size <= glyphSetMemoryLimit() ? new (std::nothrow) std::uint8_t[size]
                                                      : nullptr);
    if (!buffer) {
        showErrorMessage(QStringLiteral("Could not create copy buffer!"));
        return;
    }
    CopyGlyph(Document->glyph(CurrentChar), buffer.get(), Document->FontWidth(), Document->FontHeight());
    CopyBuffer = std::move(buffer);
    setPasteEnabled(true);
}

void TMainForm::Paste1Click()
{
    if (!Document->FontLoaded() || !CopyBuffer)
        return;
    const std::uint8_t *copied = CopyBuffer.get();
    const int width = Document->FontWidth();
    const int height = Document->FontHeight();
    Document->editGlyph(CurrentChar, QStringLiteral("Paste"),
                        [&](std::uint8_t *glyph) { CopyGlyph(copied, glyph, width, height); });
}

void TMainForm::CharacterPreview1Click()
{
    if (!Document->FontLoaded())
        return;
    if (CharacterPreview1->isChecked()) {
        releasePreview();
        CharacterPreview1->setChecked(false);
    } else {
        openPreview();
        CharacterPreview1->setChecked(true);
    }
}

void TMainForm::openPreview()
{
    // A window hidden by its close box is not needed again.
    if (PrevForm)
        PrevForm->deleteLater();
    PrevForm = new TPrevForm(this, Settings, Document->FontWidth(), Document->FontHeight(),
                             Document->FontLoaded() ? Document->glyph(CurrentChar) : nullptr);
    connect(PrevForm, &TPrevForm::closed, this, [this] { CharacterPreview1->setChecked(false); });
}

void TMainForm::releasePreview()
{
    if (!PrevForm)
        return;
    PrevForm->hide();
    PrevForm->deleteLater();
    PrevForm = nullptr;
}
