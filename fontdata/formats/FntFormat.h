#pragma once

#include "FontFormat.h"

// The editor's own FNT file: a 16-byte header and 256 glyph blocks.
TFontFormat fntFormat();
