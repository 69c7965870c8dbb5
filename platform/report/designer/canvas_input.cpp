/*
 * Turns mouse, key and drop events into changes of the draft. press() looks at what lies under the
 * pixel, chooses the kind of drag and keeps the grabbed item with its rectangle at that moment;
 * mouseMoveEvent() passes later positions to dragTo(), and mouseReleaseEvent() finishes the drag.
 * Resizing and band heights alter the draft while the mouse is still moving, whereas a move or a
 * lasso takes effect on release. The repeated changes of one drag share a gesture name, which
 * makes them one step for undo.
 */
#include "platform/report/designer/canvas.h"

#include <QDropEvent>
#include <QMimeData>

#include <cmath>

namespace zumis::report {
namespace {

// In pixels, across and down added together: 2 right and 2 down is already a drag. Less counts as
// a click, so a trembling hand moves nothing.
constexpr double dragThreshold = 4;
const QString mouseGesture = "mouse";

/// A line may have no width or no height; nothing else can be made to vanish.
double leastSize(const Item& item) {
    return item.kind == ItemKind::Line ? 0 : 1;
}

} // namespace

// With snapping 12.34 mm becomes 12, without it 12.3, so lengths stay at tenths of a millimetre
// even then.
double Canvas::snapped(double length) const {
    return snapping_ ? std::round(length) : std::round(length * 10) / 10;
}

/// The edge of another item, in any band, draws more strongly than the grid: that keeps columns in line.
double Canvas::snappedX(double x) const {
    // The first edge within half a millimetre wins, not the nearest one. Selected items are passed
    // over, or a dragged item would stick to its own edges. With another item's edge at 20.4, x =
    // 20.1 gives 20.4 instead of 20.
    for (int b = 0; snapping_ && b < bandCount(); ++b)
        for (int i = 0; i < int(band(b).items.size()); ++i)
            for (const double edge : {draft_.item({b, i}).rect.left(), draft_.item({b, i}).rect.right()})
                if (std::abs(edge - x) <= 0.5 && !draft_.selection().contains({b, i}))
                    return edge;
    return snapped(x);
}

void Canvas::press(QPointF pixel, bool adding) {
    pressedAt_ = draggedTo_ = pixel;
    dragging_ = false;
    std::set<ItemRef> selection = draft_.selection();
    // With Shift or Ctrl the handles are passed over, so that a click there still adds or removes
    // the item.
    if (const auto handle = adding ? std::nullopt : handleAt(pixel)) {
        drag_ = Drag::Resize;
        std::tie(grabbed_, edges_) = *handle;
    } else if (const auto item = itemAt(pixel)) {
        // A plain click on an item that is already selected keeps the others, so that the whole
        // group can be dragged.
        if (!adding && !selection.contains(*item))
            selection.clear();
        // insert() reports false for an item that was selected before; only then, and when adding,
        // is it taken out again, and no drag begins.
        const bool dropped = !selection.insert(*item).second && adding && selection.erase(*item);
        drag_ = dropped ? Drag::None : Drag::Move;
        grabbed_ = *item;
    } else {
        const int edge = bandEdgeAt(pixel);
        drag_ = edge >= 0 ? Drag::BandHeight : Drag::Lasso;
        const int band = edge >= 0 ? edge : bandAt(pixel);
        // The band whose edge is pulled has to become the current one, because dragTo() changes
        // the height of the current band.
        draft_.select(band >= 0 ? band : draft_.currentBand(), adding ? selection : std::set<ItemRef>());
        return;
    }
    grabbedRect_ = draft_.item(grabbed_).rect;
    draft_.select(grabbed_.band, selection);
}

// The distance counts from the press, so the wanted edge comes from grabbedRect_ and the margin is
// what is still missing from the present one. With the left edge at 10 and a pull of 3.2 to the
// left, the wanted edge is 7 and the margin 3; at the next event with the same distance the margin
// is 0. The selected items all get the same margins.
void Canvas::resizeBy(QPointF distance) {
    const QRectF now = draft_.item(grabbed_).rect;
    QMarginsF by;
    if (edges_ & Qt::LeftEdge)
        by.setLeft(now.left() - snappedX(std::max(0.0, grabbedRect_.left() + distance.x())));
    if (edges_ & Qt::RightEdge)
        by.setRight(snappedX(grabbedRect_.right() + distance.x()) - now.right());
    if (edges_ & Qt::TopEdge)
        by.setTop(now.top() - snapped(std::max(0.0, grabbedRect_.top() + distance.y())));
    if (edges_ & Qt::BottomEdge)
        by.setBottom(snapped(grabbedRect_.bottom() + distance.y()) - now.bottom());
    draft_.changeItems(
        [&](Item& item) {
            const QRectF rect = item.rect.marginsAdded(by);
            if (std::min(rect.width(), rect.height()) >= leastSize(item) && rect.top() >= 0)
                item.rect = rect;
        },
        mouseGesture);
}

void Canvas::dragTo(QPointF pixel) {
    draggedTo_ = pixel;
    // Once set, this stays set until the next press, so an item can also be dragged back to where
    // it began.
    dragging_ = dragging_ || (pixel - pressedAt_).manhattanLength() >= dragThreshold;
    if (dragging_ && drag_ == Drag::Resize)
        resizeBy((pixel - pressedAt_) / scale_);
    if (dragging_ && drag_ == Drag::BandHeight) {
        // Draft::edit() raises the height again to the lowest item's bottom, so a band cannot be
        // pulled shut over its items.
        const double height = std::max(0.0, snapped(placeIn(draft_.currentBand(), pixel).y()));
        draft_.changeBand([&](Band& band) { band.height = height; }, mouseGesture);
    }
    update();
}

/// Items of one band go to the band that they are dropped on.
void Canvas::dropItems(QPointF pixel) {
    // Needs a selection that is not empty; mouseMoveEvent(), which the release runs first, gives
    // up the drag if the grabbed item is no longer selected.
    const bool oneBand = draft_.selection().begin()->band == draft_.selection().rbegin()->band;
    const int target = oneBand && bandAt(pixel) >= 0 ? bandAt(pixel) : grabbed_.band;
    const QPointF corner = placeIn(target, itemArea(grabbed_).topLeft() + pixel - pressedAt_);
    // The grabbed item's corner is what snaps, and the whole selection moves by the same distance:
    // from x = 10 to a corner at 24.6, snapped to 25, makes 15.
    const QPointF by = QPointF(snappedX(corner.x()), snapped(corner.y())) - grabbedRect_.topLeft();
    if (target != grabbed_.band) {
        std::vector<Item> items = draft_.selectedItems();
        for (Item& item : items)
            item.rect.moveTo(std::max(0.0, item.rect.x() + by.x()), std::max(0.0, item.rect.y() + by.y()));
        // The items were copied beforehand, as removal empties the selection. The shared gesture
        // name lets one undo bring them back to their old band.
        draft_.removeItems(mouseGesture);
        draft_.addItems(target, items, mouseGesture);
    } else {
        draft_.moveItems(by);
    }
}

void Canvas::showCursorFor(QPointF pixel) {
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (const auto handle = handleAt(pixel)) {
        const Qt::Edges edges = handle->second;
        const bool across = edges & (Qt::LeftEdge | Qt::RightEdge),
                   along = edges & (Qt::TopEdge | Qt::BottomEdge);
        // Top left and bottom right give equal answers and so the falling diagonal; at the other
        // two corners just one of the flags is set.
        const bool falling = edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge);
        shape = !along    ? Qt::SizeHorCursor
                : !across ? Qt::SizeVerCursor
                : falling ? Qt::SizeFDiagCursor
                          : Qt::SizeBDiagCursor;
    } else if (itemAt(pixel)) {
        shape = Qt::SizeAllCursor;
    } else if (bandEdgeAt(pixel) >= 0) {
        shape = Qt::SplitVCursor;
    }
    setCursor(shape);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    guarded([&] {
        press(event->position(), event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
        if (event->button() != Qt::LeftButton)
            drag_ = Drag::None;
    });
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    // A shortcut may have taken the grabbed item away in the middle of a drag.
    const bool holdsItem = drag_ == Drag::Move || drag_ == Drag::Resize;
    if ((holdsItem && !draft_.selection().contains(grabbed_)) ||
        (drag_ == Drag::BandHeight && draft_.currentBand() < 0))
        drag_ = Drag::None;
    guarded([&] { drag_ == Drag::None ? showCursorFor(event->position()) : dragTo(event->position()); });
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    mouseMoveEvent(event);
    guarded([&] {
        // Cleared before anything is changed, so no drag is left over if a change fails.
        const Drag drag = std::exchange(drag_, Drag::None);
        if (dragging_ && drag == Drag::Move)
            dropItems(event->position());
        if (dragging_ && drag == Drag::Lasso) {
            // The added pixel here and the 0.1 below give lines and straight lassos an area, since
            // intersects() is false for a rectangle without width or height.
            const QRectF lasso = QRectF(pressedAt_, draggedTo_).normalized().adjusted(0, 0, 1, 1);
            std::set<ItemRef> caught = draft_.selection();
            for (int b = 0; b < bandCount(); ++b)
                for (int i = 0; i < int(band(b).items.size()); ++i)
                    if (lasso.intersects(itemArea({b, i}).adjusted(0, 0, 0.1, 0.1)))
                        caught.insert({b, i});
            draft_.select(caught.empty() ? draft_.currentBand() : caught.begin()->band, caught);
        }
        draft_.endGesture();
        update();
    });
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
    guarded([&] {
        press(event->position(), false);
        drag_ = Drag::None;
        if (!draft_.selection().empty() && onEditItem)
            onEditItem();
    });
}

void Canvas::keyPressEvent(QKeyEvent* event) {
    static const std::map<int, QPointF> directions{
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    const auto direction = directions.find(event->key());
    guarded([&] {
        if (event->key() == Qt::Key_Escape && !draft_.selection().empty())
            return draft_.select(draft_.currentBand());
        if (direction == directions.end() || draft_.selection().empty())
            return QWidget::keyPressEvent(event);
        const QPointF by = direction->second * (event->modifiers() & Qt::ControlModifier ? 0.1 : 1);
        // The gesture names join repeated key presses into one undo step, until a selection or
        // another kind of change comes between.
        if (!(event->modifiers() & Qt::ShiftModifier))
            return draft_.moveItems(by, "move");
        draft_.changeItems(
            [&](Item& item) {
                const QSizeF size = item.rect.size() + QSizeF(by.x(), by.y());
                item.rect.setSize(size.expandedTo({leastSize(item), leastSize(item)}));
            },
            "resize");
    });
}

void Canvas::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(fieldMimeType))
        event->acceptProposedAction();
}

