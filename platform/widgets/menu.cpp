/*
 * Takes in pending input before a menu entry's handler runs or a menu opens, so that handlers work
 * with what was typed.
 */
#include "platform/widgets/menu.h"

#include "platform/widgets/control.h"

namespace zumis {

MenuItem::MenuItem(const QString& caption) : QAction(caption) {
    connect(this, &QAction::triggered, [this] {
        guarded([&] {
            PendingInput::takeIn();
            fire(onClick);
        });
    });
}

MenuItem& Menu::item(const QString& name, const QString& caption, bool afterSeparator) {
    if (afterSeparator)
        addSeparator();
    auto& entry = owner()->add<MenuItem>(name, caption);
    addAction(&entry);
    return entry;
}

void Menu::openOn(ControlBase& control, QPoint where) {
    PendingInput::takeIn();
    // Set before `onPopup` fires, so that its handler can ask target() which control the entries
    // are for.
    target_ = &control;
    fire(onPopup);
    popup(where);
}

} // namespace zumis
