#pragma once

#include "PictureSheetFormat.h"
#include "SheetLayout.h"

#include <QImage>

// A glyph sheet in a picture of any format Qt reads: cells of Width x
// Height pixels, one pixel a dot, in rows. The options ("cell", "columns",
// "offset", "gap", "first", "threshold", "invert", "spacing") say where the
// cells are and which pixels are lit; a sheet our PNG export wrote records
// its layout and needs no options.

struct TPictureSheet {
    QString Source;
    QImage Picture;
    TSheetLayout Layout;
    // Which pixels are lit and how far each glyph advances.
    int Threshold = 50; // percent of brightness below which a pixel is lit
    bool Invert = false;
    int Spacing = -1; // after the ink; -1: every advance is the cell's width
    // Cells of the sheet beyond code 255.
    int CellsSkipped = 0;
};

// Decodes the picture and finds its cells. Pictures beyond a fixed size
// (by their header, before anything is decoded) and damaged ones are
// refused with the reason.
TFontReadResult readPictureSheet(const QByteArray &bytes, const QString &source,
                                 const TFormatValues &values, TPictureSheet &sheet);

// The font the cells hold, lit by the threshold (or for a two-colour
// picture, its darker colour) and the invert switch.
TFontReadResult glyphsFromSheet(const TPictureSheet &sheet, TFont &font);

// readPictureSheet of a file, bounded in size like the picture.
TFontReadResult loadPictureSheet(const QString &fileName, const TFormatValues &values,
                                 TPictureSheet &sheet);

// The font of a sheet file, options checked: the picture codec's reading.
TFontReadResult readPictureSheetFile(const QString &fileName, const TOptionValues &values,
                                     TFont &font);
