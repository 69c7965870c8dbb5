/*
 * Implements panels and tabbed pages. A page adds itself to its tab widget and reaches its tab
 * through its index there. Changes of page made by code set a flag shared with the tab widget, so
 * that `onChange` runs for the user's choices alone.
 */
#include "platform/widgets/containers.h"

#include "platform/widgets/entry_order.h"

#include <QApplication>

namespace zumis {
namespace {

constexpr int margin = 6;

} // namespace

Panel& Panel::banded() {
    setBackgroundRole(QPalette::Midlight);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return *this;
}

// Call banded() first: the margin depends on the background being filled already.
Panel& Panel::setContent(const ui::Item& content) {
    content.addTo(*this, *owner(), autoFillBackground() ? margin : 0);
    return *this;
}

// Filters the inputs of the whole owner, and so keeps the owner's order.
std::vector<Input*> Panel::inputs() const {
    std::vector<Input*> found = owner()->all<Input>();
    std::erase_if(found, [&](Input* input) { return !holds(*input); });
    return found;
}

Page::Page(Pages& pages, const QString& caption) : pages_(pages) {
    // The first page added becomes the current one, which would otherwise run `onChange`.
    const QScopedValueRollback byCode(pages.changedByCode_, true);
    pages.addTab(this, caption);
}

QString Page::caption() const {
    return pages_.tabText(pages_.indexOf(this));
}

void Page::setCaption(const QString& caption) {
    pages_.setTabText(pages_.indexOf(this), caption);
}

Page& Page::setContent(const ui::Item& content) {
    content.addTo(*this, *owner(), margin);
    return *this;
}

bool Page::shown() {
    return pages_.isTabVisible(pages_.indexOf(this));
}

// Hiding the current page makes Qt choose another, so this too counts as done by code. A forbidden
// page stays hidden whatever is asked.
void Page::setShown(bool shown) {
    const QScopedValueRollback byCode(pages_.changedByCode_, true);
    pages_.setTabVisible(pages_.indexOf(this), shown && !forbidden());
}

// Hiding the widget alone would leave its tab to be seen, so the tab goes first.
void Page::forbid() {
    setShown(false);
    ControlBase::forbid();
}

bool Page::isActive() const {
    return pages_.currentWidget() == this;
}

void Page::activate() {
    const QScopedValueRollback byCode(pages_.changedByCode_, true);
    if (shown())
        pages_.setCurrentWidget(this);
}

Pages::Pages() {
    connect(this, &QTabWidget::currentChanged, [this](int index) {
        // The focus that was on the page left behind has gone on to the new one: as on arriving by Tab, what
        // its box holds is to be replaced by what is typed.
        if (QWidget* focused = QApplication::focusWidget();
            focused && QTabWidget::widget(index) && QTabWidget::widget(index)->isAncestorOf(focused))
            focusForEntry(*focused);
        if (!changedByCode_)
            run(onChange);
    });
}

// The page's constructor adds the tab; nothing more is to be done here.
Page& Pages::addPage(const QString& name, const QString& caption, int pageTag) {
    return owner()->add<Page>(name, *this, caption).tagged(pageTag);
}

} // namespace zumis
