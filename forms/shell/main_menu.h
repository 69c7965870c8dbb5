// The main menu as a table. Users' rights are stored by caption, so a caption must never change.
#pragma once

#include <QString>

#include <vector>

namespace zumis {

struct MenuEntry {
    /// Empty for a separator.
    QString name;
    QString caption;
    /// The form that it opens, if any.
    QString form;
    /// Below 0: hidden whatever the rights.
    int tag = 0;

    bool needsRight() const { return name.startsWith("MU", Qt::CaseInsensitive); }
};

struct TopMenu {
    QString caption;
    std::vector<MenuEntry> entries;
};

/// The last menu is that of the tools.
const std::vector<TopMenu>& mainMenu();
/// All entries in menu order, without the separators.
const std::vector<MenuEntry>& menuEntries();

} // namespace zumis
