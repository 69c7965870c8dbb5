/*
 * Manages the forms on the window's desk and the state that goes with the logged-in user.
 * openForm() passes through ActivateForm(), which checks the rights and brings forward a form that
 * is already open; otherwise the form is built and handed to showForm(). Both ways end in
 * bringToFront(). switching_ mutes the desk's activation signal while the code itself moves
 * frames, and front_ remembers the form that came forward last, so that one change of form is not
 * announced twice.
 */
#include "shell/window/mdi_window.h"

#include "foundation/database_name.h"
#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/core/program_folder.h"
#include "platform/widgets/entry_order.h"
#include "shell/catalog/form_catalog.h"
#include "shell/messages/message_alerts.h"
#include "shell/window/error_report.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QScrollBar>

namespace zumis {
namespace {

/// The entry whose rights govern a form; null when it has none.
const MenuEntry* entryOf(const QString& formName) {
    // Entries that need no right are skipped, so a form reachable only through such an entry
    // counts as having none.
    for (const MenuEntry& entry : menuEntries())
        if (entry.needsRight() && entry.form.compare(formName, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

// Valid only for a form that showForm() has put on the desk, where addSubWindow() made the frame
// its parent. The cast is not checked.
QMdiSubWindow* frameOf(const Form& form) {
    return static_cast<QMdiSubWindow*>(form.parentWidget());
}

} // namespace

TFMDIA0::TFMDIA0() : previousHandler_(setErrorHandler(showUnhandledError)) {
    Session& s = session();
    s.gpnlMsg = &StatusBar1.message;
    setNotices([](const QString& text) { gpShowStatus(text); });
    s.gDbMain.afterConnect = [this] { StatusBar1.database.setText(session().gDbMain.name()); };
    s.gDbMain.afterDisconnect = [this] { StatusBar1.database.clear(); };
    StatusBar1.onClick = [this] { StatusBar1Click(); };
    StatusBar1.onDblClick = [this] { StatusBar1DblClick(); };
    MM_MDI.onKey = [this](const QKeyEvent& key) {
        if (key.key() == Qt::Key_Escape)
            MM_MDI.hide();
        return key.key() == Qt::Key_Escape;
    };
    connect(windowlist, &QMenu::aboutToShow, this, [this] { guarded([&] { listOpenForms(); }); });
    // Covers activations that the user causes, such as a click on another frame. Those made by
    // bringToFront() are ignored here, because it calls formCameToFront() itself.
    connect(&desk, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
        auto* form = frame ? dynamic_cast<Form*>(frame->widget()) : nullptr;
        if (form && !switching_ && form != front_ && !form->closed())
            guarded([&] { formCameToFront(*form); });
    });
    // On a small screen the desk scrolls a large form: what gets the focus is scrolled into sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        if (focused && desk.viewport()->isAncestorOf(focused))
            keepInSight(*focused);
    });
    forgetUser();
}

void TFMDIA0::keepInSight(QWidget& widget) {
    const QRect shown = desk.viewport()->rect().marginsRemoved(QMargins(4, 4, 4, 4));
    const QRect place(widget.mapTo(desk.viewport(), QPoint()), widget.size());
    // What the desk can show without scrolling is shown so, labels and all, rather than at an edge.
    const auto scroll = [](QScrollBar& bar, int from, int to, int first, int last) {
        // The sum is where the far edge would lie with the bar at its minimum. With a minimum of
        // 0, a value of 200, to = 350 and last = 595 it is 550, so the bar goes back to 0.
        if (to + bar.value() - bar.minimum() <= last)
            bar.setValue(bar.minimum());
        else if (to > last)
            bar.setValue(bar.value() + std::min(to - last, from - first));
        else if (from < first)
            bar.setValue(bar.value() - (first - from));
    };
    scroll(*desk.horizontalScrollBar(), place.left(), place.right(), shown.left(), shown.right());
    scroll(*desk.verticalScrollBar(), place.top(), place.bottom(), shown.top(), shown.bottom());
}

TFMDIA0::~TFMDIA0() {
    // The forms go while the desk and the other members still exist. After that every callback
    // that captured this window is cut, so that neither the desk's own destruction nor a later
    // disconnect calls into it.
    discardForms();
    desk.disconnect(this);
    session().gDbMain.afterConnect = session().gDbMain.afterDisconnect = nullptr;
    setErrorHandler(previousHandler_);
}

void TFMDIA0::ConnectDb(const QString& databaseText) {
    db::Connection& ZuDB = session().gDbMain;
    const QString name = databaseText.isEmpty() ? ZuDB.name() : databaseNamedBy(databaseText);
    // The alerter listens on this same connection, so it has to go before the connection is made
    // anew.
    UnregisterMsgEvent();
    try {
        ZuDB.connect(name, workstation().account);
    } catch (const Error& error) {
        // The detail goes to the status bar and the plain warning to the user. Nothing is raised,
        // so a caller must check connected() afterwards.
        gpShowStatus(error.message().simplified());
        gpWarning("無法連線資料庫 " + name);
    }
}

void TFMDIA0::RegisterMsgEvent() {
    UnregisterMsgEvent();
    if (!quietly([&] { alerts_ = std::make_unique<MessageAlerts>(*this); }))
        gpShowStatus("訊息管理作業目前無法使用 請關閉資料庫SERVER的防火牆 再試試看");
}

void TFMDIA0::UnregisterMsgEvent() {
    alerts_.reset();
    // Lets the next registration show its newest message even if that one has been shown before.
    session().giLastMsgNo = 0;
}

// From the window's own caption each time: the title that the last company left says nothing of this one.
void TFMDIA0::showCompany(const QString& company) {
    setWindowTitle(company.isEmpty() ? caption : "** " + company + " **" + caption);
}

// Returns a list of its own, so callers may close or remove forms while they walk through it.
std::vector<Form*> TFMDIA0::forms() const {
    std::vector<Form*> open;
    for (const QMdiSubWindow* frame : desk.subWindowList())
        if (auto* form = dynamic_cast<Form*>(frame->widget()); form && !form->closed())
            open.push_back(form);
    return open;
}

Form* TFMDIA0::findForm(const QString& name) const {
    for (Form* form : forms())
        if (form->name().compare(name, Qt::CaseInsensitive) == 0)
            return form;
    return nullptr;
}

Form& TFMDIA0::openForm(const QString& name) {
    // ActivateForm() comes first even for a form that is not open yet: it refuses a missing right
    // or login, and sets gsFormRight before the form is constructed.
    return ActivateForm(name) ? *findForm(name) : showForm(constructForm(name));
}

bool TFMDIA0::ActivateForm(const QString& formName) {
    const MenuEntry* entry = entryOf(formName);
    if (entry && !menuItem(entry->name).isVisible())
        refuse("你的權限無法進行" + entry->caption + "之作業");
    if (!loggedIn_)
        refuse("請先登入");
    // A form without an entry leaves gsFormRight as the previous form set it.
    if (entry)
        session().gsFormRight = rightsStrings_.value(entry->name);
    if (Form* form = findForm(formName)) {
        bringToFront(*form);
        return true;
    }
    if (entry && session().gbMenuShowOpenfrm)
        addRecentButton(*entry);
    return false;
}

Form& TFMDIA0::showForm(std::unique_ptr<Form> form, Qt::WindowFlags frameFlags) {
    form->FormCreate();
    Form& shown = *form;
    {
        // Adding the frame may activate it. Muted here, so that FormActivate runs once, from
        // bringToFront(), after FormCreate and with the frame in place.
        const QScopedValueRollback switching(switching_, true);
        shown.setAutoFillBackground(true);
        desk.addSubWindow(form.release(), frameFlags)->setWindowIcon(windowIcon());
    }
    bringToFront(shown);
    return shown;
}

void TFMDIA0::bringToFront(Form& form) {
    // Read before any frame moves, since the steps below change which form is active.
    Form* const former = activeForm();
    {
        const QScopedValueRollback switching(switching_, true);
        if (former && former != &form)
            frameOf(*former)->showMinimized();
        frameOf(form)->showMaximized();
        desk.setActiveSubWindow(frameOf(form));
    }
    // A form that was in front already is not activated a second time.
    if (former != &form)
        formCameToFront(form);
    // A form comes forward with the focus in a box, never on a button that Enter would press.
    if (!form.closed())
        focusFirstEntry(form);
}

void TFMDIA0::formCameToFront(Form& form) {
    front_ = &form;
    form.FormActivate();
}

bool TFMDIA0::closeForms() {
    for (Form* form : forms()) {
        QScopedValueRollback switching(switching_, true);
        // Closing one form may have closed another in this list, so each is asked before it is
        // closed.
        if (form->closed() || form->closeForm())
            continue;
        // The refusing form comes forward with the signal live again, so activations caused by its
        // FormActivate are not lost.
        switching_ = false;
        bringToFront(*form);
        return false;
    }
    return true;
}

// Takes the forms off the desk at once but frees them only in the event loop, so a form whose own
// handler led here survives until that handler returns.
void TFMDIA0::dismissForms() {
    const QScopedValueRollback switching(switching_, true);
    PendingInput::discard();
    for (Form* form : forms()) {
        QMdiSubWindow* frame = frameOf(*form);
        frame->showNormal(); // takes its buttons out of the menu bar
        desk.removeSubWindow(frame);
        // removeSubWindow() leaves the frame without a parent. As a child of this window it is
        // still found by discardForms() if the window is destroyed before the deferred deletion.
        frame->setParent(this);
        frame->deleteLater();
    }
    front_ = nullptr;
}

// Frees the frames immediately, unlike dismissForms(), so no form's code may be running when it is
// called.
void TFMDIA0::discardForms() {
    const QScopedValueRollback switching(switching_, true);
    PendingInput::discard();
    // Also the closed ones, which the desk no longer lists but has not freed yet.
    for (QMdiSubWindow* frame : findChildren<QMdiSubWindow*>()) {
        // Their controls must not react to losing the focus while the form is taken apart.
        frame->hide();
        delete frame;
    }
}

void TFMDIA0::listOpenForms() {
    // The list is rebuilt at each opening of the menu. The separator is among the listed actions,
    // so it goes with them and is absent when no form is open.
    qDeleteAll(std::exchange(listedForms_, {}));
    for (Form* form : forms()) {
        if (listedForms_.isEmpty())
            listedForms_ << windowlist->addSeparator();
        QAction* entry = listedForms_.emplace_back(windowlist->addAction(form->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(form == activeForm());
        // With the form as context, the connection ends when the form is destroyed, so the
        // captured pointer is not used after that.
        connect(entry, &QAction::triggered, form, [this, form] { guarded([&] { bringToFront(*form); }); });
    }
}

void TFMDIA0::addRecentButton(const MenuEntry& entry) {
    if (recentEntries_.contains(entry.name))
        return;
    const QString caption = gfStrBefore(entry.caption, "作業");
    auto& button = add<MenuItem>("MUBTN" + QString::number(2 * recentEntries_.size()), caption);
    // Copies the handler as it is now, including the steps that wireMenu() put in front of it.
    button.onClick = menuItem(entry.name).onClick;
    TBMRU.addAction(&button);
    // Never narrower: the font decides whether the caption needs more.
    TBMRU.widgetForAction(&button)->setMinimumWidth(7 * static_cast<int>(big5Length(caption)));
    recentEntries_ << entry.name;
    // A negative tag means that the user has hidden the bar with a click: new buttons are still
    // added but do not bring it back.
    if (TBMRU.tag >= 0)
        TBMRU.show();
}

void TFMDIA0::clearRecentButtons() {
    // Deleting an action also takes it off the bar. With the names cleared, numbering starts again
    // at MUBTN0.
    qDeleteAll(TBMRU.actions());
    recentEntries_.clear();
    TBMRU.hide();
}

void TFMDIA0::StatusBar1Click() {
    if (!session().gbMenuShowOpenfrm)
        return;
    TBMRU.hide();
    TBMRU.tag = -1;
}

void TFMDIA0::StatusBar1DblClick() {
    if (!session().gbMenuShowOpenfrm)
        return;
    // Lifts the mark set by a single click, so that later buttons may show the bar again.
    TBMRU.tag = 0;
    TBMRU.setVisible(TBMRU.isHidden());
}

} // namespace zumis
