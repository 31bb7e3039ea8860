#pragma once

#include "FontFormat.h"

// A font header for the GFX graphics library: GFXglyph records and one
// bitmap, packed most significant bit first with no padding between rows.
TFontFormat gfxFormat();
