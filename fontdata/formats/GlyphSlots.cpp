#include "GlyphSlots.h"

#include "CodePages.h"
#include "FontMetrics.h"

#include <algorithm>
#include <numeric>

TSlotPlan::TSlotPlan() : CodePage(latin1CodePage().name())
{
    GlyphOfCode.fill(-1);
    CodePoints.fill(TFontMetrics::Unset);
}

int TSlotPlan::placed() const
{
    return int(std::count_if(GlyphOfCode.begin(), GlyphOfCode.end(),
                             [](int glyph) { return glyph >= 0; }));
}

namespace {

bool wanted(const TCodeList *selection, std::int32_t codePoint, int code)
{
    return !selection || (code >= 0 && selection->containsCode(code)) ||
           selection->containsCodePoint(codePoint);
}

void placeByUnicode(const std::vector<std::int32_t> &codePoints, const TCodeList *selection,
                    TSlotPlan &plan)
{
    std::vector<int> order(codePoints.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return codePoints[a] < codePoints[b]; });
    std::vector<int> rest;
    for (const int glyph : order) {
        const std::int32_t codePoint = codePoints[std::size_t(glyph)];
        if (codePoint < 0 || !wanted(selection, codePoint, codePoint < 256 ? codePoint : -1))
            continue;
        if (codePoint < 256 && plan.GlyphOfCode[std::size_t(codePoint)] < 0)
            plan.GlyphOfCode[std::size_t(codePoint)] = glyph;
        else
            rest.push_back(glyph);
    }
    // The control codes stay free: text never draws them.
    std::vector<int> freeCodes;
    for (int code = 128; code < 256 + 128; ++code)
        if (code % 256 >= 32 && plan.GlyphOfCode[std::size_t(code % 256)] < 0)
            freeCodes.push_back(code % 256);
    const std::size_t fitting = std::min(rest.size(), freeCodes.size());
    for (std::size_t i = 0; i < fitting; ++i)
        plan.GlyphOfCode[std::size_t(freeCodes[i])] = rest[i];
    plan.Skipped = int(rest.size() - fitting);
    // A font of Latin-1 characters at their own codes needs no code points.
    bool latin1 = true;
    for (int code = 0; code < 256; ++code) {
        const int glyph = plan.GlyphOfCode[std::size_t(code)];
        if (glyph >= 0 && codePoints[std::size_t(glyph)] != code)
            latin1 = false;
    }
    if (latin1)
        return;
    plan.CodePage = CustomCodePage;
    for (int code = 0; code < 256; ++code) {
        const int glyph = plan.GlyphOfCode[std::size_t(code)];
        plan.CodePoints[std::size_t(code)] =
            glyph >= 0 ? codePoints[std::size_t(glyph)] : TFontMetrics::NoCodePoint;
    }
}

} // namespace

bool planSlotsByCodePoint(const std::vector<std::int32_t> &codePoints, const QString &mode,
                          const TCodeList *selection, TSlotPlan &plan, QString &error)
{
    plan = TSlotPlan();
    if (mode.compare(UnicodeSlots, Qt::CaseInsensitive) == 0) {
        placeByUnicode(codePoints, selection, plan);
        return true;
    }
    const TCodePage *page = findCodePage(mode);
    if (!page) {
        error = QStringLiteral("unknown code page \"%1\"; the code pages are %2, %3")
                    .arg(mode, UnicodeSlots, codePageNames().join(QStringLiteral(", ")));
        return false;
    }
    plan.CodePage = page->name();
    for (std::size_t glyph = 0; glyph < codePoints.size(); ++glyph) {
        const int code = page->codeOf(codePoints[glyph]);
        if (!wanted(selection, codePoints[glyph], code))
            continue;
        if (code < 0 || plan.GlyphOfCode[std::size_t(code)] >= 0)
            ++plan.Skipped;
        else
            plan.GlyphOfCode[std::size_t(code)] = int(glyph);
    }
    return true;
}

TSlotPlan planSlotsByCode(const std::vector<long long> &codes, const QString &codePage,
                          const TCodeList *selection, const std::vector<std::int32_t> *codePoints)
{
    TSlotPlan plan;
    const TCodePage *page = findCodePage(codePage);
    plan.CodePage = codePoints ? CustomCodePage : page ? page->name() : latin1CodePage().name();
    if (codePoints)
        plan.CodePoints.fill(TFontMetrics::NoCodePoint);
    for (std::size_t glyph = 0; glyph < codes.size(); ++glyph) {
        const long long code = codes[glyph];
        const bool inRange = code >= 0 && code < 256;
        const std::int32_t codePoint = codePoints        ? (*codePoints)[glyph]
                                       : inRange && page ? page->codePoint(int(code))
                                                         : TFontMetrics::NoCodePoint;
        if (!wanted(selection, codePoint, inRange ? int(code) : -1))
            continue;
        if (!inRange || plan.GlyphOfCode[std::size_t(code)] >= 0)
            ++plan.Skipped;
        else
            plan.GlyphOfCode[std::size_t(code)] = int(glyph);
        if (codePoints && inRange && plan.GlyphOfCode[std::size_t(code)] == int(glyph))
            plan.CodePoints[std::size_t(code)] = codePoint;
    }
    return plan;
}

QString skippedGlyphsWarning(int skipped)
{
    if (skipped == 0)
        return QString();
    return skipped == 1 ? QStringLiteral("1 glyph without a slot skipped")
                        : QStringLiteral("%1 glyphs without a slot skipped").arg(skipped);
}
