// Gives the leaves of a format's expressions their values while it runs: fields, totals, page numbers.
#pragma once

#include "platform/report/layout.h"
#include "platform/report/plan.h"
#include "platform/report/source.h"

#include <unordered_map>

namespace zumis::report {

/// What the rows of one span (a group, a page, the report) add up to.
struct Tally {
    Currency sum;
    qint64 count = 0;
    Value least;
    Value most;

    void add(const Value& value, const QString& function);
    Value result(const QString& function) const;
};

/// The leaves of an expression as they were when its band was printed, but with the page count and the
/// totals as they are in the end.
class Snapshot : public Context {
public:
    Value valueOf(const Expression& leaf) override;
    QString displayOf(const Expression& field) override { return displays_[&field]; }

private:
    friend class Evaluator;

    std::map<const Expression*, Value> values_;
    std::map<const Expression*, QString> displays_;
    std::map<const Expression*, std::shared_ptr<const Tally>> tallies_;
    std::shared_ptr<const int> pages_;
};

class Evaluator : public Context {
public:
    Evaluator(const Plan& plan, const Environment& environment);
    ~Evaluator() override;

    Value valueOf(const Expression& leaf) override;
    QString displayOf(const Expression& field) override;

    /// Whether the leaf is known only after later rows have been printed.
    bool isLate(const Expression& leaf);
    void record(const Expression& leaf, Snapshot& snapshot);

    Source& startWalk(const Walk& walk);
    void startGroup(const Group& group) { ++generations_[&group]; }
    void setRowNumber(const Walk& walk, int number);
    /// The row counts in running totals at once, and in all the others when it has found its page.
    void startRow(const Walk& walk, bool counts);
    void commitRow();

    void startPage(bool restartNumbers);
    void endPage() { ++generations_[&pageNumber_]; }
    /// A page footer shows the last row printed, though the walk has moved on by then.
    void holdFooterFields();

private:
    struct Binding {
        const PlannedBand* band = nullptr;
        const Walk* walk = nullptr;
        Source* source = nullptr;
        std::optional<std::pair<Value, QString>> held;

        const Walk* counted = nullptr; // whose rows a total adds up
        std::shared_ptr<Tally> tally;
        int generation = 0;
        std::optional<Value> pending;
    };

    void bind(const Expression& leaf, const PlannedBand* band, const Walk* walk);
    void bindAll();
    void checkFields();
    Source& source(const QString& name);
    void openIfAsked(Source& source);
    QStringList candidateSets(const Binding& binding) const;
    Source* resolve(const Expression& field);
    Source* ready(const Expression& field);
    const Walk* countedWalk(const Expression& total);
    const Walk* namedWalk(const Expression& total) const;
    const void* spanOf(const Expression& total);
    const std::shared_ptr<Tally>& tallyOf(const Expression& total);

    const Plan& plan_;
    const Environment& environment_;
    std::deque<Source> sources_;
    int openingDepth_ = 0;
    std::unordered_map<const Expression*, Binding> bindings_;
    std::vector<const Expression*> totals_;
    std::vector<const Expression*> footerFields_;
    std::unordered_map<const void*, int> generations_; // how often each span has begun
    std::unordered_map<const Walk*, int> rowNumbers_;
    const Walk* lastWalk_ = nullptr;
    int pageNumber_ = 0;
    std::shared_ptr<int> pageCount_ = std::make_shared<int>();
};

} // namespace zumis::report
