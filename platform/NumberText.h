#pragma once

#include <QString>
#include <optional>

// The number in a box that accepts only decimal digits: no sign, no blanks,
// no other notation. Empty for any other text and for a number beyond the
// 32-bit range.
std::optional<int> parseDigits(const QString &text);
