#pragma once

#include <QColor>
#include <cstdint>

// A colour as the desktop platform stores it: $00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

// The named colours live in a namespace of their own so that a program
// using the installed headers keeps these names; this project names them
// unqualified.
namespace Dotsmith {
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
} // namespace Dotsmith
#ifdef DOTSMITH_SHORT_NAMES
using Dotsmith::clBlack, Dotsmith::clMaroon, Dotsmith::clGreen, Dotsmith::clOlive, Dotsmith::clNavy,
    Dotsmith::clPurple, Dotsmith::clTeal, Dotsmith::clGray, Dotsmith::clSilver, Dotsmith::clRed,
    Dotsmith::clLime, Dotsmith::clYellow, Dotsmith::clBlue, Dotsmith::clFuchsia, Dotsmith::clAqua,
    Dotsmith::clWhite;
#endif

constexpr int colorRed(TColor c)
{
    return int(c & 0xFF);
}
constexpr int colorGreen(TColor c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int colorBlue(TColor c)
{
    return int((c >> 16) & 0xFF);
}
constexpr TColor rgbColor(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}

// The top byte selects system colours on the original platform; Qt only
// sees the red, green and blue bytes.
inline QColor toQColor(TColor c)
{
    return QColor(colorRed(c), colorGreen(c), colorBlue(c));
}
inline TColor fromQColor(const QColor &c)
{
    return rgbColor(c.red(), c.green(), c.blue());
}
inline TColor fromQRgb(QRgb rgb)
{
    return rgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
