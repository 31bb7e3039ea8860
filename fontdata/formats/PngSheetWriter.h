#pragma once

#include "FontFormat.h"

// The glyph sheet of the selected codes drawn and encoded as PNG, with its
// layout recorded so that it reads back as the same font: the picture
// codec's writing.
bool writePngSheet(const TFontWrite &request, QByteArray &out, QString &error);
