#include "CodePages.h"

#include "FontFile.h"
#include "Hd44780CodePages.h"

#include <deque>
#include <iconv.h>
#include <numeric>

namespace {

// Code page 437 as the console draws it: the control codes are symbols,
// which the C library's table leaves as controls.
constexpr std::array<std::int32_t, 32> cp437Low = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr std::int32_t cp437Delete = 0x2302;

// Every byte through the C library's converter: the page's character for it,
// or none where the page has none (or the library lacks the page).
std::array<std::int32_t, 256> iconvCodePoints(const char *charset)
{
    std::array<std::int32_t, 256> codePoints;
    codePoints.fill(TFontMetrics::NoCodePoint);
    const iconv_t converter = iconv_open("UTF-32LE", charset);
    if (converter == iconv_t(-1))
        return codePoints;
    for (int code = 0; code < 256; ++code) {
        char in = char(code);
        unsigned char out[8] = {};
        char *inAt = &in;
        char *outAt = reinterpret_cast<char *>(out);
        std::size_t inLeft = 1, outLeft = sizeof(out);
        iconv(converter, nullptr, nullptr, nullptr, nullptr); // a fresh state each byte
        if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) != std::size_t(-1) &&
            sizeof(out) - outLeft == 4)
            codePoints[std::size_t(code)] =
                std::int32_t(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
    }
    iconv_close(converter);
    return codePoints;
}

std::array<std::int32_t, 256> consoleCp437()
{
    std::array<std::int32_t, 256> codePoints = iconvCodePoints("CP437");
    std::copy(cp437Low.begin(), cp437Low.end(), codePoints.begin());
    codePoints[0x7F] = cp437Delete;
    return codePoints;
}

// ISO 8859-1 is the first 256 code points of Unicode: the default page
// needs no converter module of the C library.
std::array<std::int32_t, 256> latin1CodePoints()
{
    std::array<std::int32_t, 256> codePoints;
    std::iota(codePoints.begin(), codePoints.end(), 0);
    return codePoints;
}

struct TStandardPage {
    const char *Name;
    const char *Charset; // as the C library names it; null: Table makes it
    std::array<std::int32_t, 256> (*Table)();
};

constexpr TStandardPage standardPages[] = {
    {"latin1", nullptr, latin1CodePoints},
    {"cp437", nullptr, consoleCp437},
    {"cp850", "CP850", nullptr},
    {"cp1250", "CP1250", nullptr},
    {"cp1251", "CP1251", nullptr},
    {"cp1252", "CP1252", nullptr},
    {"iso8859-2", "ISO-8859-2", nullptr},
    {"iso8859-5", "ISO-8859-5", nullptr},
    {"iso8859-7", "ISO-8859-7", nullptr},
    {"iso8859-15", "ISO-8859-15", nullptr},
    {"koi8-r", "KOI8-R", nullptr},
    {"hd44780-a00", nullptr, [] { return hd44780A00CodePoints(); }},
    {"hd44780-a02", nullptr, [] { return hd44780A02CodePoints(); }},
};

const std::deque<TCodePage> &codePages()
{
    static const std::deque<TCodePage> pages = [] {
        std::deque<TCodePage> made;
        for (const TStandardPage &page : standardPages)
            made.emplace_back(QString::fromLatin1(page.Name), [page] {
                return page.Charset ? iconvCodePoints(page.Charset) : page.Table();
            });
        return made;
    }();
    return pages;
}

} // namespace

const QString CustomCodePage = QStringLiteral("custom");

TCodePage::TCodePage(QString name, std::function<TTable()> makeTable)
    : FName(std::move(name)), FMakeTable(std::move(makeTable))
{
}

const TCodePage::TTable &TCodePage::table() const
{
    std::call_once(FMade, [this] { FCodePoints = FMakeTable(); });
    return FCodePoints;
}

int TCodePage::codeOf(std::int32_t codePoint) const
{
    if (codePoint < 0)
        return -1;
    for (int code = 0; code < 256; ++code)
        if (table()[std::size_t(code)] == codePoint)
            return code;
    return -1;
}

QStringList codePageNames()
{
    QStringList names;
    for (const TCodePage &page : codePages())
        names << page.name();
    return names;
}

const TCodePage *findCodePage(const QString &name)
{
    for (const TCodePage &page : codePages())
        if (page.name().compare(name, Qt::CaseInsensitive) == 0)
            return &page;
    return nullptr;
}

const TCodePage &latin1CodePage()
{
    return codePages().front();
}

namespace {

std::int32_t codePointOn(const TFont &font, const TCodePage *page, int code)
{
    const std::int32_t set = font.Metrics.CodePoints[std::size_t(code)];
    if (set != TFontMetrics::Unset)
        return set;
    return page ? page->codePoint(code) : TFontMetrics::NoCodePoint;
}

} // namespace

std::int32_t codePointOf(const TFont &font, int code)
{
    return codePointOn(font, findCodePage(font.Metrics.CodePage), code);
}

int codeOfCodePoint(const TFont &font, std::int32_t codePoint)
{
    if (codePoint < 0)
        return -1;
    // The page found once, not once a code.
    const TCodePage *page = findCodePage(font.Metrics.CodePage);
    for (int code = 0; code < 256; ++code)
        if (codePointOn(font, page, code) == codePoint)
            return code;
    return -1;
}
