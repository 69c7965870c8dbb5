/*
 * Gives controls their common handling of keys, focus, mouse and typing. A watcher passes the
 * events of a control's widgets to handle(), which calls the control's handlers and tells whether
 * the event is used up. One input at most holds text that is typed but not yet in its field;
 * commands take it in or discard it before they act. An input bound to a field follows the data
 * set's changes, and opens the row for editing when the user changes something. Notices about full
 * editors go to a function set from outside.
 */
#include "platform/widgets/control.h"

#include "platform/widgets/entry_order.h"
#include "platform/widgets/menu.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace zumis {
namespace {

// The one input with uncommitted typing, or null. It is shared by all windows.
PendingInput* beingTyped = nullptr;

// Going to another window, a popup or the menu bar is no leaving of the control: the focus comes
// back, and neither `onEnter` nor focusLeft() should run for it.
bool staysInWindow(const QEvent& event) {
    const auto reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

bool isReturn(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

/// Alt with a key that would type: a button's key, which reaches the control only when that button is
/// disabled, hidden or absent. Ctrl+Alt stays, as it is AltGr on some keyboards, and so does Alt with the
/// keypad, with which Windows composes a character.
bool isAltKey(const QKeyEvent& key) {
    const auto modifiers = key.modifiers();
    return modifiers & Qt::AltModifier &&
           !(modifiers & (Qt::ControlModifier | Qt::MetaModifier | Qt::KeypadModifier)) &&
           !key.text().isEmpty() && key.text().front().isPrint();
}

/// Ctrl+PgDn and Ctrl+PgUp turn the pages, wherever the focus is. Ctrl+Tab is left to the main window, which
/// switches between the open forms with it.
bool turnsPage(const QKeyEvent& key) {
    return (key.key() == Qt::Key_PageDown || key.key() == Qt::Key_PageUp) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

class ControlBase::Watcher : public QObject {
public:
    explicit Watcher(ControlBase& control) : control_(control) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu: {
            const bool focus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
            // Stays true when run() does not get as far as the assignment. A key whose handling
            // failed is then swallowed instead of going on to the widget.
            bool used = true;
            control_.run([&] { used = control_.handle(*event); });
            // Focus events go on to the widget whatever the control did with them, as it needs
            // them for its own state.
            return used && !focus;
        }
        default:
            return false;
        }
    }

private:
    ControlBase& control_;
};

ControlBase::ControlBase() : watcher_(std::make_unique<Watcher>(*this)) {}

ControlBase::~ControlBase() = default;

// The widget itself counts too, so the innermost control is found. Null gives null.
ControlBase* controlOf(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* control = dynamic_cast<ControlBase*>(widget))
            return control;
    return nullptr;
}

void ControlBase::adopted() {
    widget().setObjectName(name());
    if (auto* window = dynamic_cast<QWidget*>(owner()); window && !widget().parentWidget())
        widget().setParent(window);
}

// Qt also calls a widget hidden that has not been shown yet. Only one hidden on purpose counts as
// not shown.
bool ControlBase::shown() {
    return !(widget().isHidden() && widget().testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void ControlBase::forbid() {
    forbidden_ = true;
    widget().hide();
}

void ControlBase::focus() {
    // Visibility is asked relative to the window, so a control can get the focus before its window
    // is on the screen. The Tab reason makes a line editor select its text.
    if (widget().isEnabled() && widget().isVisibleTo(widget().window()))
        widget().setFocus(Qt::TabFocusReason);
}

// F1 and the double click share `onDblClick`, so setting that later changes what F1 does as well.
void ControlBase::pickWith(const Handler& pick) {
    onDblClick = pick;
    picksOnF1_ = true;
    widget().setToolTip("按 F1 或連按兩下挑選");
}

// False means that the handler failed or was not run at all, because the owner is being taken
// down.
bool ControlBase::run(const Handler& handler) {
    return !(owner() && owner()->dismantling()) && guarded([&] { fire(handler); });
}

void ControlBase::watch(QWidget& part) {
    part.installEventFilter(watcher_.get());
}

bool ControlBase::handle(QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
        // An Alt key never types, nor starts an edit, in a box or a grid's cell.
        return isAltKey(static_cast<QKeyEvent&>(event)) || keyPressed(static_cast<QKeyEvent&>(event));
    case QEvent::MouseButtonDblClick:
        if (!onDblClick)
            return false;
        // What is picked replaces the typing, which therefore need not be valid. Any other double
        // click acts on the typed value, so that is taken in first.
        picksOnF1_ ? PendingInput::discard() : PendingInput::takeIn();
        fire(onDblClick);
        return true;
    case QEvent::ContextMenu:
        if (popupMenu)
            popupMenu->openOn(*this, static_cast<QContextMenuEvent&>(event).globalPos());
        // Without a menu the event goes on, and the widget can show its own.
        return popupMenu;
    case QEvent::FocusIn:
        if (staysInWindow(event))
            fire(onEnter);
        return false;
    case QEvent::FocusOut:
        if (staysInWindow(event))
            focusLeft();
        // The control may have lost the focus by being disabled or hidden, in which case something
        // else in the window has to take it.
        if (!widget().isEnabled() || !widget().isVisible())
            keepFocusInWindow(widget());
        return false;
    default:
        return false;
    }
}

// The control's own `onKey` comes first and can keep any key from the rest. Keys that lead away or
// start an action take the typing in first; if that fails, the exception keeps them from going
// ahead.
bool ControlBase::keyPressed(QKeyEvent& key) {
    if (onKey && onKey(key))
        return true;
    // Shift goes backwards; with Ctrl, Alt or Meta the key is left alone.
    if (key.key() == Qt::Key_F6 && !(key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        PendingInput::takeIn();
        moveToNextArea(widget(), !(key.modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (turnsPage(key)) {
        PendingInput::takeIn();
        turnPage(widget(), key.key() == Qt::Key_PageDown);
        return true; // not a page of a list or a step through a combo box's items
    }
    if (key.key() == Qt::Key_F1 && picksOnF1_) {
        PendingInput::discard();
        fire(onDblClick);
        return true;
    }
    if (!isReturn(key) || !onReturn)
        return false;
    PendingInput::takeIn();
    fire(onReturn);
    return true;
}

void PendingInput::takeIn() {
    if (beingTyped)
        beingTyped->commit();
}

void PendingInput::discard() {
    // Cleared before the call, so that the input no longer counts as pending while it drops its
    // text.
    if (PendingInput* input = std::exchange(beingTyped, nullptr))
        input->dropPending();
}

bool PendingInput::pending() const {
    return beingTyped == this;
}

// Starting to type in one input discards what is pending in another; use takeIn() first to keep
// it. Passing false from an input that is not pending leaves the other's typing alone.
void PendingInput::setPending(bool pending) {
    if (pending && beingTyped != this)
        discard();
    if (pending || beingTyped == this)
        beingTyped = pending ? this : nullptr;
}

void PendingInput::commit() {
    // Assigning can set off handlers that ask for a commit again; the flag stops the second round.
    if (!pending() || committing_)
        return;
    {
        const QScopedValueRollback committing(committing_, true);
        assignPending();
    }
    // Reached only when assigning succeeded. After an exception the text is still pending, so the
    // user can correct or discard it.
    setPending(false);
    dropPending();
}

void Input::bindField(DataSet& set, const QString& field) {
    link(&set);
    fieldName_ = field;
    set.declare(field);
    refresh();
}

// Null while the set is closed or has no such field, so callers have to check.
Field* Input::field() const {
    return dataSet() && dataSet()->active() ? dataSet()->findField(fieldName_) : nullptr;
}

// An input without a field depends on its own mark alone. One with a field also needs the field
// and the set to allow changes.
bool Input::editable() const {
    return !readOnly_ && (fieldName_.isEmpty() || (field() && field()->writable() && dataSet()->canModify()));
}

void Input::markReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    showEditable(editable());
}

void Input::refresh() {
    if (fieldName_.isEmpty())
        return;
    // The text is about to be overwritten, so it must not be committed later as typing. A closed
    // set shows as empty.
    setPending(false);
    field() ? showField(*field()) : setInputText({});
    showEditable(editable());
}

void Input::rowsChanged() {
    // Opening the row for editing can announce changes itself. Refreshing then would wipe the
    // character that started the edit.
    if (!startingEdit_)
        refresh();
}

void Input::valueChanged(Field* changed) {
    if (startingEdit_ || pending())
        return;
    // Null stands for a change to any field. A calculated field may depend on any other, so it is
    // shown afresh each time.
    if (const Field* own = field(); !changed || changed == own || (own && own->isCalculated()))
        refresh();
}

// Prepares the set for a change the user has already made on the screen. If the change is refused
// or edit() throws, the guard puts the field's value back; it is dismissed once the input is
// pending. Without a field there is nothing to prepare, and the input does not become pending.
bool Input::beginChange() {
    if (fieldName_.isEmpty())
        return true;
    auto revert = qScopeGuard([&] { refresh(); });
    if (!editable())
        return false;
    const QScopedValueRollback starting(startingEdit_, true);
    dataSet()->edit();
    setPending(true);
    revert.dismiss();
    return true;
}

void Input::userTyped() {
    run([&] {
        if (beginChange())
            fire(onChange);
    });
}

void Input::userChose() {
    const QString chosen = inputText();
    // By now the widget shows the choice, so after a failure the field's value has to be put back.
    if (!run([&] { Input::enter(chosen); }))
        run([&] { refresh(); });
}

void Input::enter(const QString& text) {
    // Another input's typing is taken in here, because beginChange() would discard it.
    if (!pending())
        PendingInput::takeIn();
    setInputText(text);
    if (!beginChange())
        return;
    // Does nothing for an input without a field, which is not pending; `onChange` follows in both
    // cases.
    commit();
    fire(onChange);
}

void Input::assignPending() {
    if (field())
        field()->setEditText(inputText());
}

bool Input::handle(QEvent& event) {
    // A form may set a field's read-only mark at any time, and nothing announces it.
    showEditable(editable());
    return ControlBase::handle(event);
}

bool Input::keyPressed(QKeyEvent& key) {
    if (ControlBase::keyPressed(key))
        return true;
    // With nothing pending, Escape is left for the widget and its window.
    if (key.key() == Qt::Key_Escape && pending()) {
        discard();
        return true;
    }
    const bool movesOn = isReturn(key) && !(key.modifiers() & Qt::ControlModifier);
    // Tab is committed here but not used up, so Qt still moves the focus. If the commit throws,
    // the key is swallowed and the focus stays on the wrong value.
    if (movesOn || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        commit();
    if (movesOn)
        moveToNextInput(widget(), !(key.modifiers() & Qt::ShiftModifier));
    return movesOn;
}

// The last chance to take the typing in. On success the field is shown in its display form and
// `onExit` runs. On failure the typing is dropped and the focus comes back, without `onExit`.
void Input::focusLeft() {
    if (run([&] { commit(); })) {
        refresh();
        return fire(onExit);
    }
    if (pending())
        discard();
    // Queued, because the focus is still on its way to another widget and would override a change
    // made now.
    QMetaObject::invokeMethod(
        &widget(), [this] { focus(); }, Qt::QueuedConnection);
}

namespace {

// Created on first use, so it can be set at any time; until then notices are dropped.
std::function<void(const QString&)>& notices() {
    static std::function<void(const QString&)> show;
    return show;
}

/// Watches what is about to be typed into a full editor.
class FullnessWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast relies on the watch being installed on line editors only, as fitToField() does.
        noticeWhenFull(static_cast<QLineEdit&>(*watched), *event);
        return false;
    }
};

} // namespace

void setNotices(std::function<void(const QString&)> show) {
    notices() = std::move(show);
}

void notice(const QString& text) {
    if (notices())
        notices()(text);
}

void noticeWhenFull(const QLineEdit& editor, const QEvent& event) {
    QString typed;
    if (event.type() == QEvent::KeyPress)
        typed = static_cast<const QKeyEvent&>(event).text();
    else if (event.type() == QEvent::InputMethod)
        typed = static_cast<const QInputMethodEvent&>(event).commitString();
    // Control characters such as Backspace do not count, and selected text would make room by
    // being replaced. With a limit of 10 and 10 characters present, one more gives 11 and so a
    // notice.
    if (!typed.isEmpty() && typed.front().isPrint() && !editor.isReadOnly() && !editor.hasSelectedText() &&
        editor.text().size() + typed.size() > editor.maxLength())
        notice(QString("這一格已滿：最多 %1 個字").arg(editor.maxLength()));
}

void fitToField(QLineEdit& editor, const Field& field) {
    constexpr int unlimited = 32767;
    // Fields that are not text, or have no size, get Qt's usual limit, which also lifts one left
    // by an earlier field.
    editor.setMaxLength(field.isText() && field.size() > 0 ? field.size() : unlimited);
    // An editor may be fitted repeatedly; the property keeps it from getting a second watch and
    // showing each notice twice. The editor owns the watch.
    if (!editor.property("watchesFullness").toBool()) {
        editor.installEventFilter(new FullnessWatch(&editor));
        editor.setProperty("watchesFullness", true);
    }
}

} // namespace zumis
