#include "CharSetTable.h"
#include "Mat5x7Rows.h"

namespace {

// Codes 0..31: blank, then the symbol characters of the PC page.
constexpr std::array<std::uint16_t, 32 * 7> symbolRows = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 0 blank
    0x0E, 0x11, 0x1B, 0x11, 0x1B, 0x15, 0x0E, // 1 face
};

// Codes 127..255: house, accented letters, box drawing, Greek and maths.
constexpr std::array<std::uint16_t, 129 * 7> upperRows = {
    0x04, 0x0A, 0x11, 0x11, 0x1F, 0x00, 0x00, // 127 house
};

constexpr auto dots = expandRows<5>(joinRows(joinRows(symbolRows, Mat5x7Rows), upperRows));
static_assert(dots.size() == 256 * 5 * 7);

} // namespace

const TCharSetTable &Dos5x7Table()
{
    static const TCharSetTable table{5, 7, 0, 255, dots.data()};
    return table;
}
