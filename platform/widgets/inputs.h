// The controls that take a value. Each works by itself, or on a field after bind().
#pragma once

#include "platform/widgets/control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

class QAbstractButton;
class QButtonGroup;

namespace zumis {

class Edit : public InputControl<Edit, QLineEdit> {
public:
    explicit Edit(const QString& text = {});

    /// Only shows its field: no frame, no focus.
    Edit& displayOnly();
    QString trimmed() const { return text().trimmed(); }
    QString inputText() const override { return text(); }
    void setInputText(const QString& text) override;
    void enter(const QString& text) override { Input::enter(upperCase ? text.toUpper() : text); }
    QSize sizeHint() const override;

    /// What is typed turns into upper case.
    bool upperCase = false;

private:
    void showField(const Field& field) override;
    void showEditable(bool editable) override { setReadOnly(!editable); }
    bool handle(QEvent& event) override;
};

/// A date, typed as 2024/3/15, 20240315 or 3/15, or chosen from a calendar (F4). Emptying it gives "no date".
/// `onChange` runs when a whole date has been entered.
class DatePicker : public InputControl<DatePicker, QLineEdit> {
public:
    DatePicker();

    QDate date() const;
    void setDate(QDate date);
    QString inputText() const override { return text(); }
    void setInputText(const QString& text) override { setText(text); }
    void enter(const QString& text) override;

private:
    void showCalendar();
    void showField(const Field& field) override { setText(field.displayText()); }
    void showEditable(bool editable) override { setReadOnly(!editable); }
    bool keyPressed(QKeyEvent& key) override;
    void assignPending() override;
    void dropPending() override;
    int padding() const override { return 40; }

    QDate date_ = noDate;
};

class Memo : public InputControl<Memo, QPlainTextEdit> {
public:
    explicit Memo(const QString& text = {});

    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setInputText(text); }
    QString inputText() const override { return toPlainText(); }
    void setInputText(const QString& text) override;
    QSize sizeHint() const override { return {240, 72}; }
    QSize minimumSizeHint() const override { return {60, 32}; }

private:
    void showEditable(bool editable) override;

    bool showing_ = false;
};

/// A list to choose from that also takes any other text, unless it is listOnly().
class Combo : public InputControl<Combo, QComboBox> {
public:
    explicit Combo(const QStringList& items = {});

    Combo& listOnly();
    QStringList items() const;
    /// Keeps the text that is showing. Replaces a fill that has not run yet.
    void setItems(const QStringList& items);
    /// Runs `fill` when the items are first needed: when the list drops down, a key, a click, typing or the
    /// wheel reaches the box, or code asks for them. Taking the focus alone does not, so opening a form with
    /// the focus in such a box does not wait for its list either. A list-only box is sized by its items, and
    /// is filled at once.
    void fillWhenNeeded(const Handler& fill);
    /// Gives it the items of `source` when its own are first needed.
    void takeItemsFrom(Combo& source);
    QString text() const { return currentText(); }
    void setText(const QString& text) { setInputText(text); }
    QString inputText() const override { return currentText(); }
    void setInputText(const QString& text) override;
    void enter(const QString& text) override;
    void showPopup() override;

    /// Before the list opens, and after an entry of it was chosen.
    Handler onDropDown, onSelect;

private:
    void fillNow() const;
    bool handle(QEvent& event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEditable(bool editable) override;
    int padding() const override { return 36; }

    mutable Handler pendingFill_;
};

class CheckBox : public InputControl<CheckBox, QCheckBox> {
public:
    explicit CheckBox(const QString& caption, bool checked = false);

    /// What a field holds for ticked and not ticked; "Y" and "N" at first.
    CheckBox& values(const QString& ticked, const QString& clear);
    QString inputText() const override { return isChecked() ? ticked_ : clear_; }
    void setInputText(const QString& text) override { setChecked(text == ticked_); }

private:
    QString ticked_ = "Y";
    QString clear_ = "N";
};

class RadioGroup : public InputControl<RadioGroup, QGroupBox> {
public:
    /// `columns` 0 puts all items in one row. Without a caption there is no frame.
    RadioGroup(const QString& caption, const QStringList& items, int selected = 0, int columns = 0);

    const QStringList& items() const { return items_; }
    void setItems(const QStringList& items);
    /// What a field holds for each item; without them, the item's text.
    const QStringList& values() const { return values_; }
    RadioGroup& setValues(const QStringList& values);
    /// -1 for none.
    int index() const;
    void setIndex(int index);
    QString itemText() const { return items_.value(index()); }
    QString inputText() const override { return values_.value(index(), itemText()); }
    /// Takes a value or an item's text.
    void setInputText(const QString& text) override;
    /// The button that stands for the group in the focus chain: the chosen one, else the first.
    QAbstractButton* chosenButton() const;

private:
    void showField(const Field& field) override;
    void paintEvent(QPaintEvent* event) override;
    /// The arrow keys choose, as on the desktop; only the chosen button is reached by Tab.
    bool keyPressed(QKeyEvent& key) override;
    void settleFocus();

    QButtonGroup* buttons_;
    QStringList items_;
    QStringList values_;
    int columns_;
};

class Spin : public InputControl<Spin, QSpinBox> {
public:
    explicit Spin(int value = 0, int least = 0, int most = 999999);

    QString inputText() const override { return QString::number(value()); }
    void setInputText(const QString& text) override { setValue(text.toInt()); }
    void stepBy(int steps) override;

private:
    int padding() const override { return 32; }
};

} // namespace zumis
