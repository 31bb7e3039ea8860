#pragma once

#include "FontFormat.h"

#include <QPoint>
#include <QSize>

// The row of glyph-sheet pictures in the format table and its options. The
// row needs no picture code: its reading is the picture codec's.

// "picture:NAME" reads any file as a picture sheet, whatever its extension.
extern const QString PictureSourcePrefix;

// A picture wider or taller than this is refused before it is decoded.
constexpr int MaxPictureSide = 16384;

// The options every sheet read checks.
const std::vector<TFormatOption> &sheetOptions();

// The checked options as the sheet reader uses them.
struct TSheetOptions {
    QSize Cell;      // empty: the picture's own record
    int Columns = 0; // 0: as many as fit
    QPoint Offset;
    int Gap = 0;
    int First = -1; // -1: as the sheet suggests
    int Threshold = 50;
    bool Invert = false;
    int Spacing = -1;

    explicit TSheetOptions(const TOptionValues &values);
};

TFontFormat pictureSheetFormat();
