/*
 * Checks a format against fixed limits and supplies the lookups of paper, symbology and band
 * width. checkFormat() goes from the page to the bands and their items, and builds a Plan last;
 * the first failure throws an Error and ends the check.
 */
#include "platform/report/format.h"

#include "platform/report/plan.h"

namespace zumis::report {
namespace {

constexpr double longestSide = 2000;

void require(bool condition, const char* complaint) {
    if (!condition)
        throw Error(complaint);
}

// Both ends are allowed. NaN fails every comparison and so is refused.
bool within(double value, double least, double most) {
    return value >= least && value <= most;
}

void checkPage(const PageSetup& page) {
    require(within(page.paper.width(), 10, longestSide) && within(page.paper.height(), 5, longestSide),
            "紙張的尺寸不正確");
    const QMarginsF& m = page.margins;
    require(std::min({m.left(), m.top(), m.right(), m.bottom()}) >= 0 && page.body().height() >= 4,
            "邊界太大，紙張上沒有可列印的範圍");
    // The column count is tested first because columnWidth() divides by it. With a body 186 wide,
    // 3 columns and a gap of 3 give (186-6)/3 = 60; a gap of 90 gives 2, which is refused.
    require(page.columns >= 1 && page.gap >= 0 && page.columnWidth() >= 4,
            "邊界或欄數太大，紙張上沒有可列印的範圍");
}

void checkItem(const Item& item) {
    require(within(item.rect.x(), -longestSide, longestSide) && within(item.rect.y(), 0, longestSide) &&
                within(item.rect.width(), 0, longestSide) && within(item.rect.height(), 0, longestSide),
            "項目的位置或大小不正確");
    require(item.text.size() <= 20'000, "項目的文字太長");
    require(item.size == 0 || within(item.size, 2, 200), "字體大小不正確");
    require(within(item.pen, 0, 20), "線條的粗細不正確");
}

} // namespace

// Detail and sub-detail bands are one column wide; column headers, group bands and the summary are
// so only when the page fills downwards.
double Format::widthOf(const Band& band) const {
    const bool spansPage = band.kind == BandKind::PageHeader || band.kind == BandKind::PageFooter ||
                           band.kind == BandKind::Title;
    return !spansPage && (band.walksRows() || page.down) ? page.columnWidth() : page.body().width();
}

const std::vector<Paper>& standardPapers() {
    static const std::vector<Paper> papers{
        {"A4", {210, 297}}, {"A3", {297, 420}},         {"A5", {148, 210}},       {"B4", {257, 364}},
        {"B5", {182, 257}}, {"Letter", {215.9, 279.4}}, {"Legal", {215.9, 355.6}}};
    return papers;
}

// Item::symbology holds a position in this list and a text without a type means position 0, so new
// names belong at the end.
const QStringList& symbologyNames() {
    static const QStringList names{"code128", "code39", "code39x", "ean128", "ean13"};
    return names;
}

void checkFormat(const Format& format) {
    checkPage(format.page);
    require(within(format.fontSize, 2, 200), "字體大小不正確");
    require(format.bands.size() <= 200 && format.openings.size() <= 50, "區段太多");
    for (const Band& band : format.bands) {
        require(within(band.height, 0, longestSide), "區段的高度不正確");
        require(band.items.size() <= 2000, "區段中的項目太多");
        for (const Item& item : band.items)
            checkItem(item);
    }
    // Only the constructor's checks matter; the plan is dropped. With parentheses instead of
    // braces this would declare a variable.
    Plan{format};
}

} // namespace zumis::report
