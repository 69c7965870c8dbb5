// Puts bands onto pages: page and column breaks, page headers and footers, headers that repeat.
#pragma once

#include "platform/report/composer.h"

namespace zumis::report {

class Pager {
public:
    Pager(const Plan& plan, const Environment& environment, Evaluator& evaluator);

    /// `reserve` is the room that must be left below the band, so that no heading ends a page.
    void print(const PlannedBand& band, double reserve = 0, bool framesOnly = false);
    std::vector<Page> finish();

    /// The bands that are printed again after each break, from the outside in.
    Bands repeated;

private:
    enum class Flow { Page, Column, Across };

    Flow flowOf(const PlannedBand& band) const;
    double room() const { return bottom_ - y_; }
    void spend(size_t effort);
    bool isWanted(const PlannedBand& band);
    void ensurePage();
    void beginPage();
    void beginColumn();
    void endPage();
    void breakColumn();
    void endRowOfLabels();
    void printFixed(const Bands& bands);
    void place(Block block, Flow flow);

    const Plan& plan_;
    const PageSetup& setup_;
    const Environment& environment_;
    Evaluator& evaluator_;
    Composer composer_;
    std::vector<Page> pages_;
    size_t effort_ = 0;

    bool pageOpen_ = false;
    bool restartNumbers_ = false;
    bool rowsOnPage_ = false;
    bool columnIsFresh_ = false; // it holds nothing but the headers that every column has
    int column_ = 0;
    double y_ = 0;
    double columnTop_ = 0;
    double freshRoom_ = 0;
    double labelRowHeight_ = 0;
    double bottom_ = 0;
};

} // namespace zumis::report
