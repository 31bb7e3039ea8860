#pragma once

#include <QString>

// Text to number and back the way the desktop platform's run-time library
// does it: a text that is not a number raises EConvertError with the
// platform's message, and floating-point numbers use the locale's decimal
// separator (QLocale(), the system locale unless a default was set).

// Optional sign and decimal digits, blanks around them allowed; the value
// must fit 32 bits. "'abc' is not a valid integer value" otherwise.
int StrToInt(const QString &text);

// A finite number with the locale's decimal separator and an optional
// exponent; no group separators. "'abc' is not a valid floating point
// value" otherwise.
double StrToFloat(const QString &text);

// Format "0.00": exactly two decimals, the locale's separator, no grouping.
QString formatTwoDecimals(double value);
