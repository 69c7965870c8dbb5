/*
 * Holds the design being edited, together with the current band, the selection and the history for
 * undo and redo. Changes of the format go through edit(), which works on a copy of the state, lets
 * bands grow around their items, records the old state and notifies the listener. select()
 * replaces band and selection without recording a step, and travel() exchanges the present state
 * for one from the history. Items are referred to by band and index, so operations that reorder or
 * remove them also reset the selection.
 */
#include "platform/report/designer/draft.h"

#include <ranges>

namespace zumis::report {
namespace {

// Each step is a whole copy of the state, so the oldest goes once there are more than this.
constexpr size_t longestHistory = 200;

/// Where a new band goes: page furniture in its printed order, the others by the band in hand.
int placeFor(const std::vector<Band>& bands, BandKind kind, int current) {
    // The kinds between Title and Summary belong to tables, which may repeat, and so share one
    // rank.
    const auto rank = [](BandKind of) {
        return of > BandKind::Title && of < BandKind::Summary ? BandKind::Detail : of;
    };
    const auto firstAfter = [&](int from, auto isLater) {
        return int(std::find_if(bands.begin() + from, bands.end(), isLater) - bands.begin());
    };
    // Before the first band of a later rank: a Title added to a page header and a detail band gets
    // place 1.
    if (rank(kind) != BandKind::Detail)
        return firstAfter(0, [&](const Band& band) { return rank(band.kind) > kind; });
    // Within the table that the current band is part of, which starts where the order of kinds falls back.
    int start = std::max(current, 0);
    // Goes back to the table's start; the loop below then passes the kinds that are not later than
    // the new one and stops where another table begins. With column header, detail, column header,
    // detail and the first detail current, a group footer gets place 2.
    while (start > 0 && bands[size_t(start - 1)].kind <= bands[size_t(start)].kind)
        --start;
    int place = start;
    while (place < int(bands.size()) && bands[size_t(place)].kind <= kind &&
           (place == start || bands[size_t(place - 1)].kind <= bands[size_t(place)].kind))
        ++place;
    return place;
}

void arrangeLike(QRectF& rect, const QRectF& all, const QRectF& first, Arrangement how, double bandWidth) {
    switch (how) {
    case Arrangement::Left:
        return rect.moveLeft(all.left());
    case Arrangement::Right:
        return rect.moveRight(all.right());
    case Arrangement::Top:
        return rect.moveTop(all.top());
    case Arrangement::Bottom:
        return rect.moveBottom(all.bottom());
    // All items move by the same distance, so the group is centred as a block: in a band 200 wide,
    // a group centred at 60 moves by 40.
    case Arrangement::Centre:
        return rect.translate(bandWidth / 2 - all.center().x(), 0);
    case Arrangement::SameWidth:
        return rect.setWidth(first.width());
    case Arrangement::SameHeight:
        return rect.setHeight(first.height());
    // Left to arrange(), which knows where the previous item ended.
    case Arrangement::SideBySide:
        return;
    }
}

} // namespace

void Draft::notify() const {
    if (onChange)
        onChange();
}

// Ends the gesture, so a later change under the same name becomes an undo step of its own.
void Draft::select(int band, std::set<ItemRef> items) {
    now_.band = band;
    now_.selection = std::move(items);
    endGesture();
    notify();
}

void Draft::selectAll() {
    std::set<ItemRef> all;
    for (int band = 0; band < int(format().bands.size()); ++band)
        for (int item = 0; item < int(format().bands[size_t(band)].items.size()); ++item)
            all.insert({band, item});
    select(now_.band, all);
}

// If the given function throws, the present state is untouched, as only the copy was changed.
void Draft::edit(const std::function<void(State&)>& edit, const QString& gesture) {
    State next = now_;
    edit(next);
    for (Band& band : next.format.bands)
        for (const Item& item : band.items)
            band.height = std::max(band.height, item.rect.bottom());
    // A change of selection or current band alone leaves history and redo as they are. Under a
    // repeated gesture name the first old state stands for the whole series, while an empty name
    // records a step each time.
    if (next.format != now_.format) {
        if (gesture.isEmpty() || gesture != gesture_)
            past_.push_back(now_);
        if (past_.size() > longestHistory)
            past_.erase(past_.begin());
        future_.clear();
        gesture_ = gesture;
    }
    now_ = std::move(next);
    notify();
}

void Draft::change(const std::function<void(Format&)>& change, const QString& gesture) {
    edit([&](State& state) { change(state.format); }, gesture);
}

void Draft::changeItems(const std::function<void(Item&)>& change, const QString& gesture) {
    edit(
        [&](State& state) {
            for (const ItemRef ref : state.selection)
                change(state.format.bands[size_t(ref.band)].items[size_t(ref.item)]);
        },
        gesture);
}

void Draft::changeBand(const std::function<void(Band&)>& change, const QString& gesture) {
    if (now_.band >= 0)
        edit([&](State& state) { change(state.format.bands[size_t(state.band)]); }, gesture);
}

void Draft::travel(std::vector<State>& from, std::vector<State>& to) {
    if (from.empty())
        return;
    // The state includes band and selection, so these return along with the format.
    to.push_back(std::exchange(now_, from.back()));
    from.pop_back();
    endGesture();
    notify();
}

void Draft::addBand(BandKind kind) {
    edit([&](State& state) {
        auto& bands = state.format.bands;
        const int place = placeFor(bands, kind, state.band);
        Band band{.kind = kind,
                  .height = kind == BandKind::PageHeader || kind == BandKind::Title ? 20.0 : 6.0};
        if (band.isGroupBand() || kind == BandKind::ColumnHeader) {
            const bool isHeader = kind != BandKind::GroupFooter;
            // A header takes its data set from the nearest row band below that has one, a group
            // footer from the nearest above. The new band is not yet inserted, so place is still
            // the index of the band that will follow it.
            for (int i = isHeader ? place : place - 1; i >= 0 && i < int(bands.size()) && band.set.isEmpty();
                 i += isHeader ? 1 : -1)
                band.set = bands[size_t(i)].walksRows() ? bands[size_t(i)].set : QString();
        }
        bands.insert(bands.begin() + place, band);
        state.band = place;
        state.selection.clear();
    });
}

void Draft::addBands(const std::vector<Band>& added) {
    edit([&](State& state) {
        auto& bands = state.format.bands;
        const BandKind first = added.front().kind;
        // A table goes behind the existing ones, before the first Summary or later kind. The list
        // must not be empty, as its first band decides.
        const BandKind last =
            first > BandKind::Title && first < BandKind::Summary ? BandKind::GroupFooter : first;
        const auto place = std::ranges::find_if(bands, [&](const Band& band) { return band.kind > last; });
        // Worked out before insert(), which invalidates the iterator.
        state.band = int(place - bands.begin());
        state.selection.clear();
        bands.insert(place, added.begin(), added.end());
    });
}

void Draft::removeBand() {
    if (now_.band < 0)
        return;
    edit([&](State& state) {
        state.format.bands.erase(state.format.bands.begin() + state.band);
        // Removing the last in the list makes its predecessor current; removing the sole band
        // gives -1, meaning none.
        state.band = std::min(state.band, int(state.format.bands.size()) - 1);
        state.selection.clear();
    });
}

void Draft::moveBand(int places) {
    const int target = now_.band + places;
    if (now_.band < 0 || target < 0 || target >= int(format().bands.size()))
        return;
    edit([&](State& state) {
        std::swap(state.format.bands[size_t(state.band)], state.format.bands[size_t(target)]);
        state.band = target;
        state.selection.clear();
    });
}

void Draft::addItems(int band, const std::vector<Item>& added, const QString& gesture) {
    edit(
        [&](State& state) {
            auto& items = state.format.bands.at(size_t(band)).items;
            state.band = band;
            state.selection.clear();
            for (const Item& item : added) {
                state.selection.insert({band, int(items.size())});
                items.push_back(item);
            }
        },
        gesture);
}

QPointF Draft::freePlace(int index, QSizeF size) const {
    const Band& band = format().bands.at(size_t(index));
    if (band.items.empty())
        return {};
    const QRectF last = band.items.back().rect;
    // Beside the item added last if the width allows, else at the left below the lowest item. In a
    // band 190 wide with the last item ending at 170, one of 30 starts a new line.
    if (last.right() + size.width() <= format().widthOf(band))
        return last.topRight();
    return {0, std::ranges::max(band.items, {}, [](const Item& item) {
                   return item.rect.bottom();
               }).rect.bottom()};
}

std::vector<Item> Draft::selectedItems() const {
    std::vector<Item> items;
    for (const ItemRef ref : selection())
        items.push_back(item(ref));
    return items;
}

void Draft::removeItems(const QString& gesture) {
    edit(
        [&](State& state) {
            // Backwards, because erasing an item shifts the indices of those behind it.
            for (const ItemRef ref : state.selection | std::views::reverse) {
                auto& items = state.format.bands[size_t(ref.band)].items;
                items.erase(items.begin() + ref.item);
            }
            state.selection.clear();
        },
        gesture);
}

void Draft::moveItems(QPointF by, const QString& gesture) {
    // The item nearest the edge limits the shift for all, so the group keeps its shape: with left
    // edges at 3 and 10, a move by -5 becomes -3.
    for (const ItemRef ref : selection())
        by = {std::max(by.x(), std::min(0.0, -item(ref).rect.left())),
              std::max(by.y(), -item(ref).rect.top())};
    changeItems([&](Item& item) { item.rect.translate(by); }, gesture);
}

void Draft::arrange(Arrangement how) {
    if (selection().empty())
        return;
    std::vector<ItemRef> fromLeft(selection().begin(), selection().end());
    // The leftmost item leads: it gives the size for equal widths and heights, and side by side
    // the others follow it in this order.
    std::ranges::stable_sort(fromLeft, {}, [&](ItemRef ref) { return item(ref).rect.left(); });
    const QRectF first = item(fromLeft.front()).rect;
    QRectF all = first;
    for (const ItemRef ref : fromLeft)
        all |= item(ref).rect;
    change([&](Format& format) {
        std::map<int, double> nextLeft; // by band
        for (const ItemRef ref : fromLeft) {
            Band& band = format.bands[size_t(ref.band)];
            QRectF& rect = band.items[size_t(ref.item)].rect;
            arrangeLike(rect, all, first, how, format.widthOf(band));
            // The first item in each band stays where it is, and the next ones join its right
            // edge: 10 to 30 and 50 to 70 become 10 to 30 and 30 to 50.
            if (how == Arrangement::SideBySide && nextLeft.contains(ref.band))
                rect.moveLeft(nextLeft[ref.band]);
            nextLeft[ref.band] = rect.right();
        }
    });
}

} // namespace zumis::report
