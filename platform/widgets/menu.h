// Pop-up menus as components.
#pragma once

#include "platform/dataset/component.h"

#include <QAction>
#include <QMenu>

namespace zumis {

class ControlBase;

class MenuItem : public QAction, public Component {
public:
    explicit MenuItem(const QString& caption);

    Handler onClick;
};

class Menu : public QMenu, public Component {
public:
    /// Adds an entry at the end; the menu's owner owns it too.
    MenuItem& item(const QString& name, const QString& caption, bool afterSeparator = false);
    /// Takes in pending input, lets `onPopup` prepare the entries and shows them.
    void openOn(ControlBase& control, QPoint where);
    /// The control that it was last opened on.
    ControlBase* target() const { return target_; }

    Handler onPopup;

private:
    ControlBase* target_ = nullptr;
};

} // namespace zumis
