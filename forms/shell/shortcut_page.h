// The face of the main window: the most used forms, laid out as the documents flow.
#pragma once

#include <QWidget>

#include <functional>

namespace zumis {

class ComponentOwner;

/// One of the pictures in forms/shell/icons, by its name without ".svg".
QIcon shellIcon(const QString& name);

class ShortcutPage : public QWidget {
public:
    /// The pictures and their labels become components of `owner`.
    explicit ShortcutPage(ComponentOwner& owner);

    /// Gets the name of the menu entry that was asked for.
    std::function<void(const QString&)> onShortcut;
    std::function<void()> onLogo;
};

} // namespace zumis
