#include "FontSource.h"

#include "FormatText.h"
#include "SafeWrite.h"

namespace {

using Arg = TFormatArg;

void line(std::string &out, const std::string &text = std::string())
{
    out += text;
    out += "\r\n";
}

std::string upperAscii(std::string text)
{
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

std::string rowOpener(int code, int row, int first)
{
    if (row > 1)
        return "              (";
    return FormatText(code == first ? "  { %03d }   (((" : "  { %03d }    ((",
                      {Arg::integer(code)});
}

const char *rowCloser(int code, int row, int height, int last)
{
    if (row < height)
        return "),";
    return code == last ? ")));" : ")),";
}

void appendRowDigits(std::string &out, const std::uint8_t *pixels, int width)
{
    // Written through a pointer into room reserved for the whole row: this
    // loop runs for every dot of the export.
    const std::size_t start = out.size();
    out.resize(start + 2 * std::size_t(width));
    char *p = out.data() + start;
    for (int col = 0; col < width; ++col) {
        const std::uint8_t pixel = pixels[col];
        if (pixel != GlyphPixelOn && pixel != GlyphPixelOff)
            continue; // unknown bytes write nothing, not even a separator
        *p++ = pixel == GlyphPixelOn ? '1' : '0';
        if (col < width - 1)
            *p++ = ',';
    }
    out.resize(std::size_t(p - out.data()));
}

} // namespace

std::string FontSourceText(const TFont &Font, int First, int Last, const std::string &UnitName,
                           const std::string &ArrayName, TProgress *Progress)
{
    if (Progress) {
        Progress->setMinimum(First);
        Progress->setMaximum(Last);
        Progress->setPosition(First);
    }
    const int Width = Font.Width;
    const int Height = Font.Height;
    const Arg unit = Arg::shortString(UnitName);
    const Arg prefix = Arg::shortString(upperAscii(unit.Text));
    std::string out;
    out.reserve(std::size_t(Last - First + 1) * std::size_t(Height) * (2 * Width + 20) + 512);
    line(out, FormatText("Unit %s;", {unit}));
    line(out);
    line(out, "interface");
    line(out);
    line(out, "const");
    line(out);
    line(out, FormatText("  %s_FIRST  = %d;", {prefix, Arg::integer(First)}));
    line(out, FormatText("  %s_LAST   = %d;", {prefix, Arg::integer(Last)}));
    line(out, FormatText("  %s_WIDTH  = %d;", {prefix, Arg::integer(Width)}));
    line(out, FormatText("  %s_HEIGHT = %d;", {prefix, Arg::integer(Height)}));
    line(out);
    line(out, "  " + ArrayName +
                  FormatText(" : Array[%d..%d] of Array[1..%d] of Array[1..%d] of byte =",
                             {Arg::integer(First), Arg::integer(Last), Arg::integer(Height),
                              Arg::integer(Width)}));
    for (int code = First; code <= Last; ++code) {
        const std::uint8_t *glyph = Font.Glyphs[std::size_t(code)];
        for (int row = 1; row <= Height; ++row) {
            out += rowOpener(code, row, First);
            appendRowDigits(out, glyph + std::size_t(row - 1) * Width, Width);
            line(out, rowCloser(code, row, Height, Last));
        }
        if (Progress)
            Progress->setPosition(code);
        line(out);
    }
    line(out);
    line(out, "implementation");
    line(out);
    line(out, "end.");
    return out;
}

bool WriteFontSource(const QString &FileName, const TFont &Font, int First, int Last,
                     const std::string &UnitName, const std::string &ArrayName, TProgress *Progress)
{
    // Nothing, not even the progress bar, is touched when the file cannot be made.
    TSafeFile file(FileName);
    if (!file.open())
        return false;
    const std::string text = FontSourceText(Font, First, Last, UnitName, ArrayName, Progress);
    const QByteArrayView whole(text.data(), qsizetype(text.size()));
    file.writeAndCommit({&whole, 1});
    return true;
}
