// How forms reach the main window, and through it each other.
#pragma once

#include "platform/widgets/form.h"

namespace zumis {

class MainWindow {
public:
    /// Brings the form of that name to the front, opening it first when it is not open. Refuses when the user
    /// may not see its menu entry.
    virtual Form& openForm(const QString& name) = 0;
    /// Null when it is not open.
    virtual Form* findForm(const QString& name) const = 0;
    /// The open forms, one that is just closing included.
    virtual int childCount() const = 0;
    virtual void collapseBrowser() = 0;
    virtual void restoreBrowser() = 0;
    /// MM_MDI, which shows a query's text.
    virtual Memo& sqlMemo() = 0;
    /// Puts the company's name before the window's own caption; without a name the caption stands alone.
    virtual void showCompany(const QString& company) = 0;

    /// Opens a form for a hand-over through one of its interfaces.
    template <class Target>
    Target& open(const QString& name) {
        return dynamic_cast<Target&>(openForm(name));
    }

protected:
    /// From here to its destruction it is what mainWindow() returns.
    MainWindow();
    virtual ~MainWindow();
};

MainWindow& mainWindow();
bool hasMainWindow();

} // namespace zumis
