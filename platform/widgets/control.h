// What all controls share: a name and a tag, handlers that are guarded, and the link to a field.
#pragma once

#include "platform/dataset/data_set.h"

#include <QWidget>

class QLineEdit;

namespace zumis {

class Menu;

class ControlBase : public Component {
public:
    ~ControlBase() override;

    virtual QWidget& widget() = 0;
    /// Whether it is meant to be seen, whichever page is in front.
    virtual bool shown();
    /// Hides it for good: the user's rights say so.
    virtual void forbid();
    bool forbidden() const { return forbidden_; }
    /// Gives it the focus when it can take it.
    void focus();
    /// Runs `pick` on a double click and on F1.
    void pickWith(const Handler& pick);

    /// The default text of a search box, the title of a grid's export, or another convention of the form.
    QString hint;
    Menu* popupMenu = nullptr;
    /// A control of the window's frame rather than of its work, as the report chooser of the button bar: Tab
    /// reaches it, but Enter passes it over and a window never starts there.
    bool besideEntry = false;

    Handler onDblClick;
    /// Enter was pressed. Without a handler, Enter in an input moves on to the next one; in a memo,
    /// Ctrl+Enter starts a new line.
    Handler onReturn;
    /// The focus has come from, or gone to, another control of the window.
    Handler onEnter, onExit;
    /// Sees each key first; true when it has dealt with it.
    std::function<bool(QKeyEvent&)> onKey;

protected:
    ControlBase();
    void adopted() override;
    /// Runs a handler on Qt's behalf. False when it failed or was refused.
    bool run(const Handler& handler);
    /// Routes the events of the control, or of a part of it, through handle().
    void watch(QWidget& part);
    /// True when the event is used up. Runs guarded.
    virtual bool handle(QEvent& event);
    virtual bool keyPressed(QKeyEvent& key);
    virtual void focusLeft() { fire(onExit); }

private:
    class Watcher;
    std::unique_ptr<Watcher> watcher_;
    bool forbidden_ = false;
    bool picksOnF1_ = false;
};

/// The control that a widget is part of: the widget itself, or the nearest of its parents that is one.
ControlBase* controlOf(QWidget* widget);

/// A Qt widget as a control. The setters return the control, so that a layout can chain them.
template <class Self, class Widget, class Base = ControlBase>
class Control : public Widget, public Base {
public:
    QWidget& widget() override { return *this; }
    void setVisible(bool visible) override { Widget::setVisible(visible && !this->forbidden()); }

    Self& named(const QString& name) { return this->setName(name), self(); }
    Self& tagged(int value) { return this->tag = value, self(); }
    Self& hinted(const QString& text) { return this->hint = text, self(); }
    Self& hidden() { return this->setVisible(false), self(); }
    Self& disabled() { return this->setEnabled(false), self(); }
    /// Exactly wide enough for so many digits; a Chinese character takes two.
    Self& chars(int count) {
        return this->setFixedWidth(this->fontMetrics().horizontalAdvance(u'0') * count + padding()), self();
    }
    /// Exactly so many lines high.
    Self& lines(int count) { return this->setFixedHeight(this->fontMetrics().height() * count + 12), self(); }

protected:
    Control() { this->watch(*this); }
    virtual int padding() const { return 14; }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

/// Something that holds what the user has typed until it is given to a field.
class PendingInput {
public:
    virtual ~PendingInput() { setPending(false); }

    /// Gives the text that is being typed, wherever that is, to its field; a refusal is raised.
    static void takeIn();
    static void discard();

protected:
    bool pending() const;
    void setPending(bool pending);
    /// After a refusal the text is still pending.
    void commit();
    virtual void assignPending() = 0;
    virtual void dropPending() = 0;

private:
    bool committing_ = false;
};

/// A control that holds a value: its own, or, once bound, that of a field.
class Input : public ControlBase, public DataLink, protected PendingInput {
public:
    /// Null when unbound, and while the set is closed.
    Field* field() const;
    const QString& fieldName() const { return fieldName_; }
    /// Whether the user may change it now.
    bool editable() const;

    /// The content as the text that a field would get.
    virtual QString inputText() const = 0;
    /// Shows a text without firing a handler or touching the field.
    virtual void setInputText(const QString& text) = 0;
    /// Does what typing or choosing `text` and leaving the control does; a refusal is raised.
    virtual void enter(const QString& text);

    /// The user has changed the content.
    Handler onChange;

protected:
    void bindField(DataSet& set, const QString& field);
    void markReadOnly(bool readOnly);
    /// For each keystroke that changes the text: starts the edit.
    void userTyped();
    /// For a choice that is complete at once.
    void userChose();
    void refresh();
    virtual void showField(const Field& field) { setInputText(field.text()); }
    virtual void showEditable(bool /*editable*/) {}

    bool handle(QEvent& event) override;
    bool keyPressed(QKeyEvent& key) override;
    void focusLeft() override;
    void assignPending() override;
    void dropPending() override { refresh(); }

private:
    bool beginChange();
    void stateChanged() override { showEditable(editable()); }
    void rowsChanged() override;
    void valueChanged(Field* changed) override;
    void takeInInput() override { commit(); }

    QString fieldName_;
    bool readOnly_ = false;
    bool startingEdit_ = false;
};

template <class Self, class Widget>
class InputControl : public Control<Self, Widget, Input> {
public:
    Self& bind(DataSet& set, const QString& field) {
        return this->bindField(set, field), static_cast<Self&>(*this);
    }
    Self& readOnly(bool on = true) { return this->markReadOnly(on), static_cast<Self&>(*this); }
};

/// Where controls tell the user something in passing: the program's status line. Nothing by default.
void setNotices(std::function<void(const QString&)> show);
void notice(const QString& text);

/// Lets a line editor take no more characters than the text field holds, and says so on the status line
/// when a character does not fit, so that a long remark does not stop without a word.
void fitToField(QLineEdit& editor, const Field& field);
/// For an event on its way to such an editor.
void noticeWhenFull(const QLineEdit& editor, const QEvent& event);

} // namespace zumis
