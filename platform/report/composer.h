// Turns a band into a block for the current rows: evaluates its items, calls the hooks, fits the texts.
#pragma once

#include "platform/report/block.h"
#include "platform/report/evaluator.h"
#include "platform/report/typesetter.h"

namespace zumis::report {

class Composer {
public:
    Composer(const Plan& plan, const Environment& environment, Evaluator& evaluator);

    /// A band whose condition needs the page count takes its room and decides at the end.
    bool isWanted(const PlannedBand& band);
    Block compose(const PlannedBand& band, bool framesOnly = false);
    /// Fills in the texts that had to wait for the page count or for a total.
    void finish(std::vector<Page>& pages);

private:
    template <class Visitable>
    bool isLate(const Visitable& visitable);
    bool isLate(const PlannedBand& band, const PlannedItem& item);
    std::shared_ptr<LateText> postpone(const PlannedBand& band, const PlannedItem& item);
    double fill(Element& element, const PlannedItem& item, Context& context, bool mayGrow);
    Picture pictureOf(const PlannedItem& item, Context& context);

    const Environment& environment_;
    Evaluator& evaluator_;
    Typesetter typesetter_;
    std::unordered_map<const Item*, Picture> pictures_;
    std::unordered_map<const Item*, TextHook> hooks_;
    std::unordered_map<const PlannedItem*, bool> lateItems_;
    QHash<QString, Picture> files_;
};

} // namespace zumis::report
