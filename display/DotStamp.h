#pragma once

#include "DotDisplay.h"

#include <QImage>
#include <vector>

// The pixel rows of a bitmap that stamps are copied into, found once.
struct TDotStampTarget {
    explicit TDotStampTarget(QImage &Bitmap);

    QRgb *Pixels;
    qint64 WordsPerLine;
    qint64 Width;
    qint64 Height;
};

// One dot of a display, drawn once with a painter and then copied into
// every box that shows it: painting a panel costs a few row copies per
// dot instead of a painter call per dot, and every dot is the same
// pixels the painter sets in its box.
class TDotStamp {
public:
    // The dot of a box Size pixels wide drawn in Color, as the display
    // draws it for Shape (Shaped lays a disc over a Shade square where
    // Color is PixelOn).
    TDotStamp(int Size, TPixelShape Shape, TColor Color, TColor PixelOn, TColor Shade);

    // Copies the dot into Bitmap (32 bits a pixel) with its box's top-left
    // corner at (X, Y); whatever falls outside the bitmap is cut off.
    void paint(TDotStampTarget &Bitmap, qint64 X, qint64 Y) const;

private:
    // The pixels [From, To) of one row of the drawing that the dot sets.
    struct TRun {
        int Row = 0;
        int From = 0;
        int To = 0;
    };

    // Room around the box for a painter that strays over its edge.
    static constexpr int margin = 2;
    int FSide;
    std::vector<QRgb> FPixels; // FSide x FSide, row by row
    std::vector<TRun> FRuns;
};
