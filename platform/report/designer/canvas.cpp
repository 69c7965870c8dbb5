/*
 * Draws the report being designed and translates between mouse pixels and places on its bands.
 * Bands are stacked under a ruler, each below its caption, and bandArea() defines that layout for
 * both painting and hit testing. Items are measured in millimetres from their band's corner, and
 * scale_ holds the pixels per millimetre. refresh() derives scale_ and the widget's minimum size
 * from the draft, so it has to run after changes that affect either.
 */
#include "platform/report/designer/canvas.h"

#include "platform/io/barcode.h"
#include "platform/report/painting.h"
#include "platform/report/typesetter.h"

#include <QPainter>

namespace zumis::report {
namespace {

// These sizes are pixels and do not follow the zoom, unlike bands and items.
constexpr double rulerSize = 24;
constexpr double captionHeight = 22;
constexpr double handleSize = 6;
const QColor deskColor(0xdf, 0xe3, 0xe8);
const QColor selectionColor(0x1a, 0x66, 0xc2);

QString captionOf(const Band& band) {
    // The caption list is indexed by the band kind's number, so its order must match the enum.
    QString caption = bandCaptions()[int(band.kind)];
    if (!band.set.isEmpty())
        caption += "　" + band.set;
    else if (band.walksRows())
        caption += "　（請把欄位拖進來，或在右側選擇資料集）";
    if (!band.groupBy.isEmpty())
        caption += "　依 " + band.groupBy + " 分組";
    return caption;
}

/// Stands in for a picture or code that only a running report has.
Artwork sampleOf(const Item& item) {
    if (item.kind == ItemKind::Barcode || item.kind == ItemKind::QrCode) {
        // Filled by position, so the order of Barcode's fields matters here.
        const Barcode sample{"471000000000",
                             item.kind == ItemKind::QrCode ? Symbology::Qr : Symbology(item.symbology), false,
                             item.caption};
        return [sample](QPainter& painter, const QRectF& box) { paintBarcode(painter, box, sample); };
    }
    Picture picture;
    // A missing or damaged picture yields no artwork, and paintItems() then writes a placeholder
    // text instead.
    if (item.kind != ItemKind::Picture || !quietly([&] { picture = Picture::fromData(item.picture); }) ||
        picture.isNull())
        return {};
    return [picture](QPainter& painter, const QRectF& box) { picture.paint(painter, box); };
}

} // namespace

Canvas::Canvas(Draft& draft, const Catalog& catalog) : draft_(draft), catalog_(catalog) {
    setObjectName("canvas");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
    refresh();
}

void Canvas::refresh() {
    constexpr double beside = rulerSize + 16;
    const double paper = draft_.format().page.body().width();
    // An explicit zoom of 1 means 4 pixels per millimetre. With no zoom the paper is fitted to the
    // widget: 840 pixels wide, less 40 beside it, over 200 mm of paper gives 4. The lower limit
    // keeps the scale positive in a very narrow widget.
    scale_ = zoom_ > 0 ? 4 * zoom_ : std::clamp((width() - beside) / paper, 0.2, 6.0);
    // Needs the new scale_, as bandArea() multiplies by it.
    const double bottom = bandCount() > 0 ? bandArea(bandCount() - 1).bottom() : 0;
    // When fitting, the minimum width stays small so that the widget can become narrower again.
    setMinimumSize(zoom_ > 0 ? int(beside + paper * scale_) : 200, int(bottom) + 80);
    update();
}

void Canvas::setZoom(double factor) {
    zoom_ = factor;
    refresh();
}

QRectF Canvas::bandArea(int index) const {
    // Each band adds its scaled height and one caption. At scale 4 a first band of 10 mm spans 46
    // to 86, and the second starts at 108.
    double top = rulerSize + captionHeight;
    for (int i = 0; i < index; ++i)
        top += band(i).height * scale_ + captionHeight;
    return {rulerSize, top, draft_.format().widthOf(band(index)) * scale_, band(index).height * scale_};
}

QPointF Canvas::pointOf(int band, QPointF millimetres) const {
    return bandArea(band).topLeft() + millimetres * scale_;
}

QPointF Canvas::placeIn(int band, QPointF pixel) const {
    // The inverse of pointOf(). The result may lie outside the band, even at negative coordinates.
    return (pixel - bandArea(band).topLeft()) / scale_;
}

QRectF Canvas::itemArea(ItemRef ref) const {
    const QRectF& rect = draft_.item(ref).rect;
    return {pointOf(ref.band, rect.topLeft()), rect.size() * scale_};
}

int Canvas::bandAt(QPointF pixel) const {
    // The first band ending at or below the pixel wins, so a caption belongs to the band beneath
    // it. The horizontal position is ignored; the ruler's strip and the space under the last band
    // give -1.
    for (int i = 0; i < bandCount(); ++i)
        if (pixel.y() >= rulerSize && pixel.y() <= bandArea(i).bottom())
            return i;
    return -1;
}

int Canvas::bandEdgeAt(QPointF pixel) const {
    // The grip reaches 1 pixel into the band and 5 below it. A band ending at 86 is caught from 85
    // to 91.
    for (int i = 0; i < bandCount(); ++i)
        if (const double below = pixel.y() - bandArea(i).bottom(); below >= -1 && below <= 5)
            return i;
    return -1;
}

/// The smallest, so that a box does not hide what is in it.
std::optional<ItemRef> Canvas::itemAt(QPointF pixel) const {
    std::optional<ItemRef> found;
    double smallest = 0;
    for (int b = 0; b < bandCount(); ++b) {
        for (int i = 0; i < int(band(b).items.size()); ++i) {
            // Lines have next to no area of their own, so they get a wider margin to be hit.
            const double reach = band(b).items[size_t(i)].kind == ItemKind::Line ? 3 : 0.5;
            const QRectF area = itemArea({b, i}).adjusted(-reach, -reach, reach, reach);
            // On equal areas the later item wins, which is also the one painted on top.
            if (area.contains(pixel) && (!found || area.width() * area.height() <= smallest)) {
                found = {b, i};
                smallest = area.width() * area.height();
            }
        }
    }
    return found;
}

// A box gets eight handles. A horizontal line has no height and gets only its left and right ends;
// a vertical one gets only top and bottom. An item with neither width nor height still gets top
// and bottom, so it can be pulled open.
std::vector<std::pair<QPointF, Qt::Edges>> Canvas::handlesOf(const QRectF& area) {
    const QPointF middle = area.center();
    std::vector<std::pair<QPointF, Qt::Edges>> handles;
    if (area.width() > 0)
        handles = {{{area.right(), middle.y()}, Qt::RightEdge}, {{area.left(), middle.y()}, Qt::LeftEdge}};
    if (area.height() > 0 || area.width() == 0)
        handles.insert(handles.end(), {{{middle.x(), area.bottom()}, Qt::BottomEdge},
                                       {{middle.x(), area.top()}, Qt::TopEdge}});
    if (!area.isEmpty())
        handles.insert(handles.end(), {{area.bottomRight(), Qt::BottomEdge | Qt::RightEdge},
                                       {area.bottomLeft(), Qt::BottomEdge | Qt::LeftEdge},
                                       {area.topRight(), Qt::TopEdge | Qt::RightEdge},
                                       {area.topLeft(), Qt::TopEdge | Qt::LeftEdge}});
    return handles;
}

std::optional<std::pair<ItemRef, Qt::Edges>> Canvas::handleAt(QPointF pixel) const {
    for (const ItemRef ref : draft_.selection())
        for (const auto& [point, edges] : handlesOf(itemArea(ref)))
            if ((point - pixel).manhattanLength() <= handleSize)
                return std::pair(ref, edges);
    return std::nullopt;
}

void Canvas::paintEvent(QPaintEvent*) {
    guarded([&] {
        QPainter painter(this);
        painter.fillRect(rect(), deskColor);
        paintRuler(painter);
        for (int i = 0; i < bandCount(); ++i)
            paintBand(painter, i);
        // A second pass, so that the white ground of a following band cannot cover an item
        // reaching past its own.
        for (int i = 0; i < bandCount(); ++i)
            paintItems(painter, i);
        paintSelection(painter);
        if (bandCount() == 0)
            painter.drawText(visibleRegion().boundingRect(), Qt::AlignCenter,
                             "這是一張空白的報表。\n\n"
                             "按「抬頭」放入公司名稱與標題，按「表格」挑選要列印的明細欄位，\n"
                             "再把左側的欄位拖到要印的位置。");
    });
}

void Canvas::paintRuler(QPainter& painter) const {
    const double width = draft_.format().page.body().width();
    painter.save();
    painter.fillRect(QRectF(rulerSize, 0, width * scale_, rulerSize), Qt::white);
    QFont small = font();
    small.setPixelSize(10);
    painter.setFont(small);
    painter.setPen(Qt::darkGray);
    // Below 3 pixels per millimetre single ticks would run together, so only every fifth is drawn.
    for (int mm = 0; mm <= width; mm += scale_ < 3 ? 5 : 1) {
        const double x = rulerSize + mm * scale_;
        painter.drawLine(QLineF(x, rulerSize - (mm % 10 == 0 ? 10 : mm % 5 == 0 ? 6 : 3), x, rulerSize - 1));
        if (mm % 10 == 0)
            painter.drawText(QRectF(x - 15, 0, 30, 13), Qt::AlignCenter, QString::number(mm));
    }
    for (int i = 0; i < bandCount(); ++i) {
        const QRectF area = bandArea(i);
        painter.fillRect(QRectF(0, area.top(), rulerSize - 1, area.height()), Qt::white);
        // Counting restarts at each band, because items are measured from their band's top. The 0
        // gets a tick but no number.
        for (int mm = 0; mm <= band(i).height; mm += 5) {
            const double y = area.top() + mm * scale_;
            painter.drawLine(QLineF(rulerSize - (mm % 10 == 0 ? 7 : 4), y, rulerSize - 1, y));
            if (mm > 0 && mm % 10 == 0)
                painter.drawText(QRectF(0, y - 12, rulerSize - 7, 13), Qt::AlignRight, QString::number(mm));
        }
    }
    painter.restore();
}

void Canvas::paintBand(QPainter& painter, int index) const {
    const QRectF area = bandArea(index);
    const bool current = index == draft_.currentBand();
    // The caption spans the whole page body, while the area below it is as wide as the band
    // itself.
    const QRectF caption(area.left(), area.top() - captionHeight,
                         draft_.format().page.body().width() * scale_, captionHeight);
    painter.fillRect(caption, current ? QColor(0xb9, 0xd3, 0xf2) : QColor(0xcb, 0xd1, 0xd9));
    painter.setPen(QColor(0x22, 0x2b, 0x36));
    painter.drawText(caption.adjusted(6, 0, 0, 0), Qt::AlignVCenter, captionOf(band(index)));

    painter.fillRect(area, Qt::white);
    painter.setPen(QColor(0xea, 0xee, 0xf3));
    // A grid line every 5 mm. The step is above zero because scale_ is, which is what ends the
    // loop.
    for (double x = area.left(); x < area.right(); x += 5 * scale_)
        painter.drawLine(QLineF(x, area.top(), x, area.bottom() - 1));
    for (double y = area.top(); y < area.bottom(); y += 5 * scale_)
        painter.drawLine(QLineF(area.left(), y, area.right() - 1, y));
}

void Canvas::paintItems(QPainter& painter, int index) const {
    const Format& format = draft_.format();
    const QStringList nearSets = QStringList(band(index).set) + format.uses;
    Typesetter typesetter(format);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Moving to the band's corner before scaling lets everything below draw in millimetres with
    // the items' own rectangles.
    painter.translate(bandArea(index).topLeft());
    painter.scale(scale_, scale_);
    for (const Item& item : band(index).items) {
        // The element points at the draft's item and is used only within this pass.
        Element element{.design = &item, .rect = item.rect, .artwork = sampleOf(item)};
        const bool isFigure = item.kind == ItemKind::Line || item.kind == ItemKind::Box;
        const QString placeholder = item.kind == ItemKind::Picture ? "圖片 " + item.name : QString();
        if (!element.artwork && !isFigure)
            typesetter.setText(element, placeholder + catalog_.readable(item.text, nearSets), false);
        if (!isFigure) {
            // Width 0 makes a cosmetic pen, which stays one pixel wide under any scale.
            painter.setPen(QPen(QColor(0xa8, 0xb4, 0xc2), 0, Qt::DotLine));
            painter.drawRect(item.rect);
        }
        paintElement(painter, format, element);
    }
    painter.restore();
}

void Canvas::paintSelection(QPainter& painter) const {
    // With no move under way the shift is zero and the outlines lie on the items themselves.
    painter.setPen(selectionColor);
    // While items are being moved only their outlines follow the mouse.
    const QPointF shift = drag_ == Drag::Move && dragging_ ? draggedTo_ - pressedAt_ : QPointF();
    for (const ItemRef ref : draft_.selection()) {
        const QRectF area = itemArea(ref).translated(shift);
        painter.drawRect(area);
        for (const auto& [point, edges] : handlesOf(area))
            painter.fillRect(
                QRectF(point - QPointF(handleSize, handleSize) / 2, QSizeF(handleSize, handleSize)),
                selectionColor);
    }
    if (drag_ == Drag::Lasso && dragging_) {
        painter.setPen(QPen(selectionColor, 1, Qt::DashLine));
        painter.drawRect(QRectF(pressedAt_, draggedTo_));
    }
    // The hint for an empty report is written after this and uses the pen left here.
    painter.setPen(Qt::darkGray);
}

} // namespace zumis::report
