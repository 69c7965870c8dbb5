// The designer's drawing area: the bands under a ruler, and the mouse and keys that work on their items.
#pragma once

#include "platform/report/designer/catalog.h"
#include "platform/report/designer/draft.h"

#include <QWidget>

namespace zumis::report {

class Canvas : public QWidget {
public:
    /// What is dragged from the field list: "set.field".
    static constexpr auto fieldMimeType = "application/x-zumis-field";

    Canvas(Draft& draft, const Catalog& catalog);

    /// Follows a change of the draft.
    void refresh();
    /// 0 fits the page to the window's width.
    void setZoom(double factor);
    void setSnapping(bool on) { snapping_ = on; }
    /// The pixel of a place in a band.
    QPointF pointOf(int band, QPointF millimetres) const;
    /// At the given place, or at the band's next free one.
    void addField(const FieldInfo& field, int band, std::optional<QPointF> place = {});

    /// An item was double-clicked.
    std::function<void()> onEditItem;

private:
    enum class Drag { None, Move, Resize, BandHeight, Lasso };

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override { refresh(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    int bandCount() const { return int(draft_.format().bands.size()); }
    const Band& band(int index) const { return draft_.format().bands[size_t(index)]; }
    QRectF bandArea(int band) const;
    QRectF itemArea(ItemRef ref) const;
    QPointF placeIn(int band, QPointF pixel) const;
    /// A band's caption belongs to it; -1 outside all bands.
    int bandAt(QPointF pixel) const;
    int bandEdgeAt(QPointF pixel) const;
    std::optional<ItemRef> itemAt(QPointF pixel) const;
    std::optional<std::pair<ItemRef, Qt::Edges>> handleAt(QPointF pixel) const;
    static std::vector<std::pair<QPointF, Qt::Edges>> handlesOf(const QRectF& area);

    void paintRuler(QPainter& painter) const;
    void paintBand(QPainter& painter, int index) const;
    void paintItems(QPainter& painter, int index) const;
    void paintSelection(QPainter& painter) const;

    void press(QPointF pixel, bool adding);
    void dragTo(QPointF pixel);
    void resizeBy(QPointF distance);
    void dropItems(QPointF pixel);
    void showCursorFor(QPointF pixel);
    double snapped(double length) const;
    double snappedX(double x) const;

    Draft& draft_;
    const Catalog& catalog_;
    double zoom_ = 0;
    double scale_ = 4; // pixels to the millimetre
    bool snapping_ = true;

    Drag drag_ = Drag::None;
    bool dragging_ = false; // the mouse has gone far enough
    QPointF pressedAt_;
    QPointF draggedTo_;
    ItemRef grabbed_{};
    QRectF grabbedRect_;
    Qt::Edges edges_;
};

} // namespace zumis::report
