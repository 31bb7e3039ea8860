#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>

// How a font's codes 0..255 stand for Unicode characters.
// A page's table is made on its first use: making every table through the
// C library would load a converter module per page at start-up.
class TCodePage {
public:
    using TTable = std::array<std::int32_t, 256>;
    TCodePage(QString name, std::function<TTable()> makeTable);

    const QString &name() const { return FName; }
    // The character code stands for; TFontMetrics::NoCodePoint where the page
    // has none.
    std::int32_t codePoint(int code) const { return table()[std::size_t(code)]; }
    // The lowest code that stands for codePoint; -1 when none does.
    int codeOf(std::int32_t codePoint) const;

private:
    const TTable &table() const;

    QString FName;
    std::function<TTable()> FMakeTable;
    mutable std::once_flag FMade;
    mutable TTable FCodePoints{};
};

// The name of a font whose code points were set by hand.
extern const QString CustomCodePage;

// The code pages by the names options use: "latin1" (the default), "cp437",
// ..., "hd44780-a00", "hd44780-a02". "custom" is none of them.
QStringList codePageNames();
// The page of that name (any case), or null.
const TCodePage *findCodePage(const QString &name);
const TCodePage &latin1CodePage();

struct TFont;
// The Unicode character glyph code stands for in font: the one set for it,
// else the one the font's code page gives; TFontMetrics::NoCodePoint when
// there is none.
std::int32_t codePointOf(const TFont &font, int code);
// The lowest code of font that stands for codePoint; -1 when none does.
int codeOfCodePoint(const TFont &font, std::int32_t codePoint);
