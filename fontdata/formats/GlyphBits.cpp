#include "GlyphBits.h"

#include "CodePages.h"

#include <algorithm>
#include <map>

namespace {

// Puts the dot at position 0..7 of its byte into the bit the order names.
constexpr std::uint8_t bitAt(int position, TBitOrder order)
{
    return std::uint8_t(order == TBitOrder::MsbFirst ? 0x80 >> position : 1 << position);
}

bool bitSet(const std::uint8_t *dot, bool invert)
{
    return (*dot == GlyphPixelOn) != invert;
}

} // namespace

TInkBox cellBox(const TFont &font)
{
    return {0, 0, font.Width, font.Height};
}

void appendBoxBits(const TFont &font, int code, const TInkBox &box, TBitPacking packing,
                   QByteArray &out)
{
    std::uint8_t byte = 0;
    int used = 0;
    const auto flush = [&] {
        out.append(char(byte));
        byte = 0;
        used = 0;
    };
    for (int row = box.Top; row < box.bottom(); ++row) {
        const std::uint8_t *dot =
            font.Glyphs[std::size_t(code)] + std::size_t(row) * std::size_t(font.Width) + box.Left;
        for (int col = 0; col < box.Width; ++col, ++dot) {
            if (bitSet(dot, packing.Invert))
                byte |= bitAt(used, packing.Order);
            if (++used == 8)
                flush();
        }
        if (packing.PadRows && used > 0)
            flush();
    }
    if (used > 0)
        flush();
}

int boxBitsSize(const TInkBox &box, TBitPacking packing)
{
    return packing.PadRows ? (box.Width + 7) / 8 * box.Height : (box.Width * box.Height + 7) / 8;
}

void appendColumnPages(const TFont &font, int code, TBitPacking packing, QByteArray &out)
{
    const std::uint8_t *glyph = font.Glyphs[std::size_t(code)];
    for (int top = 0; top < font.Height; top += 8) {
        const int rows = std::min(8, font.Height - top);
        for (int col = 0; col < font.Width; ++col) {
            std::uint8_t byte = 0;
            const std::uint8_t *dot = glyph + std::size_t(top) * std::size_t(font.Width) + col;
            for (int r = 0; r < rows; ++r, dot += font.Width)
                if (bitSet(dot, packing.Invert))
                    byte |= bitAt(r, packing.Order);
            out.append(char(byte));
        }
    }
}

int columnPagesSize(const TFont &font)
{
    return (font.Height + 7) / 8 * font.Width;
}

TInkBox inkBox(const TFont &font, int code)
{
    int left = font.Width, top = font.Height, right = -1, bottom = -1;
    for (int row = 0; row < font.Height; ++row)
        for (int col = 0; col < font.Width; ++col)
            if (isDotLit(font, code, col, row)) {
                left = std::min(left, col);
                right = std::max(right, col);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
    if (right < 0)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

int capitalsBaseline(const TFont &font)
{
    std::map<int, int> votes; // bottom row: capitals standing on it
    for (char32_t capital = U'A'; capital <= U'Z'; ++capital) {
        const int code = codeOfCodePoint(font, std::int32_t(capital));
        if (code < 0 || code < font.First || code > font.Last)
            continue;
        const TInkBox ink = inkBox(font, code);
        if (!ink.isEmpty())
            ++votes[ink.bottom() - 1];
    }
    int best = -1, bestVotes = 0;
    for (const auto &[row, count] : votes)
        if (count > bestVotes) {
            best = row;
            bestVotes = count;
        }
    return best;
}
