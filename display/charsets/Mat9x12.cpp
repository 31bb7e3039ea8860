#include "CharSetTable.h"

namespace {
// The printable ASCII glyphs 32..126 in 9 x 12 dots, one number per row.
constexpr std::array<std::uint16_t, 95 * 12> rows = {
    0x000, 0x000, 0x000, 0x000, 0x000, 0x000, 0x000, 0x000, 0x000, 0x000, 0x000, 0x000, // 32 blank
};

constexpr auto dots = expandRows<9>(rows);
} // namespace

const TCharSetTable &Mat9x12Table()
{
    static const TCharSetTable table{9, 12, 32, 126, dots.data()};
    return table;
}
