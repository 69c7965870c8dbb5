// The components of the main window.
#pragma once

#include "forms/shell/main_menu.h"
#include "forms/shell/shortcut_page.h"
#include "platform/widgets/form.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolButton>

namespace zumis {

/// A rich-text view that runs no scripts. Its tag is the width that it has when it is not collapsed.
class BrowserPane : public Control<BrowserPane, QTextBrowser> {
public:
    void collapse() { setFixedWidth(0); }
    void restore() { setFixedWidth(tag); }
};

class StatusBar : public Control<StatusBar, QStatusBar> {
public:
    StatusBar();

    QLabel& user = *new QLabel;
    QLabel& database = *new QLabel;
    QLabel& message = *new QLabel;
    Handler onClick;

private:
    bool handle(QEvent& event) override;
};

/// A button for each of its actions, in as many rows as its width needs: none is ever cut off or hidden.
class ToolBar : public Control<ToolBar, QWidget> {
public:
    ToolBar();
    /// Null for an action that is not on the bar.
    QWidget* widgetForAction(QAction* action) const { return buttons_.value(action); }

private:
    void actionEvent(QActionEvent* event) override;

    QHash<QAction*, QToolButton*> buttons_;
};

class MainDesign : public Window<QMainWindow> {
public:
    /// The window's caption before login, and after the company's name once logged in. The program itself
    /// is called ZuMis.
    static inline const QString caption = "FMain  進銷存系統";

    StatusBar& StatusBar1 = add<StatusBar>("StatusBar1");
    /// A button for each form opened in this session. Its tag is -1 while the user has hidden it.
    ToolBar& TBMRU = add<ToolBar>("TBMRU").hidden();
    Memo& MM_MDI = add<Memo>("MM_MDI").lines(6).hidden();
    BrowserPane& WB = add<BrowserPane>("WB");
    QMdiArea& desk = *new QMdiArea;
    /// Lies on the desk, below the forms.
    ShortcutPage& shortcuts = *new ShortcutPage(*this);
    /// Its entries are components, named as in mainMenu().
    QMenuBar& mm1 = *menuBar();
    /// The tools menu, which also lists the open forms.
    Menu* windowlist = nullptr;

protected:
    MainDesign();

private:
    void buildMenu();
};

} // namespace zumis
