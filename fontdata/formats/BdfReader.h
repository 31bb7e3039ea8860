#pragma once

#include "FontFile.h"

// BDF 2.1 files. The cell is the font's bounding box; each glyph with an
// ENCODING of 0..255 is placed in it by its own box and offsets, the others
// are skipped and counted. The result's Baseline is the box's ascent.
TFontReadResult readBdfFile(const QString &fileName, TFont &font);
