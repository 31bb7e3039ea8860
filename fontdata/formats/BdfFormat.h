#pragma once

#include "FontFormat.h"

// A BDF 2.1 bitmap font of fixed cells, one glyph per selected code.
TFontFormat bdfFormat();
