// Windows that own their components.
#pragma once

#include "platform/widgets/containers.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/menu.h"

#include <QDialog>

namespace zumis {

/// The first control of `owner` that edits that field, else one that shows it; null when there is none.
Input* findInput(const ComponentOwner& owner, const DataSet& set, const QString& field);

template <class Widget>
class Window : public Widget, public ComponentOwner {
public:
    Window(const QString& name, const QString& caption) : ComponentOwner(name) {
        this->setObjectName(name);
        this->setWindowTitle(caption);
    }

    using ComponentOwner::find;

    /// Adds below whatever it holds already.
    void setContent(const ui::Item& content, int margin = 6) { content.addTo(*this, *this, margin); }

    Input& inputOf(const DataSet& set, const QString& field) const {
        if (Input* input = findInput(*this, set, field))
            return *input;
        throw Error(name() + " 沒有欄位 " + field + " 的輸入框");
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (!std::exchange(tabsOrdered_, true))
            ui::orderTabs(*this);
        Widget::showEvent(event);
    }

private:
    bool tabsOrdered_ = false;
};

/// A child of the main window, which constructs it, calls FormCreate, shows it and calls FormActivate.
class Form : public Window<QWidget> {
public:
    using Window::Window;

    /// Once, when the whole form has been constructed.
    virtual void FormCreate() {}
    /// When it is opened, and whenever the user returns to it from another form.
    virtual void FormActivate() {}
    /// Refuses the closing by throwing.
    virtual void FormClose() {}

    /// Closes it with the MDI frame that it stands in. False when it refused.
    bool closeForm();
    /// From the moment that it agreed to close.
    bool closed() const { return closed_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool closed_ = false;
};

/// Shown through dialogs().run().
class Dialog : public Window<QDialog> {
public:
    Dialog(const QString& name, const QString& caption);
};

} // namespace zumis
