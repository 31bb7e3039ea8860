#pragma once

#include "CodeSelection.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Which of a source's glyphs take the 256 codes of a font, and what the font
// then knows of their characters.
struct TSlotPlan {
    // Index of the source glyph at each code; -1 for none.
    std::array<int, 256> GlyphOfCode;
    // The font's code page, and the code points it needs set by hand
    // (TFontMetrics::Unset where the page gives them).
    QString CodePage;
    std::array<std::int32_t, 256> CodePoints;
    // Glyphs the selection wanted that found no free code.
    int Skipped = 0;

    TSlotPlan();
    int placed() const;
};

// The mode that places each character by its Unicode code point: code
// points below 256 keep their own code, the others take the free codes
// (control codes aside) in ascending order, from 128 up first. Inline, so
// that the option tables of other files built at start-up find it set.
inline const QString UnicodeSlots = QStringLiteral("unicode");
// The mode a source chooses by itself: by Unicode where it is numbered so,
// else at its own codes.
inline const QString AutomaticSlots = QStringLiteral("auto");

// Glyphs known by their code points (TFontMetrics::NoCodePoint: none) placed
// by mode: UnicodeSlots, or a code page's name, which puts each character at
// the code the page gives it. With a selection only the glyphs whose code
// point, or code once placed, it names are placed. False with a message for
// an unknown mode.
bool planSlotsByCodePoint(const std::vector<std::int32_t> &codePoints, const QString &mode,
                          const TCodeList *selection, TSlotPlan &plan, QString &error);

// Glyphs numbered by a source's own codes 0..255 (-1: none), each at its
// code: standing for the characters of a known code page, or for the code
// points given beside the codes (the code page is then custom).
TSlotPlan planSlotsByCode(const std::vector<long long> &codes, const QString &codePage,
                          const TCodeList *selection,
                          const std::vector<std::int32_t> *codePoints = nullptr);

// "64 glyphs without a slot skipped", or empty for none.
QString skippedGlyphsWarning(int skipped);
