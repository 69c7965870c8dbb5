/*
 * Stacks composed bands down the page at `y_` and breaks when a band and its reserve no longer
 * fit. print() opens a page when none is open, composes the band, breaks or cuts it, and places
 * it. Fixed bands, such as page headers and those in `repeated`, go through printFixed, which
 * never breaks, so a break cannot set off another. finish() must come last, since it closes the
 * page and gives the pages away.
 */
#include "platform/report/pager.h"

namespace zumis::report {
namespace {

// In millimetres; it keeps rounding in the sums of heights from causing a break.
constexpr double tolerance = 0.05;
// Far beyond any real report; they stop a faulty format before it fills the memory.
constexpr size_t mostPages = 20'000;
constexpr size_t mostEffort = 6'000'000; // bands and items

} // namespace

Pager::Pager(const Plan& plan, const Environment& environment, Evaluator& evaluator)
    : plan_(plan), setup_(plan.format.page), environment_(environment), evaluator_(evaluator),
      composer_(plan, environment, evaluator) {}

Pager::Flow Pager::flowOf(const PlannedBand& band) const {
    const BandKind kind = band.design->kind;
    if (setup_.columns == 1 || kind == BandKind::PageHeader || kind == BandKind::PageFooter ||
        kind == BandKind::Title)
        return Flow::Page;
    if (setup_.down)
        return Flow::Column;
    // Labels run from left to right, while the other bands take the whole width.
    return band.design->walksRows() ? Flow::Across : Flow::Page;
}

void Pager::spend(size_t effort) {
    effort_ += effort;
    if (pages_.size() > mostPages || effort_ > mostEffort)
        throw Error("報表太長，請縮小查詢範圍或檢查報表格式");
}

bool Pager::isWanted(const PlannedBand& band) {
    spend(1 + band.items.size());
    return composer_.isWanted(band);
}

void Pager::place(Block block, Flow flow) {
    const int column = flow == Flow::Page ? 0 : column_;
    const double x = setup_.body().left() + column * (setup_.columnWidth() + setup_.gap);
    for (Element& element : block.elements) {
        element.rect.translate(x, y_);
        pages_.back().elements.push_back(std::move(element));
    }
    if (flow != Flow::Across) {
        y_ += block.height;
    } else if (block.height > 0) {
        // `y_` stays until the row is full and then moves by its tallest label: 20, 25 and 20 in
        // three columns move it by 25. A label without height takes no column.
        labelRowHeight_ = std::max(labelRowHeight_, block.height);
        if (++column_ == setup_.columns)
            endRowOfLabels();
    }
}

void Pager::endRowOfLabels() {
    // Here `column_` is the column being filled and must not be reset.
    if (setup_.down)
        return;
    y_ += std::exchange(labelRowHeight_, 0);
    column_ = 0;
}

void Pager::printFixed(const Bands& bands) {
    for (const PlannedBand* band : bands)
        if (isWanted(*band))
            place(composer_.compose(*band), flowOf(*band) == Flow::Column ? Flow::Column : Flow::Page);
}

void Pager::beginPage() {
    pages_.emplace_back();
    evaluator_.startPage(std::exchange(restartNumbers_, false));
    pageOpen_ = true;
    rowsOnPage_ = false;
    column_ = 0;
    y_ = setup_.body().top();
    bottom_ = setup_.body().bottom();
    // Room is kept for all page footers at their designed heights, also for those whose condition
    // may fail later.
    for (const PlannedBand* footer : plan_.pageBands(BandKind::PageFooter))
        bottom_ -= footer->design->height;
    printFixed(plan_.pageBands(BandKind::PageHeader));
    evaluator_.holdFooterFields();
    columnTop_ = y_;
    freshRoom_ = room();
    columnIsFresh_ = true;
    if (room() < -tolerance)
        throw Error("頁首與頁尾比整頁還高");
}

void Pager::beginColumn() {
    y_ = columnTop_;
    printFixed(plan_.pageBands(BandKind::ColumnHeader));
    printFixed(repeated);
    freshRoom_ = room();
    columnIsFresh_ = true;
}

void Pager::endPage() {
    y_ = bottom_;
    printFixed(plan_.pageBands(BandKind::PageFooter));
    evaluator_.endPage();
    // An unfinished row of labels must not push down the contents of the next page.
    labelRowHeight_ = 0;
    pageOpen_ = false;
    if (environment_.pageDone)
        environment_.pageDone(int(pages_.size()));
}

void Pager::ensurePage() {
    if (pageOpen_)
        return;
    beginPage();
    if (pages_.size() == 1) {
        // print() comes back to ensurePage, which returns at once because the page is open. If a
        // title breaks the page, the count is 2 and the titles are not printed again.
        for (const PlannedBand* title : plan_.pageBands(BandKind::Title))
            print(*title);
        columnTop_ = y_;
    }
    beginColumn();
}

void Pager::breakColumn() {
    if (setup_.down && column_ + 1 < setup_.columns) {
        ++column_;
        beginColumn();
    } else {
        endPage();
        ensurePage();
    }
}

void Pager::print(const PlannedBand& band, double reserve, bool framesOnly) {
    if (!isWanted(band))
        return;
    const Band& design = *band.design;
    // A page without rows or group footers is not ended, so the first group leaves no empty page
    // before it.
    if ((design.newPage || design.resetPage) && pageOpen_ && rowsOnPage_) {
        endPage();
        restartNumbers_ = design.resetPage;
    }
    ensurePage();
    const Flow flow = flowOf(band);
    if (flow != Flow::Across)
        endRowOfLabels();

    Block block = composer_.compose(band, framesOnly);
    // Such a band is cut in any case, so it starts here if over a quarter of a fresh column is
    // left. With 200 fresh and a band of 250, it starts with 60 left but breaks first with 40.
    const bool fitsNoPage = block.height > freshRoom_ + tolerance && room() > freshRoom_ / 4;
    // On a fresh column a break would gain nothing but an empty page.
    if (block.height + reserve > room() + tolerance && !columnIsFresh_ && !fitsNoPage) {
        breakColumn();
        block = composer_.compose(band, framesOnly); // it may show the page number
    }
    while (block.height > room() + tolerance) {
        if (room() < 5)
            throw Error("頁首與頁尾佔滿了整頁，沒有位置列印內容");
        spend(block.elements.size());
        // A cut label stays in its column, but the piece must not count as a finished label.
        place(block.takeTop(room()), flow == Flow::Across ? Flow::Column : flow);
        breakColumn();
    }
    if (design.atBottom)
        y_ = bottom_ - block.height;
    columnIsFresh_ = columnIsFresh_ && block.height == 0;
    rowsOnPage_ = rowsOnPage_ || design.walksRows() || design.kind == BandKind::GroupFooter;
    place(std::move(block), flow);
    // The page footer is printed while a later band, perhaps of another row, causes the break, so
    // this follows each band placed.
    evaluator_.holdFooterFields();
}

std::vector<Page> Pager::finish() {
    // A report that printed nothing still gets one page, with its titles.
    ensurePage();
    endPage();
    composer_.finish(pages_);
    return std::move(pages_);
}

} // namespace zumis::report
