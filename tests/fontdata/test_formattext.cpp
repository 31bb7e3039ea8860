#include "FormatText.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using A = TFormatArg;

struct Case {
    std::string format;
    std::vector<TFormatArg> args;
    std::string expected;
};

} // namespace

TEST(FormatText, Examples)
{
    const std::vector<Case> cases = {
        {"%03d:%c", {A::integer(65), A::character('A')}, "065:A"},
        {"%03d:%c", {A::integer(32), A::character(' ')}, "032: "},
        {"W = %3d, H = %3d", {A::integer(5), A::integer(7)}, "W =   5, H =   7"},
        {"W = %3d, H = %3d", {A::integer(50), A::integer(50)}, "W =  50, H =  50"},
        {"  { %03d }   (((", {A::integer(7)}, "  { 007 }   ((("},
        {"  { %03d }   (((", {A::integer(255)}, "  { 255 }   ((("},
        {"  %s_FIRST  = %d;", {A::shortString("FONT"), A::integer(32)}, "  FONT_FIRST  = 32;"},
        {"%-5d|", {A::integer(42)}, "42   |"},
        {"%05d", {A::integer(42)}, "00042"},
        {"%005d", {A::integer(42)}, "00042"},
        {"%5d", {A::integer(42)}, "   42"},
        {"%05d", {A::integer(-12)}, "00-12"},
        {"%2d", {A::integer(123)}, "123"},
        {"%50d", {A::integer(1)}, std::string(49, ' ') + "1"},
        {"%0d", {A::integer(7)}, "7"},
        {"%5-d", {A::integer(7)}, "7    "},
        {"%x", {A::integer(255)}, "FF"},
        {"%x", {A::integer(-1)}, "FFFFFFFF"},
        {"%4x", {A::integer(255)}, "00FF"},
        {"%-4x", {A::integer(255)}, "00FF"},
        {"%18x", {A::integer(255)}, std::string(16, ' ') + "FF"},
        {"%b", {A::boolean(true)}, "1"},
        {"%b", {A::boolean(false)}, "0"},
        {"%5s", {A::shortString("abc")}, "  abc"},
        {"%-5s", {A::shortString("abc")}, "abc  "},
        {"%2s", {A::shortString("abc")}, "ab"},
        {"%s", {A::cString("abc")}, "abc"},
        {"%00s", {A::shortString("abc")}, ""},
        {"100%", {}, "100"},
        {"50%% done", {}, "50 done"},
        {"%5y", {}, "y"},
        {"% d", {}, " d"},
        {"%q%d", {A::integer(5)}, "q5"},
        {"", {}, ""},
        // wrong kinds: numbers print 0, the rest nothing; the argument is consumed
        {"%3d", {A::character('A')}, "  0"},
        {"%c%d", {A::integer(1), A::integer(2)}, "2"},
        {"%s%b%d", {A::integer(1), A::ofKind(TFormatKind::Pointer), A::integer(3)}, "3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatText(c.format, c.args.data(), c.args.size()), c.expected) << c.format;
}

TEST(FormatText, NulCharacterIsAppendedAndNulInFormatEndsIt)
{
    const std::string out = FormatText("%c!", {A::character('\0')});
    EXPECT_EQ(out, std::string("\0!", 2));
    EXPECT_EQ(FormatText(std::string("ab\0cd", 5), {}), "ab");
}
