/*
 * Turns planned bands into blocks of filled elements, row by row. compose() evaluates each item
 * against the evaluator's current state through fill(), then lets the block grow. An item that
 * depends on something not yet known gets an empty element with a LateText, whose snapshot records
 * what the expressions need from the current row. Once the pages are laid out, finish() runs the
 * same fill() on those snapshots. Caches are keyed by the addresses of items in the plan, so the
 * plan must stay in place throughout.
 */
#include "platform/report/composer.h"

#include "platform/io/barcode.h"

#include <QFileInfo>

namespace zumis::report {

// Carries a postponed item from compose() to finish(). It points into the plan and owns its
// snapshot, because the evaluator will have moved on to other rows by then.
struct LateText {
    const PlannedBand* band;
    const PlannedItem* item;
    Snapshot snapshot;
};

namespace {

/// A damaged picture leaves a gap instead of stopping the print.
Picture pictureFrom(const QByteArray& bytes) {
    Picture picture;
    quietly([&] { picture = Picture::fromData(bytes); });
    return picture;
}

/// A cell whose condition fails stays in its table, empty.
bool keepsFrame(const Item& item) {
    return item.kind != ItemKind::Line && item.kind != ItemKind::Box && item.border != NoSide;
}

Artwork artworkOf(const Picture& picture) {
    if (picture.isNull())
        return {};
    // The picture is captured by value, since painting happens after this function has returned.
    return [picture](QPainter& painter, const QRectF& box) { picture.paint(painter, box); };
}

Artwork barcodeOf(const Item& item, const QString& text) {
    const Symbology symbology = item.kind == ItemKind::QrCode ? Symbology::Qr : Symbology(item.symbology);
    const Barcode barcode{.text = text, .symbology = symbology, .showText = item.caption};
    return [barcode](QPainter& painter, const QRectF& box) { paintBarcode(painter, box, barcode); };
}

} // namespace

Composer::Composer(const Plan& plan, const Environment& environment, Evaluator& evaluator)
    : environment_(environment), evaluator_(evaluator), typesetter_(plan.format) {
    for (const Band& band : plan.format.bands) {
        for (const Item& item : band.items) {
            if (item.kind == ItemKind::Picture) {
                NamedPicture named{item.name, item.rect.size(), pictureFrom(item.picture)};
                if (!item.name.isEmpty() && environment.afterLoaded)
                    environment.afterLoaded(named);
                // Stored after the hook has run, so a change it makes to the named picture is
                // kept.
                pictures_[&item] = named.picture;
            }
            if (item.hook.isEmpty())
                continue;
            // An unknown hook raises here, before any band is composed.
            if (!environment.findTextHook || !(hooks_[&item] = environment.findTextHook(item.hook)))
                throw Error("報表用到的處理程序 " + item.hook + " 不存在");
        }
    }
}

template <class Visitable>
bool Composer::isLate(const Visitable& visitable) {
    bool late = false;
    visitable.visit([&](const Expression& part) { late = late || evaluator_.isLate(part); });
    return late;
}

bool Composer::isLate(const PlannedBand& band, const PlannedItem& item) {
    // Lateness is decided once per item and reused for every row. The band's condition counts too,
    // because until it is known nobody can tell whether the item prints.
    const auto [entry, added] = lateItems_.try_emplace(&item);
    if (added)
        entry->second = isLate(band.condition) || isLate(item.condition) || isLate(item.text);
    return entry->second;
}

bool Composer::isWanted(const PlannedBand& band) {
    // A late condition counts as wanted, so the band takes its room; finish() settles it and
    // removes the elements if it fails.
    return !band.condition || isLate(band.condition) || holds(band.condition, evaluator_);
}

std::shared_ptr<LateText> Composer::postpone(const PlannedBand& band, const PlannedItem& item) {
    auto late = std::make_shared<LateText>(&band, &item);
    const auto record = [&](const Expression& part) { evaluator_.record(part, late->snapshot); };
    band.condition.visit(record);
    item.condition.visit(record);
    item.text.visit(record);
    return late;
}

Picture Composer::pictureOf(const PlannedItem& item, Context& context) {
    const Item& design = *item.design;
    NamedPicture named{design.name, design.rect.size(), pictures_[&design]};
    // A text that is one lone expression is evaluated directly, so that bytes stay bytes. Anything
    // else is joined into text and taken as a path. If that is no existing file, the designed
    // picture remains.
    const Expression* single = item.text.single();
    const Value content = single ? evaluate(*single, context) : Value(item.text.fill(context, {}).text);
    if (content.kind() == Value::Kind::Bytes) {
        named.picture = pictureFrom(content.bytes());
    } else if (const QString path = content.text(); !path.isEmpty() && QFileInfo(path).isFile()) {
        // The cache entry is made before loading, so a file that cannot be read stays an empty
        // picture and is not tried again for each row.
        if (!files_.contains(path))
            quietly([&, &picture = files_[path]] { picture = Picture::load(path); });
        named.picture = files_[path];
    }
    if (!named.name.isEmpty() && environment_.beforeBand)
        environment_.beforeBand(named);
    return named.picture;
}

/// Returns how much the element has to grow.
double Composer::fill(Element& element, const PlannedItem& item, Context& context, bool mayGrow) {
    const Item& design = *item.design;
    if (design.kind == ItemKind::Line || design.kind == ItemKind::Box)
        return 0;
    if (design.kind == ItemKind::Picture) {
        element.artwork = artworkOf(pictureOf(item, context));
        return 0;
    }
    auto [text, value] = item.text.fill(context, design.mask);
    if (!design.hook.isEmpty()) {
        hooks_[&design](text);
        // The value belonged to the text before the hook, so it must not accompany the new one.
        value = {};
    }
    if (design.kind == ItemKind::Rich)
        return typesetter_.setRichText(element, text);
    // Only barcodes and QR codes are left here, as the other kinds returned above.
    if (design.kind != ItemKind::Text) {
        element.artwork = barcodeOf(design, text);
        return 0;
    }
    // Numbers and dates are kept beside their formatted text; other values live on only as text.
    if (value.isNumeric() || value.isDate())
        element.value = value;
    return typesetter_.setText(element, text, mayGrow);
}

Block Composer::compose(const PlannedBand& band, bool framesOnly) {
    Block block{band.design->height};
    std::vector<double> growths;
    block.elements.reserve(band.items.size());
    for (const PlannedItem& item : band.items) {
        const bool late = !framesOnly && isLate(band, item);
        // With framesOnly no condition is evaluated and nothing is filled, so every item leaves
        // just its empty frame.
        const bool shown = framesOnly || late || holds(item.condition, evaluator_);
        if (!shown && !keepsFrame(*item.design))
            continue;
        Element& element = block.elements.emplace_back(Element{item.design, item.design->rect});
        if (late)
            element.late = postpone(band, item);
        // Pushed once per element, after the skip above, because grow() matches growths to
        // elements by index. Late items report 0 and must make do with their designed room.
        growths.push_back(shown && !late && !framesOnly ? fill(element, item, evaluator_, true) : 0);
    }
    block.grow(growths);
    return block;
}

void Composer::finish(std::vector<Page>& pages) {
    for (Page& page : pages) {
        for (Element& element : page.elements) {
            // Detaching the late text means a second call would find nothing to do.
            const auto late = std::exchange(element.late, nullptr);
            if (!late)
                continue;
            // A failed band condition removes even bordered cells, whereas a failed item condition
            // leaves their empty frames. A null design marks an element for the erase below.
            // Nothing may grow, as the pages are already laid out.
            const bool bandShown = holds(late->band->condition, late->snapshot);
            if (bandShown && holds(late->item->condition, late->snapshot))
                fill(element, *late->item, late->snapshot, false);
            else if (!bandShown || !keepsFrame(*element.design))
                element.design = nullptr;
        }
        std::erase_if(page.elements, [](const Element& element) { return !element.design; });
    }
}

} // namespace zumis::report
