#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Kind tags of a formatter argument. Only Integer, Boolean, Char,
// ShortString and CString are printed; the others are consumed silently.
enum class TFormatKind : std::uint8_t {
    Integer = 0,
    Boolean = 1,
    Char = 2,
    Extended = 3,
    ShortString = 4,
    Pointer = 5,
    CString = 6,
};

// One tagged argument of FormatText.
struct TFormatArg {
    TFormatKind Kind = TFormatKind::Integer;
    std::int32_t Integer = 0;
    bool Boolean = false;
    char Char = 0;
    std::string Text; // ShortString (at most 255 characters) or CString

    static TFormatArg integer(std::int32_t value);
    static TFormatArg boolean(bool value);
    static TFormatArg character(char value);
    // Cuts the text to 255 characters, as a counted string holds.
    static TFormatArg shortString(const std::string &value);
    // Ends the text at its first NUL, as a zero-terminated string does.
    static TFormatArg cString(const std::string &value);
    static TFormatArg ofKind(TFormatKind kind);
};

// The program's own printf-like formatter over 8-bit texts: %[-][0][width]
// followed by b, c, d, x or s.
std::string FormatText(const std::string &Format, std::initializer_list<TFormatArg> Args);
std::string FormatText(const std::string &Format, const TFormatArg *Args, std::size_t Count);