void Canvas::dropEvent(QDropEvent* event) {
    guarded([&] {
        const QString reference = QString::fromUtf8(event->mimeData()->data(fieldMimeType));
        const FieldInfo* field = catalog_.find(reference.section('.', 0, 0), reference.section('.', 1));
        if (!field)
            return;
        const int target = bandAt(event->position());
        if (target < 0)
            return addField(*field, draft_.currentBand());
        const QPointF place = placeIn(target, event->position());
        // In a band of one row's height the field goes into that row.
        const double top = band(target).height < 9 ? 0 : snapped(std::max(0.0, place.y() - 3));
        addField(*field, target, QPointF(snappedX(std::max(0.0, place.x())), top));
        event->acceptProposedAction();
    });
}

void Canvas::addField(const FieldInfo& field, int target, std::optional<QPointF> place) {
    if (target < 0) {
        draft_.addBand(BandKind::Detail);
        target = draft_.currentBand();
    }
    Item item = itemFor(field, band(target));
    item.rect.moveTopLeft(place.value_or(draft_.freePlace(target, item.rect.size())));
    draft_.addItems(target, {item}, "field");
    // The first field put into a row band without a data set decides the band's set. Under the
    // same gesture name as the item, both are undone together.
    if (band(target).walksRows() && band(target).set.isEmpty())
        draft_.changeBand([&](Band& band) { band.set = field.set; }, "field");
    draft_.endGesture();
    setFocus();
}

} // namespace zumis::report
