#pragma once

#include "FontFormat.h"

// The glyph sheet of the selected codes as a PNG picture.
TFontFormat pngFormat();
