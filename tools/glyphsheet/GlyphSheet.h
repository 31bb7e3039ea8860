#pragma once

#include "GlyphSources.h"

#include <QImage>

// A labelled sheet of every code of the source's range: 16 cells a row,
// each the code in decimal beside the glyph as the display draws it, under
// a heading naming the set.
QImage renderGlyphSheet(const TGlyphSource &source);
