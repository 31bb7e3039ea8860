#include "Main.h"

#include "Application.h"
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
    if (Button != Qt::LeftButton)
        return;
    MouseIsDown = 1;
    TGridCell cell;
    if (!FontLoaded || !GridHitTest(WorkImage->Canvas(), X, Y, Grid, cell))
        return;
    if (cell.Col < 1 || cell.Col > FontWidth || cell.Row < 1 || cell.Row > FontHeight)
        return;
    const std::uint8_t value = cell.Color == Grid.OnColor ? GlyphPixelOff : GlyphPixelOn;
    paintStrokeCell(cell, value);
    StrokeValue = value;
    LastCell = cell;
    LastMouseX = X;
    LastMouseY = Y;
    RefreshPreview(Glyphs[CurrentChar].get());
}

void TMainForm::WorkImageMouseMove(int X, int Y)
{
    if (MouseIsDown != 1)
        return;
    if (X == LastMouseX && Y == LastMouseY)
        return;
    TGridCell cell;
    if (FontLoaded && GridHitTest(WorkImage->Canvas(), X, Y, Grid, cell) && cell.Col >= 1 &&
        cell.Col <= FontWidth && cell.Row >= 1 && cell.Row <= FontHeight &&
        (cell.Col != LastCell.Col || cell.Row != LastCell.Row)) {
        std::uint8_t value = StrokeValue;
        if (Settings.MouseInvert)
            value = cell.Color == Grid.OnColor ? GlyphPixelOff : GlyphPixelOn;
        paintStrokeCell(cell, value);
        LastCell = cell;
        RefreshPreview(Glyphs[CurrentChar].get());
    }
    LastMouseX = X;
    LastMouseY = Y;
}

void TMainForm::WorkImageMouseUp(Qt::MouseButton, int, int) { MouseIsDown = 0; }

// Only the one cell is painted and shown; the rest of the grid stays.
void TMainForm::paintStrokeCell(const TGridCell &Cell, std::uint8_t Value)
{
    DrawGridCell(WorkImage->Canvas(), Cell, Grid,
                 Value == GlyphPixelOn ? Grid.OnColor : Grid.OffColor);
    SetGlyphPixel(Glyphs[CurrentChar].get(), Cell.Col, Cell.Row, Grid.Cols, Value);
    WorkImage->repaint(cellRect(Cell, Grid));
}

void TMainForm::applyToGlyph(void (*Operation)(TGlyph, int, int))
{
    if (!FontLoaded)
        return;
    Operation(Glyphs[CurrentChar].get(), FontWidth, FontHeight);
    RefreshGlyph();
}

void TMainForm::Clear1Click() { applyToGlyph(ClearGlyph); }
void TMainForm::Fill1Click() { applyToGlyph(FillGlyph); }
void TMainForm::Invert1Click() { applyToGlyph(InvertGlyph); }
void TMainForm::Up_ButtonClick() { applyToGlyph(ShiftGlyphUp); }
void TMainForm::Down_ButtonClick() { applyToGlyph(ShiftGlyphDown); }
void TMainForm::Left_ButtonClick() { applyToGlyph(ShiftGlyphLeft); }
void TMainForm::Right_ButtonClick() { applyToGlyph(ShiftGlyphRight); }

void TMainForm::Copy1Click()
{
    if (!FontLoaded)
        return;
    CopyBuffer.reset();
    const std::size_t size = std::size_t(FontWidth) * std::size_t(FontHeight);
    // The copy buffer keeps to the same memory bound as the glyph set.
    TGlyphBuffer buffer(size <= glyphSetMemoryLimit() ? new (std::nothrow) std::uint8_t[size]
                                                      : nullptr);
    if (!buffer) {
        showErrorMessage(QStringLiteral("Could not create copy buffer!"));
        return;
    }
    CopyGlyph(Glyphs[CurrentChar].get(), buffer.get(), FontWidth, FontHeight);
    CopyBuffer = std::move(buffer);
    setPasteEnabled(true);
}

void TMainForm::Paste1Click()
{
    if (!FontLoaded || !CopyBuffer)
        return;
    CopyGlyph(CopyBuffer.get(), Glyphs[CurrentChar].get(), FontWidth, FontHeight);
    RefreshGlyph();
}

void TMainForm::CharacterPreview1Click()
{
    if (!FontLoaded)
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
    PrevForm = new TPrevForm(this);
}

void TMainForm::releasePreview()
{
    if (!PrevForm)
        return;
    PrevForm->hide();
    PrevForm->deleteLater();
    PrevForm = nullptr;
}
