#pragma once

#include "FontFormat.h"

// A C source usable as a header: the selected glyphs packed into one byte
// array in the layout of a display controller.
TFontFormat cArrayFormat();
