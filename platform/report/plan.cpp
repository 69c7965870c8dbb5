/*
 * Turns a format's flat list of bands into walks, one for each data set printed, with their steps,
 * groups and sub-details, and parses the expressions once for all rows. The constructor runs in
 * passes: row bands create the walks, then headers and footers look theirs up. Bands, walks and
 * groups refer to one another by pointer, so their containers must not move elements as they grow,
 * and the format must outlive the plan.
 */
#include "platform/report/plan.h"

namespace zumis::report {
namespace {

PlannedBand planned(const Band& band) {
    PlannedBand result{&band, parseExpression(band.condition)};
    for (const Item& item : band.items)
        result.items.push_back({&item, Template(item.text), parseExpression(item.condition)});
    return result;
}

void takeOver(Expression& target, const QString& text) {
    // Several bands can share a walk: a later text replaces an earlier one, and an empty text
    // leaves it as it is.
    if (!text.isEmpty())
        target = parseExpression(text);
}

} // namespace

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void PlannedBand::visit(const std::function<void(const Expression&)>& visitor) const {
    condition.visit(visitor);
    for (const PlannedItem& item : items) {
        item.text.visit(visitor);
        item.condition.visit(visitor);
    }
}

Plan::Plan(const Format& format) : format(format) {
    Walk* lastDetail = nullptr;
    for (const Band& band : format.bands) {
        bands.push_back(planned(band));
        if (band.walksRows())
            addRowBand(bands.back(), lastDetail);
    }
    // A second pass, because a group or column header may stand before the row band that creates
    // its walk.
    for (PlannedBand& band : bands) {
        if (band.design->kind == BandKind::GroupHeader)
            addGroupBand(band);
        if (band.design->kind == BandKind::ColumnHeader && !band.design->set.isEmpty()) {
            band.walk = &owningWalk(*band.design);
            band.group = &band.walk->groups.front();
            band.walk->columnHeaders.push_back(&band);
        }
    }
    // Footers stand from the inside out, which orders the groups that have no header.
    for (auto band = bands.rbegin(); band != bands.rend(); ++band)
        if (band->design->kind == BandKind::GroupFooter)
            addGroupBand(*band);

    for (const Opening& opening : format.openings) {
        openings.push_back({opening.set});
        for (const auto& [name, text] : opening.parameters)
            openings.back().parameters.emplace_back(name, parseExpression(text));
    }
}

Bands Plan::pageBands(BandKind kind) const {
    Bands found;
    // A column header that names a set belongs to a walk by now and is left out; the pager prints
    // the others in each new column.
    for (const PlannedBand& band : bands)
        if (band.design->kind == kind && !band.walk)
            found.push_back(&band);
    return found;
}

const Walk* Plan::walkOf(const QString& set) const {
    const auto found = std::ranges::find_if(walks, [&](const Walk& walk) { return sameName(walk.set, set); });
    return found == walks.end() ? nullptr : &*found;
}

Walk* Plan::findWalk(const QString& set) {
    return const_cast<Walk*>(walkOf(set));
}

void Plan::addRowBand(PlannedBand& band, Walk*& lastDetail) {
    const Band& design = *band.design;
    if (design.set.isEmpty())
        throw Error("明細區段沒有指定資料集");
    Walk* walk = findWalk(design.set);
    if (!walk) {
        Walk* parent = nullptr;
        if (design.kind == BandKind::SubDetail) {
            // A master must come earlier in the format. Without a named one, the walk of the
            // latest Detail band is taken, so consecutive sub-details become siblings and are not
            // nested.
            parent = design.master.isEmpty() ? lastDetail : findWalk(design.master);
            if (!parent)
                throw Error("子明細 " + design.set + " 之前沒有它所屬的明細區段 " + design.master);
        }
        walk = &walks.emplace_back(Walk{design.set, parent});
        if (parent)
            parent->steps.push_back({.child = walk});
    }
    takeOver(walk->where, design.where);
    takeOver(walk->blank, design.blank);
    takeOver(walk->pad, design.pad);
    walk->steps.push_back({.band = &band});
    band.walk = walk;
    if (design.kind == BandKind::Detail)
        lastDetail = walk;
}

Walk& Plan::owningWalk(const Band& band) {
    // A band may leave out its set if there is exactly one walk. Sub-details count as walks, so
    // with them the set must be named.
    if (band.set.isEmpty() && walks.size() != 1)
        throw Error("群組區段沒有指定資料集");
    Walk* walk = band.set.isEmpty() ? &walks.front() : findWalk(band.set);
    if (!walk)
        throw Error("沒有列印資料集 " + band.set + " 的明細區段");
    return *walk;
}

void Plan::addGroupBand(PlannedBand& band) {
    band.walk = &owningWalk(*band.design);
    auto& groups = band.walk->groups;
    // Keys match regardless of case and of extra spaces, so a header and a footer written slightly
    // differently share one group.
    const QString key = band.design->groupBy.simplified();
    const auto found =
        std::ranges::find_if(groups, [&](const Group& group) { return sameName(group.keyText, key); });
    if (found != groups.end())
        band.group = &*found;
    else
        band.group = &groups.emplace_back(Group{key, parseExpression(key)});
    // Footers arrive in reverse order; inserting at the front restores the format's order for
    // printing.
    if (band.design->kind == BandKind::GroupHeader)
        band.group->headers.push_back(&band);
    else
        band.group->footers.insert(band.group->footers.begin(), &band);
}

} // namespace zumis::report
