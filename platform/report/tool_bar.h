// What the preview and the designer have in common: a large window with worded tool buttons.
#pragma once

#include <QDialog>
#include <QToolBar>

#include <functional>

namespace zumis::report {

class ToolBar : public QToolBar {
public:
    ToolBar();

    /// `name` is the action's object name.
    QAction* add(const char* name, const QString& text, std::function<void()> handler,
                 const QKeySequence& key = {});
};

/// Lets the dialog be maximised, and gives it most of the screen to begin with.
void makeRoomy(QDialog& dialog);

} // namespace zumis::report
