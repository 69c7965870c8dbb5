/*
 * Builds tool bars whose buttons can be used from the keyboard, and sizes the large dialogs they
 * stand in.
 */
#include "platform/report/tool_bar.h"

#include "platform/core/errors.h"

#include <QScreen>

namespace zumis::report {

ToolBar::ToolBar() {
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize({18, 18});
}

QAction* ToolBar::add(const char* name, const QString& text, std::function<void()> handler,
                      const QKeySequence& key) {
    QAction* action = addAction(text);
    action->setObjectName(name);
    action->setShortcut(key);
    if (!key.isEmpty())
        action->setToolTip(action->iconText() + " (" + key.toString(QKeySequence::NativeText) + ')');
    // The bar is the connection's context, so the handler is not called once the bar is gone.
    connect(action, &QAction::triggered, this, [handler] { guarded(handler); });
    // Tab reaches every button, so that nothing here needs the mouse; Space presses it.
    if (QWidget* button = widgetForAction(action))
        button->setFocusPolicy(Qt::TabFocus);
    return action;
}

void makeRoomy(QDialog& dialog) {
    dialog.setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The upper bound is applied last and wins: 1920 by 1040 available gives 1766 by 957, cut to
    // 1600 by 957.
    dialog.resize((dialog.screen()->availableSize() * 0.92).expandedTo({1240, 660}).boundedTo({1600, 1100}));
}

} // namespace zumis::report
