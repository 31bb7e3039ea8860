#pragma once

#include "TColor.h"

#include <QImage>
#include <QRect>
#include <span>
#include <vector>

// A run of pixels [Left, Right) in one colour.
struct TPixelRun {
    qint64 Left = 0;
    qint64 Right = 0;
    TColor Color = clBlack;
};

// Solid rectangles written straight into the rows of a 32-bit canvas, cut
// to a clip rectangle: what QPainter::fillRect paints, without a painter
// per rectangle. Other formats and rectangles of negative size still go
// through QPainter.
class TCanvasFill {
public:
    TCanvasFill(QImage &Canvas, const QRect &Clip);

    void fill(int X, int Y, int Width, int Height, TColor Color);
    // The runs filled in order on every row from Top to Bottom (excluded),
    // row after row. When the runs cover most of the width, rows whose
    // untouched pixels match the first row's become a copy of the painted
    // first row, so a band of many small cells costs one copy of its pixels.
    void fillRows(std::span<const TPixelRun> Runs, int Top, int Bottom);

private:
    QRgb *row(qint64 y);
    void fillRow(const TPixelRun &Run, qint64 Y);
    void findUntouched(std::span<const TPixelRun> Runs);

    QImage &FCanvas;
    QRect FClip;
    qint64 FLeft;
    qint64 FRight;
    bool FWritesWords;
    qint64 FWordsPerLine;
    QRgb *FPixels = nullptr;
    std::vector<qint32> FUntouched;
};
