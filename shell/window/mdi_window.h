// The base of the main window: the connection, the open forms, and what the user's rights let them open.
#pragma once

#include "forms/shell/main_design.h"
#include "foundation/main_window.h"
#include "shell/window/focus_highlight.h"

#include <QPointer>

namespace zumis {

class MessageAlerts;

class TFMDIA0 : public MainDesign, public MainWindow {
public:
    ~TFMDIA0() override;

    Form& openForm(const QString& name) override;
    Form* findForm(const QString& name) const override;
    int childCount() const override { return static_cast<int>(forms().size()); }
    void collapseBrowser() override { WB.collapse(); }
    void restoreBrowser() override { WB.restore(); }
    Memo& sqlMemo() override { return MM_MDI; }
    void showCompany(const QString& company) override;

    /// Oldest first.
    std::vector<Form*> forms() const;
    /// Null when no form is open.
    Form* activeForm() const { return front_ && !front_->closed() ? front_.data() : nullptr; }
    /// What the window list does.
    void bringToFront(Form& form);
    bool loggedIn() const { return loggedIn_; }
    MenuItem& menuItem(const QString& name) const { return get<MenuItem>(name); }

    /// An empty text connects the same database again. A failure is shown.
    void ConnectDb(const QString& databaseText);
    void RegisterMsgEvent();
    void UnregisterMsgEvent();

protected:
    TFMDIA0();

    /// Checks the right to the form and hands over its rights string. True when it was open and is now in
    /// front.
    bool ActivateForm(const QString& formName);
    /// Creates, shows and activates it; it is freed when it closes.
    Form& showForm(std::unique_ptr<Form> form, Qt::WindowFlags frameFlags = {});
    /// False when one of them refused.
    bool closeForms();
    /// Closes them without asking. One of them may be the caller, so they are freed later.
    void dismissForms();

    /// Verifies the session's login name and password, fills the session and attaches the menu.
    bool CheckLogin();
    /// Detaches the menu and forgets who was logged in.
    void forgetUser();

private:
    /// Scrolls the desk so that the widget, on a form larger than the screen, can be seen.
    void keepInSight(QWidget& widget);
    void ApplyMenuRight(MenuItem& entry, const Records& rights);
    void attachMenu(const Records& rights);
    void addRecentButton(const MenuEntry& entry);
    void clearRecentButtons();
    void formCameToFront(Form& form);
    void discardForms();
    void listOpenForms();
    void StatusBar1Click();
    void StatusBar1DblClick();

    FocusHighlight focusHighlight_;
    ErrorHandler previousHandler_;
    std::unique_ptr<MessageAlerts> alerts_;
    bool loggedIn_ = false;
    /// By the entry's name.
    QHash<QString, QString> rightsStrings_;
    QStringList recentEntries_;
    QList<QAction*> listedForms_;
    QPointer<Form> front_;
    /// The desk passes through other forms while one is brought forward; those are no activations.
    bool switching_ = false;
};

} // namespace zumis
