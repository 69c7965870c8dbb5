/*
 * Walks the rows of the data sets that a format prints and hands the bands to the pager in reading
 * order. layOut starts a Walker for each walk without a parent. A Walker looks for the wanted
 * rows, closes and opens groups where their keys change, and starts another Walker for a
 * sub-detail inside its master's row. All Walkers of a report share one Run, and with it the
 * evaluator, the pager and the count of visited rows. The pager's list `repeated` is used as a
 * stack: headers are pushed once printed, and the list is cut back to its former length when their
 * group, row or walk ends.
 */
#include "platform/report/layout.h"

#include "platform/report/pager.h"

#include <ranges>

namespace zumis::report {
namespace {

constexpr qint64 mostVisits = 3'000'000; // sub-details multiply: stop a faulty format in good time
constexpr qint64 mostPadding = 500;

double heightOf(const Bands& bands) {
    double height = 0;
    for (const PlannedBand* band : bands)
        height += band->design->height;
    return height;
}

/// The room that a walk needs from the headers of a group on, up to the end of its first row.
double openingHeight(const Walk& walk, size_t fromGroup, size_t fromStep = 0) {
    double height = 0;
    for (size_t level = fromGroup; level < walk.groups.size(); ++level)
        height += heightOf(walk.groups[level].headers);
    for (const Walk::Step& step : walk.steps | std::views::drop(fromStep)) {
        // A sub-detail ends the sum: its column headers and its own opening must fit, the steps
        // after it need not. The heights are the designed ones, since nothing is composed yet.
        if (step.child)
            return height + heightOf(step.child->columnHeaders) + openingHeight(*step.child, 0);
        height += step.band->design->height;
    }
    return height;
}

struct Run {
    Evaluator& evaluator;
    Pager& pager;
    qint64 visits = 0;
};

/// Prints the rows of one walk with their groups and sub-details.
class Walker {
public:
    Walker(const Walk& walk, Run& run)
        : walk_(walk), run_(run), evaluator_(run.evaluator), pager_(run.pager),
          source_(evaluator_.startWalk(walk)), marks_(walk.groups.size()) {}

    void printAll() {
        int row = seek(0);
        const size_t mark = pager_.repeated.size();
        // Group 0 spans the whole walk and begins before the column headers, so openGroups leaves
        // this call out for level 0.
        evaluator_.startGroup(walk_.groups.front());
        printHeaders(walk_.columnHeaders, openingHeight(walk_, 0), true);
        // Without a wanted row just group 0 is opened, so that its headers and footers still stand
        // around the padding.
        openGroups(0, row < 0 ? 1 : walk_.groups.size());
        if (row < 0)
            pad();
        for (Values keys = row < 0 ? Values() : currentKeys(); row >= 0;) {
            printRow();
            row = advance(row, keys);
        }
        closeGroups(0, 1);
        pager_.repeated.resize(mark);
    }

private:
    /// Moves to the first wanted row from this one on; -1 when there is none.
    int seek(int row) {
        for (; row < source_.rowCount(); ++row) {
            // Rows that the filter rejects count too, over all walks together: 2,000 masters that
            // each scan 1,500 details make 3,002,000 visits, which is too many.
            if (++run_.visits > mostVisits)
                throw Error("報表太長，請縮小查詢範圍或檢查報表格式");
            moveTo(row);
            if (holds(walk_.where, evaluator_))
                return row;
        }
        return -1;
    }

    void moveTo(int row) {
        if (std::exchange(at_, row) != row)
            source_.moveTo(row);
    }

    Values currentKeys() {
        Values keys;
        for (const Group& group : walk_.groups)
            keys.push_back(evaluate(group.key, evaluator_));
        return keys;
    }

    /// Goes on to the next row, ending and beginning groups on the way. Footers see their group's last row.
    int advance(int row, Values& keys) {
        const size_t levels = walk_.groups.size();
        const int next = seek(row + 1);
        if (next < 0) {
            // The search has run past the last wanted row, so the source goes back for the padding
            // and the footers. Group 0 stays open; printAll closes it.
            moveTo(row);
            pad();
            closeGroups(1, levels);
            return next;
        }
        ++number_;
        Values nextKeys = currentKeys();
        // The outermost changed key takes all levels inside it along. With keys (1, A, x) and then
        // (1, B, x), `changed` is 1: levels 2 and 1 are closed, then 1 and 2 opened, although x is
        // the same.
        const auto changed = size_t(std::ranges::mismatch(keys, nextKeys).in1 - keys.begin());
        if (changed < levels) {
            moveTo(row);
            closeGroups(changed, levels);
            moveTo(next);
            openGroups(changed, levels);
        }
        keys = std::move(nextKeys);
        return next;
    }

