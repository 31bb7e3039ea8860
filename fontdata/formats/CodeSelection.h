#pragma once

#include <QString>
#include <optional>
#include <vector>

// A selection of character codes written as "32-126,176": codes and
// inclusive ranges separated by commas, in any order. The result is in
// ascending order, each code once. Empty text selects first..last (either
// order). Codes outside 0..255 or outside allowedFirst..allowedLast are
// refused with a message naming them in error.
std::optional<std::vector<int>> parseCodeSelection(const QString &text, int first, int last,
                                                   int allowedFirst, int allowedLast,
                                                   QString &error);

// A selection within a font's range, the whole range when text is empty.
struct TFont;
std::optional<std::vector<int>> selectFontCodes(const QString &text, const TFont &font,
                                                QString &error);

// True for a selection without gaps, such as 32-126 (ascending codes).
bool isOneRange(const std::vector<int> &codes);

// The selection written back in the same notation, ranges joined.
QString codeSelectionText(const std::vector<int> &codes);
