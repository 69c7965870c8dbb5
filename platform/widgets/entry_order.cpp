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
#include <QTimer>

namespace zumis {
namespace {

ControlBase* controlOf(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* control = dynamic_cast<ControlBase*>(widget))
            return control;
    return nullptr;
}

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
    if (!input || !input->editable())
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
