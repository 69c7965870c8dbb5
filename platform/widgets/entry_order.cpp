#include "platform/widgets/entry_order.h"

#include "platform/widgets/containers.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/inputs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>

#include <optional>

namespace zumis {
namespace {

/// The window whose components the control is: a form or a dialog.
QWidget* windowOf(QWidget& widget) {
    ControlBase* control = controlOf(&widget);
    auto* window = control ? dynamic_cast<QWidget*>(control->owner()) : nullptr;
    return window ? window : widget.window();
}

/// The page of `pages` on which `widget` stands.
Page* pageOf(QWidget& widget, const Pages& pages) {
    for (QWidget* part = &widget; part && part != &pages; part = part->parentWidget())
        if (auto* page = dynamic_cast<Page*>(part); page && &page->pages() == &pages)
            return page;
    return nullptr;
}

/// Whether the widget is shown, or would be once the pages that hold it were turned to.
bool canBeShown(QWidget& widget, QWidget& window) {
    Pages* outermost = nullptr;
    for (QWidget* part = &widget; part && part != &window; part = part->parentWidget()) {
        if (auto* page = dynamic_cast<Page*>(part)) {
            if (!page->shown() || !page->isEnabled())
                return false;
            outermost = &page->pages();
        } else if (part->isHidden()) {
            return false;
        }
    }
    return !outermost || outermost->currentWidget() == pageOf(widget, *outermost);
}

/// Whether Tab could put the focus there now.
bool canTakeFocus(QWidget& widget) {
    return widget.isVisible() && widget.isEnabled() && widget.focusPolicy() & Qt::TabFocus &&
           !widget.focusProxy();
}

void bringForward(QWidget& widget, QWidget& window) {
    std::vector<Page*> pages;
    for (QWidget* part = &widget; part && part != &window; part = part->parentWidget())
        if (auto* page = dynamic_cast<Page*>(part))
            pages.insert(pages.begin(), page);
    for (Page* page : pages)
        page->pages().setCurrentWidget(page); // as if the user had chosen it
}

/// One stop of F6's round: a control that Tab may reach, now or once the window's own pages are turned.
struct AreaStop {
    QWidget* widget;
    /// The grid, the page or the window that it stands in.
    QWidget* place;
    bool buttons;
    /// On a page of the window's own page control that is not in front.
    Page* behind;
};

/// Where a widget stands for F6, or nothing when it cannot be reached: hidden, or on a page behind within the
/// record.
std::optional<AreaStop> areaStop(QWidget& widget, QWidget& window) {
    QWidget* grid = nullptr;
    QWidget* innerPage = nullptr;
    Page* outer = nullptr;
    for (QWidget* part = &widget; part && part != &window; part = part->parentWidget()) {
        if (auto* page = dynamic_cast<Page*>(part)) {
            if (!page->shown() || !page->isEnabled())
                return {};
            if (outer && outer->pages().currentWidget() != outer)
                return {}; // a page behind within the record
            if (!innerPage)
                innerPage = page;
            outer = page;
        } else if (part->isHidden()) {
            return {};
        } else if (!grid && dynamic_cast<Grid*>(part)) {
            grid = part;
        }
    }
    ControlBase* control = controlOf(&widget);
    const bool buttons = qobject_cast<QAbstractButton*>(&widget) && !dynamic_cast<Input*>(control);
    if (outer && outer->pages().currentWidget() != outer)
        return AreaStop{&widget, outer, false, outer};
    QWidget* place = grid ? grid : innerPage ? innerPage : &window;
    return AreaStop{&widget, place, buttons || (control && control->besideEntry), nullptr};
}

} // namespace

void focusForEntry(QWidget& widget, Qt::FocusReason reason) {
    // Qt selects on arriving by Tab, but not in a box that has the focus already.
    if (auto* line = qobject_cast<QLineEdit*>(&widget))
        line->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(&widget); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget))
        spin->selectAll();
    widget.setFocus(reason);
}

