// A format made ready to run: its expressions parsed, its bands sorted into walks and groups.
#pragma once

#include "platform/report/expression.h"
#include "platform/report/format.h"

#include <deque>

namespace zumis::report {

struct Walk;
struct Group;

struct PlannedItem {
    const Item* design;
    Template text;
    Expression condition;
};

struct PlannedBand {
    const Band* design;
    Expression condition;
    std::vector<PlannedItem> items;
    Walk* walk = nullptr;   // that it belongs to, if any
    Group* group = nullptr; // likewise

    void visit(const std::function<void(const Expression&)>& visitor) const;
};
using Bands = std::vector<const PlannedBand*>;

struct Group {
    QString keyText;
    Expression key;
    Bands headers;
    Bands footers;
};

/// One pass over the rows of a data set.
struct Walk {
    /// What is done for each row: a band is printed, or a sub-detail walked.
    struct Step {
        const PlannedBand* band = nullptr;
        const Walk* child = nullptr;
    };

    QString set;
    const Walk* parent = nullptr;
    Expression where;
    Expression blank;
    Expression pad;
    Bands columnHeaders;
    std::deque<Group> groups{1}; // from the outside in; the first has no key and holds all the rows
    std::vector<Step> steps;

    int depth() const { return parent ? parent->depth() + 1 : 0; }
};

struct PlannedOpening {
    QString set;
    std::vector<std::pair<QString, Expression>> parameters;
};

/// Points into the format, which must outlive it. Raises an Error when the bands do not fit together.
class Plan {
public:
    explicit Plan(const Format& format);
    Plan(const Plan&) = delete;

    /// The bands of a kind that belong to no walk.
    Bands pageBands(BandKind kind) const;
    const Walk* walkOf(const QString& set) const;

    const Format& format;
    std::deque<PlannedBand> bands;
    std::deque<Walk> walks; // a master before its sub-details
    std::vector<PlannedOpening> openings;

private:
    Walk* findWalk(const QString& set);
    void addRowBand(PlannedBand& band, Walk*& lastDetail);
    Walk& owningWalk(const Band& band);
    void addGroupBand(PlannedBand& band);
};

bool sameName(const QString& a, const QString& b);

} // namespace zumis::report
