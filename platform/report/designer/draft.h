// The format being designed, with its selection and its history. Every edit of the designer goes through it.
#pragma once

#include "platform/report/format.h"

#include <set>

namespace zumis::report {

struct ItemRef {
    int band;
    int item;

    auto operator<=>(const ItemRef&) const = default;
};

enum class Arrangement { Left, Right, Top, Bottom, Centre, SameWidth, SameHeight, SideBySide };

class Draft {
public:
    explicit Draft(const Format& format) : saved_(format), now_{format} {}

    const Format& format() const { return now_.format; }
    bool modified() const { return now_.format != saved_; }
    const Item& item(ItemRef ref) const { return format().bands[size_t(ref.band)].items[size_t(ref.item)]; }

    /// The band that new items go to; -1 when there is none.
    int currentBand() const { return now_.band; }
    const std::set<ItemRef>& selection() const { return now_.selection; }
    void select(int band, std::set<ItemRef> items = {});
    void selectAll();

    /// Changes that follow one another under the same `gesture` are undone as one.
    void change(const std::function<void(Format&)>& edit, const QString& gesture = {});
    void changeItems(const std::function<void(Item&)>& edit, const QString& gesture = {});
    void changeBand(const std::function<void(Band&)>& edit, const QString& gesture = {});
    void endGesture() { gesture_.clear(); }
    bool canUndo() const { return !past_.empty(); }
    bool canRedo() const { return !future_.empty(); }
    void undo() { travel(past_, future_); }
    void redo() { travel(future_, past_); }

    void addBand(BandKind kind);
    /// Bands that belong together, such as a table's, stay in the order given.
    void addBands(const std::vector<Band>& bands);
    void removeBand();
    void moveBand(int places);

    /// Selects the new items.
    void addItems(int band, const std::vector<Item>& items, const QString& gesture = {});
    /// Beside the band's last item, or under it when the row is full.
    QPointF freePlace(int band, QSizeF size) const;
    std::vector<Item> selectedItems() const;
    void removeItems(const QString& gesture = {});
    /// No further than the band's top and left edges allow.
    void moveItems(QPointF by, const QString& gesture = {});
    void arrange(Arrangement how);

    /// After every change of the format or of the selection.
    std::function<void()> onChange;

private:
    struct State {
        Format format;
        int band = -1;
        std::set<ItemRef> selection;
    };

    void edit(const std::function<void(State&)>& edit, const QString& gesture = {});
    void travel(std::vector<State>& from, std::vector<State>& to);
    void notify() const;

    Format saved_;
    State now_;
    std::vector<State> past_;
    std::vector<State> future_;
    QString gesture_;
};

} // namespace zumis::report
