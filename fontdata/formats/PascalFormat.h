#pragma once

#include "FontFormat.h"

// The Pascal unit of Save as Source, one range of codes.
TFontFormat pascalFormat();
