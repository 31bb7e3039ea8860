#include "CharSetTable.h"

namespace {
// The printable ASCII glyphs 32..126 in 7 x 9 dots, one number per row.
constexpr std::array<std::uint16_t, 95 * 9> rows = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 32 blank
};

constexpr auto dots = expandRows<7>(rows);
} // namespace

const TCharSetTable &Mat7x9Table()
{
    static const TCharSetTable table{7, 9, 32, 126, dots.data()};
    return table;
}
