#pragma once

#include "FontFormat.h"

// HD44780 custom characters: up to 8 glyphs of at most 5 x 8 dots, 8 bytes
// each, for the controller's character generator RAM.
TFontFormat cgramFormat();
