// Controls that hold other controls: panels and tabbed pages.
#pragma once

#include "platform/widgets/layout.h"

#include <QTabWidget>

namespace zumis {

class Pages;

class Panel : public Control<Panel, QFrame> {
public:
    /// Gives it a pale band as its background, as bars and search panels have.
    Panel& banded();
    /// Adds below whatever it holds already.
    Panel& setContent(const ui::Item& content);
    /// The inputs on it, at any depth.
    std::vector<Input*> inputs() const;
    bool holds(ControlBase& control) const { return isAncestorOf(&control.widget()); }
};

class Page : public Control<Page, QWidget> {
public:
    Page(Pages& pages, const QString& caption);

    Pages& pages() const { return pages_; }
    QString caption() const;
    void setCaption(const QString& caption);
    /// Adds below whatever it holds already.
    Page& setContent(const ui::Item& content);
    /// Whether its tab is to be seen.
    bool shown() override;
    void setShown(bool shown);
    void forbid() override;
    bool isActive() const;
    /// Brings it to the front without running the pages' `onChange`. A hidden page stays behind.
    void activate();

private:
    Pages& pages_;
};

class Pages : public Control<Pages, QTabWidget> {
public:
    Pages();

    /// Adds a page at the end.
    Page& addPage(const QString& name, const QString& caption, int pageTag = 0);
    Page& page(int index) const { return static_cast<Page&>(*QTabWidget::widget(index)); }
    Page& activePage() const { return page(currentIndex()); }

    /// The user has chosen another page.
    Handler onChange;

private:
    friend class Page;
    bool changedByCode_ = false;
};

} // namespace zumis
