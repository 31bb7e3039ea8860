#pragma once

#include "FontFormat.h"

// PSF 1 and PSF 2 console fonts, plain or gzip-compressed. Glyph i becomes
// code i; with "codepage" latin1 or cp437 the font's Unicode table decides
// which glyph each code takes instead.
TFontReadResult readPsfFile(const QString &fileName, const TFormatValues &values, TFont &font);

// The row of the format table.
TFontFormat psfFormat();