bool takesEntry(QWidget& widget) {
    if (!widget.isEnabled() || !(widget.focusPolicy() & Qt::TabFocus))
        return false;
    ControlBase* control = controlOf(&widget);
    if (!control || control->forbidden() || control->besideEntry)
        return false;
    if (auto* grid = dynamic_cast<Grid*>(control))
        return &widget == grid && !grid->readOnly;
    auto* input = dynamic_cast<Input*>(control);
    if (!input || !input->editable() || (input->field() && input->field()->enterPasses))
        return false;
    // Space ticks it, and its state may follow from what was entered before it: Enter passes it either way,
    // going forward or back.
    if (dynamic_cast<CheckBox*>(input))
        return false;
    if (auto* radios = dynamic_cast<RadioGroup*>(input)) {
        auto* button = qobject_cast<QAbstractButton*>(&widget);
        return button && radios->chosenButton() == button;
    }
    return true;
}

bool moveToNextInput(QWidget& from, bool forward) {
    QWidget* const window = windowOf(from);
    ControlBase* const own = controlOf(&from);
    // The focused part of a control stands in the chain where the control does: a radio button, a combo box's
    // line.
    QWidget* focused = QApplication::focusWidget();
    QWidget* start = focused && controlOf(focused) == own ? focused : &from;
    // Enter keeps to the page that it is on, and from a record's box it passes over the boxes whose Enter
    // does a thing of its own, as a search box or a scanner's box.
    QWidget* scope = window;
    for (QWidget* part = start; part && part != window; part = part->parentWidget())
        if (dynamic_cast<Page*>(part))
            scope = part;
    const auto* input = dynamic_cast<Input*>(own);
    const bool inRecord = dynamic_cast<Grid*>(own) || (input && input->dataSet());
    for (QWidget* next = start;;) {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        if (!next || next == start)
            return false;
        ControlBase* control = controlOf(next);
        if (!scope->isAncestorOf(next) || control == own || !takesEntry(*next) ||
            !canBeShown(*next, *window) || (inRecord && control->onReturn))
            continue;
        bringForward(*next, *window); // a page that comes forward may give it the focus already
        focusForEntry(*next, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
}

bool turnPage(QWidget& from, bool forward) {
    QWidget* const window = windowOf(from);
    Pages* pages = nullptr;
    for (QWidget* part = &from; part && part != window && !pages; part = part->parentWidget())
        pages = dynamic_cast<Pages*>(part);
    // From the window's bar, the window's own pages: the page control that no page holds.
    const auto outermost = [window](Pages* candidate) {
        for (QWidget* part = candidate->parentWidget(); part && part != window; part = part->parentWidget())
            if (dynamic_cast<Page*>(part))
                return false;
        return candidate->isVisible();
    };
    for (Pages* candidate : window->findChildren<Pages*>())
        if (!pages && outermost(candidate))
            pages = candidate;
    if (!pages || pages->count() < 2)
        return false;
    int index = pages->currentIndex();
    for (int tried = 1; tried < pages->count(); ++tried) {
        index = (index + (forward ? 1 : -1) + pages->count()) % pages->count();
        if (pages->page(index).shown() && pages->isTabEnabled(index))
            break;
    }
    if (index == pages->currentIndex())
        return false;
    pages->setCurrentIndex(index);
    Page& page = pages->page(index);
    for (QWidget* next = window->nextInFocusChain(); next && next != window; next = next->nextInFocusChain())
        if (page.isAncestorOf(next) && takesEntry(*next) && next->isVisible()) {
            focusForEntry(*next);
            return true;
        }
    pages->setFocus(Qt::TabFocusReason);
    return true;
}

void keepFocusInWindow(QWidget& lost) {
    // Qt leaves the focus nowhere when a control's panel is disabled, and a key then goes to the main window,
    // whose Tab reaches every form. The handler that disabled it may enable the next control afterwards, or
    // show a message first: the focus is put back once it is done.
    QTimer::singleShot(0, &lost, [lost = &lost, window = QPointer(windowOf(lost))] {
        QWidget* top = lost->window();
        if (!window || !window->isVisible() || !window->isEnabled())
            return;
        if (QWidget* focus = top->focusWidget(); focus && focus != lost && canTakeFocus(*focus))
            return;
        if (canTakeFocus(*lost))
            return lost->setFocus(Qt::OtherFocusReason);
        for (QWidget* next = lost->nextInFocusChain(); next && next != lost; next = next->nextInFocusChain())
            if (window->isAncestorOf(next) && canTakeFocus(*next))
                return next->setFocus(Qt::TabFocusReason);
    });
}

namespace {

using Areas = std::vector<std::vector<AreaStop>>;

/// The areas are the runs of stops in the order of the focus chain; `current` is the one that holds the
/// focus, or -1.
Areas areasOf(QWidget& window, QWidget& from, int& current) {
    QWidget* const focused = QApplication::focusWidget();
    Areas areas;
    current = -1;
    for (QWidget* next = window.nextInFocusChain(); next && next != &window;
         next = next->nextInFocusChain()) {
        if (next == focused || (next == &from && current < 0))
            current = std::max(static_cast<int>(areas.size()) - 1, 0);
        if (!window.isAncestorOf(next) || !next->isEnabled() || !(next->focusPolicy() & Qt::TabFocus) ||
            next->focusProxy() || qobject_cast<QTabBar*>(next))
            continue;
        const auto stop = areaStop(*next, window);
        if (!stop || (controlOf(next) && controlOf(next)->forbidden()))
            continue;
        if (areas.empty() || areas.back().front().place != stop->place ||
            areas.back().front().buttons != stop->buttons)
            areas.emplace_back();
        areas.back().push_back(*stop);
        if (next == focused)
            current = static_cast<int>(areas.size()) - 1;
    }
    return areas;
}

/// Puts the focus into the area's first box, else its first control.
bool enterArea(const std::vector<AreaStop>& area, Qt::FocusReason reason) {
    for (const AreaStop& stop : area)
        if (takesEntry(*stop.widget) && stop.widget->isVisible())
            return focusForEntry(*stop.widget, reason), true;
    for (const AreaStop& stop : area)
        if (canTakeFocus(*stop.widget))
            return focusForEntry(*stop.widget, reason), true;
    return false;
}

} // namespace

bool moveToNextArea(QWidget& from, bool forward) {
    QWidget* const window = windowOf(from);
    int current = -1;
    const Areas areas = areasOf(*window, from, current);
    const int count = static_cast<int>(areas.size());
    if (count < 2 || current < 0)
        return false;
    const std::vector<AreaStop>& area = areas[(current + (forward ? 1 : count - 1)) % count];
    const auto reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    Page* const page = area.front().behind;
    if (!page)
        return enterArea(area, reason);
    // A page behind comes forward; going back, it is entered at its last area.
    bringForward(*page, *window);
    const Areas shown = areasOf(*window, from, current);
    for (auto each = shown.begin(); each != shown.end(); ++each) {
        const std::vector<AreaStop>& candidate =
            forward ? *each : shown[shown.size() - 1 - (each - shown.begin())];
        if (page->isAncestorOf(candidate.front().widget) && enterArea(candidate, reason))
            return true;
    }
    return false;
}

void focusFirstEntry(QWidget& window) {
    if (QWidget* focused = window.focusWidget(); focused && takesEntry(*focused) && focused->isVisible())
        return;
    for (QWidget* next = window.nextInFocusChain(); next && next != &window; next = next->nextInFocusChain())
        if (window.isAncestorOf(next) && takesEntry(*next) && next->isVisible()) {
            focusForEntry(*next);
            return;
        }
}

} // namespace zumis
