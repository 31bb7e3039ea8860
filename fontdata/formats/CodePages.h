#pragma once

#include <QString>
#include <QStringList>

// How a source's characters are numbered 0..255 when the source itself is
// numbered by Unicode.
enum class TCodePage { Latin1, Cp437 };

// The names options use: "latin1", "cp437".
QStringList codePageNames();
// False when the name is not one of codePageNames().
bool codePageFromName(const QString &name, TCodePage &page);

// The Unicode character code 0..255 stands for; 0 where the page has none.
char32_t unicodeOfCode(TCodePage page, int code);