    void printHeaders(const Bands& headers, double reserve, bool alwaysRepeat) {
        // Each header reserves room for the headers after it and the first row. Headers of 10 and
        // 8 before a row of 6 are printed with reserves of 14 and 6.
        reserve += heightOf(headers);
        for (const PlannedBand* header : headers) {
            reserve -= header->design->height;
            pager_.print(*header, reserve);
            // Pushed after printing, or a page break caused by this very header would print it
            // twice.
            if (alwaysRepeat || header->design->repeat)
                pager_.repeated.push_back(header);
        }
    }

    void openGroups(size_t from, size_t to) {
        evaluator_.setRowNumber(walk_, at_ < 0 ? 0 : number_);
        for (size_t level = from; level < to; ++level) {
            if (level > 0)
                evaluator_.startGroup(walk_.groups[level]);
            marks_[level] = pager_.repeated.size();
            printHeaders(walk_.groups[level].headers, openingHeight(walk_, level + 1), false);
        }
    }

    void closeGroups(size_t from, size_t to) {
        for (size_t level = to; level-- > from;) {
            for (const PlannedBand* footer : walk_.groups[level].footers)
                pager_.print(*footer);
            // The headers go after the footers are printed, so a break among the footers still
            // repeats them.
            pager_.repeated.resize(marks_[level]);
        }
    }

    void printRow() {
        evaluator_.setRowNumber(walk_, number_);
        const bool blank = walk_.blank && holds(walk_.blank, evaluator_);
        evaluator_.startRow(walk_, !blank);
        const size_t mark = pager_.repeated.size();
        const bool hasChildren = std::ranges::any_of(walk_.steps, &Walk::Step::child);
        for (size_t i = 0; i < walk_.steps.size(); ++i) {
            const auto& [band, child] = walk_.steps[i];
            // Where there are sub-details, a band keeps room for the rest of the row up to the
            // sub-detail's first row. Otherwise the bands of a row may be parted by a break.
            if (band)
                pager_.print(*band, hasChildren ? openingHeight(walk_, walk_.groups.size(), i + 1) : 0,
                             blank);
            evaluator_.commitRow();
            // From here to the end of the row, the band is printed again on the pages that its
            // sub-details run on to.
            if (band && band->design->repeat)
                pager_.repeated.push_back(band);
            if (child && !blank)
                Walker(*child, run_).printAll();
        }
        pager_.repeated.resize(mark);
    }

    void pad() {
        // A negative count prints nothing. The filler rows show frames without contents and add to
        // the visits.
        const qint64 count = std::min(evaluate(walk_.pad, evaluator_).integer(), mostPadding);
        for (qint64 i = 0; i < count; ++i, ++run_.visits)
            for (const Walk::Step& step : walk_.steps)
                if (step.band)
                    pager_.print(*step.band, 0, true);
    }

    const Walk& walk_;
    Run& run_;
    Evaluator& evaluator_;
    Pager& pager_;
    Source& source_;
    std::vector<size_t> marks_; // how many bands repeated before each group began
    int at_ = -1;
    int number_ = 1;
};

} // namespace

Document layOut(const Format& format, const Environment& environment) {
    checkFormat(format);
    Document document{std::make_shared<const Format>(format)};
    // The plan keeps pointers to the bands and items of the format it is given, so it is built on
    // the document's own copy and not on the caller's.
    const Plan plan(*document.format);
    Evaluator evaluator(plan, environment);
    Pager pager(plan, environment, evaluator);
    Run run{evaluator, pager};
    for (const Walk& walk : plan.walks)
        if (!walk.parent)
            Walker(walk, run).printAll();
    for (const PlannedBand* summary : plan.pageBands(BandKind::Summary))
        pager.print(*summary);
    document.pages = pager.finish();
    return document;
}

} // namespace zumis::report
