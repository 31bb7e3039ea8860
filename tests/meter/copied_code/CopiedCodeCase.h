#pragma once

#include "TColor.h"

// The boxes of the configurator for the "Copy as code" test. The limits
// end at MaxValue 0, which a new meter's MinValue 0 would make an empty
// range if they came in the wrong order; the background's name needs every
// kind of escape.
namespace copiedCase {
// Relative, in the pictures folder.
inline const char *const background = "b\xC3\xA4"
                                      "ck \"1\"\\.png";
inline const char *const mask = "mask.bmp";
constexpr TColor needleColor = clBlue;
inline const char *const needleLength = "120";
inline const char *const needleWidth = "4";
inline const char *const maxValue = "0";
inline const char *const minValue = "-100";
inline const char *const maxAngle = "-45.5";
inline const char *const minAngle = "225";
inline const char *const origoX = "60";
inline const char *const origoY = "70";
} // namespace copiedCase
