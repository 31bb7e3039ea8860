#include "EditorGrid.h"

namespace {

QImage gridBitmap(const TGridMetrics &Grid)
{
    return QImage(Grid.TotalWidth, Grid.TotalHeight, QImage::Format_RGB32);
}

bool hasArea(const TGridMetrics &Grid) { return Grid.TotalWidth > 0 && Grid.TotalHeight > 0; }

// Vertical lines left to right, then horizontal lines top to bottom.
void paintLines(QPainter &painter, const TGridMetrics &Grid)
{
    const QColor color = toQColor(Grid.GridColor);
    for (int k = 0; k <= Grid.Cols; ++k)
        painter.fillRect(k * (Grid.CellWidth + Grid.LineWidth), 0, Grid.LineWidth,
                         Grid.TotalHeight, color);
    for (int k = 0; k <= Grid.Rows; ++k)
        painter.fillRect(0, k * (Grid.CellHeight + Grid.LineWidth), Grid.TotalWidth,
                         Grid.LineWidth, color);
}

// A plain pixel copy onto the canvas, no blending.
void copyToCanvas(QImage &Canvas, const QImage &bitmap)
{
    QPainter painter(&Canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, bitmap);
}

QImage copyOfCanvas(const QImage &Canvas, const TGridMetrics &Grid)
{
    return Canvas.copy(0, 0, Grid.TotalWidth, Grid.TotalHeight)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

void CalcGridLayout(int AreaWidth, int AreaHeight, int Cols, int Rows, int LineWidth,
                    TGridMode Mode, TGridMetrics &Grid)
{
    Grid.Mode = Mode;
    Grid.Cols = Cols;
    Grid.Rows = Rows;
    Grid.LineWidth = LineWidth;
    const int w = (AreaWidth - (Cols + 1) * LineWidth) / Cols;
    const int h = (AreaHeight - (Rows + 1) * LineWidth) / Rows;
    switch (Mode) {
    case gmStretch:
        Grid.CellWidth = w;
        Grid.CellHeight = h;
        break;
    case gmSquareByHeight:
        Grid.CellWidth = Grid.CellHeight = h;
        break;
    case gmSquareByWidth:
        Grid.CellWidth = Grid.CellHeight = w;
        break;
    default:
        return;
    }
    Grid.TotalWidth = Grid.CellWidth * Cols + (Cols + 1) * LineWidth;
    Grid.TotalHeight = Grid.CellHeight * Rows + (Rows + 1) * LineWidth;
}

void SetGridColors(TGridMetrics &Grid, TColor OnColor, TColor OffColor, TColor GridColor)
{
    Grid.OnColor = OnColor;
    Grid.OffColor = OffColor;
    Grid.GridColor = GridColor;
}

void DrawEmptyGrid(QImage &Canvas, const TGridMetrics &Grid)
{
    if (!hasArea(Grid))
        return;
    QImage bitmap = gridBitmap(Grid);
    {
        QPainter painter(&bitmap);
        // The last column and row of pixels belong to the border lines.
        painter.fillRect(0, 0, Grid.TotalWidth - 1, Grid.TotalHeight - 1,
                         toQColor(Grid.OffColor));
        paintLines(painter, Grid);
    }
    copyToCanvas(Canvas, bitmap);
}

void DrawGridLines(QImage &Canvas, const TGridMetrics &Grid)
{
    if (!hasArea(Grid))
        return;
    QImage bitmap = copyOfCanvas(Canvas, Grid);
    {
        QPainter painter(&bitmap);
        paintLines(painter, Grid);
    }
    copyToCanvas(Canvas, bitmap);
}

void DrawGlyph(QImage &Canvas, const TGridMetrics &Grid, const std::uint8_t *Glyph)
{
    if (!hasArea(Grid))
        return;
    QImage bitmap = copyOfCanvas(Canvas, Grid);
    {
        QPainter painter(&bitmap);
        for (int r = 1; r <= Grid.Rows; ++r) {
            for (int c = 1; c <= Grid.Cols; ++c) {
                const std::uint8_t pixel = *Glyph++;
                if (pixel == 0)
                    FillGridCell(painter, c, r, Grid, Grid.OnColor);
                else if (pixel == 1)
                    FillGridCell(painter, c, r, Grid, Grid.OffColor);
            }
        }
    }
    copyToCanvas(Canvas, bitmap);
}

QRect GridCellRect(int Col, int Row, const TGridMetrics &Grid)
{
    return QRect(Col * Grid.LineWidth + (Col - 1) * Grid.CellWidth,
                 Row * Grid.LineWidth + (Row - 1) * Grid.CellHeight, Grid.CellWidth,
                 Grid.CellHeight);
}

void FillGridCell(QPainter &Canvas, int Col, int Row, const TGridMetrics &Grid, TColor Color)
{
    const QRect cell = GridCellRect(Col, Row, Grid);
    if (!cell.isEmpty())
        Canvas.fillRect(cell, toQColor(Color));
}

void DrawGridCell(QImage &Canvas, const TGridCell &Cell, const TGridMetrics &Grid, TColor Color)
{
    if (Cell.Col > Grid.Cols || Cell.Row > Grid.Rows)
        return;
    QPainter painter(&Canvas);
    FillGridCell(painter, Cell.Col, Cell.Row, Grid, Color);
}

bool GridHitTest(const QImage &Canvas, int X, int Y, const TGridMetrics &Grid, TGridCell &Cell)
{
    if (X < 0 || X >= Grid.TotalWidth || Y < 0 || Y >= Grid.TotalHeight || !Canvas.valid(X, Y))
        return false;
    // A grid squeezed below one pixel per cell has no cell to edit.
    if (Grid.CellWidth < 1 || Grid.CellHeight < 1)
        return false;
    const TColor color = fromQRgb(Canvas.pixel(X, Y));
    if (color == Grid.GridColor)
        return false;
    Cell.Color = color;
    Cell.Col = X / (Grid.CellWidth + Grid.LineWidth) + 1;
    Cell.Row = Y / (Grid.CellHeight + Grid.LineWidth) + 1;
    return true;
}
