/*
 * Supplies values to the expressions of a running report. Construction finds the data sets, binds
 * each leaf to its band and walk, and looks up the fields, so that a wrong name fails before
 * printing. While rows are walked, startRow works out what each total will gain and commitRow adds
 * it later, once the row has its page. Totals are never cleared: a span that begins again raises
 * its generation, and the next use of the total starts a new Tally. Snapshots share the tallies
 * and the page counter, so they see the final figures of the span they were recorded in.
 */
#include "platform/report/evaluator.h"

namespace zumis::report {

using Kind = Expression::Kind;

// The fourth nested opening raises the error, which is also what ends a circular reference.
constexpr int deepestOpening = 3; // queries whose parameters come from queries that the report opens

// For count the value is a condition and only true ones count. The other functions skip empty
// values, so a blank neither lowers a minimum nor enlarges the divisor of an average.
void Tally::add(const Value& value, const QString& function) {
    if (function == u"count") {
        count += isTrue(value);
    } else if (value.isEmpty()) {
        return;
    } else if (function == u"min") {
        least = least.isNull() ? value : std::min(least, value);
    } else if (function == u"max") {
        most = most.isNull() ? value : std::max(most, value);
    } else {
        sum += value.num();
        ++count;
    }
}

Value Tally::result(const QString& function) const {
    if (function == u"count")
        return count;
    if (function == u"min" || function == u"max")
        return function == u"min" ? least : most;
    // Values of 10, blank and 20 average 15, because the blank did not raise count. With no values
    // the average is blank, while a sum falls through to zero.
    if (function == u"avg")
        return count > 0 ? Value(sum / count) : Value();
    return sum;
}

// The page count and the tallies are read through shared pointers at the time of the call. Other
// leaves return the copy that record made.
Value Snapshot::valueOf(const Expression& leaf) {
    if (leaf.kind == Kind::Pages)
        return *pages_;
    const auto tally = tallies_.find(&leaf);
    return tally != tallies_.end() ? tally->second->result(leaf.name) : values_[&leaf];
}

Evaluator::Evaluator(const Plan& plan, const Environment& environment)
    : plan_(plan), environment_(environment) {
    // Masters are listed first, and so put back first: scrolling one re-opens its details.
    for (const Walk& walk : plan.walks)
        source(walk.set);
    for (const PlannedOpening& opening : plan.openings)
        source(opening.set);
    for (const QString& name : plan.format.uses)
        source(name);
    // Even a set that is not printed loses its place when it follows one that is.
    for (const QString& name : environment.setNames)
        source(name);
    // Has to come before checkFields, which goes through the bindings made here.
    bindAll();
    checkFields();
}

Evaluator::~Evaluator() {
    for (Source& source : sources_)
        guarded([&] { source.restore(); });
}

// Bindings are keyed by the address of the expression, so the plan must stay in place for as long
// as the evaluator lives. Looking up the named set here makes an unknown one fail early.
void Evaluator::bind(const Expression& leaf, const PlannedBand* band, const Walk* walk) {
    if (!leaf.isLeaf())
        return;
    bindings_[&leaf] = {band, walk};
    if (!leaf.set.isEmpty())
        source(leaf.set);
    if (leaf.kind == Kind::Aggregate)
        totals_.push_back(&leaf);
}

void Evaluator::bindAll() {
    const auto bindIn = [&](const Expression& expression, const Walk* walk) {
        expression.visit([&](const Expression& leaf) { bind(leaf, nullptr, walk); });
    };
    for (const PlannedBand& band : plan_.bands)
        band.visit([&](const Expression& leaf) {
            bind(leaf, &band, band.walk);
            if (leaf.kind == Kind::Field && band.design->kind == BandKind::PageFooter)
                footerFields_.push_back(&leaf);
        });
    for (const Walk& walk : plan_.walks) {
        for (const Expression* expression : {&walk.where, &walk.blank, &walk.pad})
            bindIn(*expression, &walk);
        for (const Group& group : walk.groups)
            bindIn(group.key, &walk);
    }
    // Parameters are needed before their own set has a row, so they are bound to the master's
    // walk, or to none.
    for (const PlannedOpening& opening : plan_.openings) {
        const Walk* walk = plan_.walkOf(opening.set);
        for (const auto& [name, expression] : opening.parameters)
            bindIn(expression, walk ? walk->parent : nullptr);
    }
    for (const Expression* total : totals_) {
        // What a total adds up is read from the row in hand, and count(qDtl) names a set, not a field.
        total->visit([&](const Expression& part) { std::erase(footerFields_, &part); });
        // Without its binding the set's name is not looked up as a field by checkFields, and
        // record passes over it.
        if (namedWalk(*total))
            bindings_.erase(&total->arguments[0]);
    }
}

/// A misspelt name is reported even when no row would reach it.
void Evaluator::checkFields() {
    for (const auto& [leaf, binding] : bindings_)
        if (leaf->kind == Kind::Field)
            resolve(*leaf);
}

// A deque keeps references to its elements valid when more are added at the end, so callers and
// bindings may hold on to the result.
Source& Evaluator::source(const QString& name) {
    for (Source& known : sources_)
        if (sameName(known.name(), name))
            return known;
    DataSet* set = environment_.findSet(name);
    if (!set)
        throw Error("報表用到的資料集 " + name + " 不存在");
    return sources_.emplace_back(*set, name);
}

void Evaluator::openIfAsked(Source& source) {
    for (const PlannedOpening& opening : plan_.openings) {
        if (!sameName(opening.set, source.name()))
            continue;
        // Evaluating a parameter can come back here through ready, for a set that is itself opened
        // by the report. The rollback restores the depth on return and on an exception alike.
        const QScopedValueRollback nested(openingDepth_, openingDepth_ + 1);
        if (openingDepth_ > deepestOpening)
            throw Error("資料集 " + source.name() + " 的參數循環引用，或引用的層次太多");
        Parameters parameters;
        for (const auto& [name, expression] : opening.parameters)
            parameters.emplace_back(name, evaluate(expression, *this));
        source.open(parameters);
        return;
    }
}

// The order is the priority for a field without a set: its own walk, then the masters outwards,
// then the sets the format uses. Other walks are tried only for leaves in a band, and the header
// set comes last.
QStringList Evaluator::candidateSets(const Binding& binding) const {
    QStringList names;
    for (const Walk* walk = binding.walk; walk; walk = walk->parent)
        names << walk->set;
    names << plan_.format.uses;
    if (binding.band)
        for (const Walk& walk : plan_.walks)
            names << walk.set;
    if (!environment_.headerSet.isEmpty())
        names << environment_.headerSet;
    return names;
}

/// Null while the field may yet turn out to be in a set that is still closed.
Source* Evaluator::resolve(const Expression& field) {
    Binding& binding = bindings_.at(&field);
    if (binding.source)
        return binding.source;
    bool settled = true;
    for (const QString& name : field.set.isEmpty() ? candidateSets(binding) : QStringList(field.set)) {
        Source& candidate = source(name);
        if (candidate.hasField(field.name)) {
            // The match is kept only if every earlier candidate knows its fields. If a closed set
            // A precedes B and B has the field, B serves for now, but A takes over should it turn
            // out to have the field once open.
            if (settled)
                binding.source = &candidate;
            return &candidate;
        }
        settled = settled && candidate.knowsFields();
    }
    if (settled)
        throw Error("報表用到的欄位 " + (field.set.isEmpty() ? "" : field.set + '.') + field.name +
                    " 不存在");
    return nullptr;
}

/// The field's set, opened for the present values of its parameters unless it is being walked.
Source* Evaluator::ready(const Expression& field) {
    if (plan_.openings.empty())
        return resolve(field);
    // A set named outright is opened before the field is looked up, since its fields may be
    // unknown until then. Walked sets are left alone here because startWalk opens them.
    Source* found = field.set.isEmpty() ? resolve(field) : &source(field.set);
    if (found && !plan_.walkOf(found->name()))
        openIfAsked(*found);
    // Looked up again because the opening may have made more fields known.
    return resolve(field);
}

Value Evaluator::valueOf(const Expression& leaf) {
    const Binding& binding = bindings_.at(&leaf);
    switch (leaf.kind) {
    case Kind::Page:
        return pageNumber_;
    case Kind::Pages:
        return *pageCount_;
    case Kind::Row:
        return rowNumbers_[binding.walk ? binding.walk : lastWalk_];
    case Kind::RowCount:
        openIfAsked(source(leaf.set));
        return source(leaf.set).rowCount();
    case Kind::Aggregate: {
        // Works on a copy, so that the row in hand shows in the total without being counted twice:
        // with 30 committed and 10 pending a detail band prints 40, and the shared tally stays at
        // 30 until commitRow.
        Tally tally = *tallyOf(leaf);
        if (binding.pending && binding.band && binding.band->design->walksRows())
            tally.add(*binding.pending, leaf.name);
        return tally.result(leaf.name);
    }
    default:
        if (binding.held)
            return binding.held->first;
        const Source* set = ready(leaf);
        return set ? set->value(leaf.name) : Value();
    }
}

QString Evaluator::displayOf(const Expression& field) {
    if (const auto& held = bindings_.at(&field).held)
        return held->second;
    const Source* set = resolve(field);
    return set ? set->display(field.name) : QString();
}

// A running total is complete at its row, and a closing band comes after the rows it adds up. A
// sum in a group header is therefore late, and the same sum in the group footer is not, unless a
// literal gives it another span. An aggregate passed here must belong to a band.
bool Evaluator::isLate(const Expression& leaf) {
    if (leaf.kind != Kind::Aggregate || leaf.name == u"running")
        return leaf.kind == Kind::Pages;
    const BandKind kind = bindings_.at(&leaf).band->design->kind;
    const bool closesItsSpan =
        kind == BandKind::GroupFooter || kind == BandKind::Summary || kind == BandKind::PageFooter;
    return !closesItsSpan || !leaf.literal.isNull();
}

void Evaluator::record(const Expression& leaf, Snapshot& snapshot) {
    if (!bindings_.contains(&leaf))
        return;
    snapshot.pages_ = pageCount_;
    // A late total shares its tally and goes on growing with later commits. When its span begins
    // anew the binding gets another Tally, and the snapshot keeps the old one.
    if (leaf.kind == Kind::Aggregate && isLate(leaf))
        snapshot.tallies_[&leaf] = tallyOf(leaf);
    else
        snapshot.values_[&leaf] = valueOf(leaf);
    if (leaf.kind == Kind::Field)
        snapshot.displays_[&leaf] = displayOf(leaf);
}

const Walk* Evaluator::namedWalk(const Expression& total) const {
    const bool mayName = total.name == u"count" && !total.arguments.empty() &&
                         total.arguments[0].kind == Kind::Field && total.arguments[0].set.isEmpty();
    return mayName ? plan_.walkOf(total.arguments[0].name) : nullptr;
}

/// A total follows the deepest walk that it takes a field from.
const Walk* Evaluator::countedWalk(const Expression& total) {
    Binding& binding = bindings_.at(&total);
    if (binding.counted || (binding.counted = namedWalk(total)))
        return binding.counted;
    const Walk* deepest = nullptr;
    bool settled = true;
    total.visit([&](const Expression& part) {
        if (part.kind != Kind::Field)
            return;
        const Source* set = resolve(part);
        settled = settled && bindings_.at(&part).source;
        const Walk* walk = plan_.walkOf(set ? set->name() : part.set);
        if (walk && (!deepest || walk->depth() > deepest->depth()))
            deepest = walk;
    });
    // A total without any walked field, such as a bare count, follows its own band's walk, or else
    // the first walk of the plan.
    if (!deepest && settled)
        deepest = binding.walk ? binding.walk : plan_.walks.empty() ? nullptr : &plan_.walks.front();
    // While a field is unsettled the answer is provisional and is worked out again at the next
    // call.
    if (settled)
        binding.counted = deepest;
    return deepest;
}

// The address returned serves only as a key into generations_. Null stands for the whole report,
// whose generation is never raised.
const void* Evaluator::spanOf(const Expression& total) {
    const PlannedBand* band = bindings_.at(&total).band;
    // A literal overrides the band: "page" restarts on each page, and any other one spans the
    // report.
    if (!total.literal.isNull())
        return total.literal.text() == u"page" ? &pageNumber_ : nullptr;
    if (band && band->design->kind == BandKind::PageFooter && total.name != u"running")
        return &pageNumber_;
    if (!band || !band->walk)
        return nullptr;
    if (band->group)
        return band->group;
    // In a master's band, a total of its details spans that master's row.
    if (countedWalk(total) != band->walk)
        return band->walk;
    return &band->walk->groups.back();
}

const std::shared_ptr<Tally>& Evaluator::tallyOf(const Expression& total) {
    Binding& binding = bindings_.at(&total);
    const int generation = generations_[spanOf(total)];
    // Resetting is left until the total is next used. A new object is made instead of clearing the
    // old one, which snapshots may still hold.
    if (!binding.tally || binding.generation != generation)
        binding.tally = std::make_shared<Tally>();
    binding.generation = generation;
    return binding.tally;
}

Source& Evaluator::startWalk(const Walk& walk) {
    Source& walked = source(walk.set);
    openIfAsked(walked);
    return walked;
}

void Evaluator::setRowNumber(const Walk& walk, int number) {
    rowNumbers_[&walk] = number;
    lastWalk_ = &walk;
}

// Raising the generation starts afresh the totals that span this walk's row, even if the row does
// not count. The values are taken now, while the source stands on the row.
void Evaluator::startRow(const Walk& walk, bool counts) {
    ++generations_[&walk];
    for (const Expression* total : totals_)
        if (counts && countedWalk(*total) == &walk)
            bindings_.at(total).pending = total->arguments.empty() || namedWalk(*total)
                                              ? Value(1)
                                              : evaluate(total->arguments[0], *this);
}

void Evaluator::commitRow() {
    // The exchange empties pending, so a second call adds nothing. The tally is looked up only
    // here: if endPage came after startRow, the row counts towards the new page.
    for (const Expression* total : totals_)
        if (const auto value = std::exchange(bindings_.at(total).pending, std::nullopt))
            tallyOf(*total)->add(*value, total->name);
}

void Evaluator::startPage(bool restartNumbers) {
    // A new counter, not a zeroed one: snapshots from a first part of 3 pages still point to their
    // own counter and go on showing 3.
    if (restartNumbers)
        pageCount_ = std::make_shared<int>();
    pageNumber_ = ++*pageCount_;
}

void Evaluator::holdFooterFields() {
    for (const Expression* field : footerFields_) {
        auto& held = bindings_.at(field).held;
        // Cleared first, since valueOf and displayOf would otherwise hand back what was held for
        // the previous page.
        held.reset();
        const Value value = valueOf(*field);
        held = {value, displayOf(*field)};
    }
}

} // namespace zumis::report
