/*
 * Implements the entry controls as thin layers over Qt's widgets: text, date, memo, combo, check,
 * radio and spin boxes. What the user does reaches userTyped(), userChose() or enter(), and a
 * value from the record comes back through setInputText() or showField(). A date being typed stays
 * pending until assignPending() stores it or dropPending() brings the old one back. The controls
 * mostly listen to signals that Qt raises for user action, so that showing a value isn't taken for
 * typing; the memo needs a flag for this.
 */
#include "platform/widgets/inputs.h"

#include "platform/widgets/theme.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QWidgetAction>

namespace zumis {

Edit::Edit(const QString& text) {
    setText(text);
    connect(this, &QLineEdit::textEdited, [this](const QString& typed) {
        // setText() raises no textEdited, so this doesn't call itself, but it sends the caret to
        // the end; putting it back lets a letter be typed in the middle of a word.
        if (upperCase && typed != typed.toUpper()) {
            const int cursor = cursorPosition();
            setText(typed.toUpper());
            setCursorPosition(cursor);
        }
        userTyped();
    });
}

Edit& Edit::displayOnly() {
    setFocusPolicy(Qt::NoFocus);
    setFrame(false);
    return readOnly();
}

QSize Edit::sizeHint() const {
    return {fontMetrics().horizontalAdvance(u'0') * 14, QLineEdit::sizeHint().height()};
}

void Edit::setInputText(const QString& text) {
    if (text == this->text())
        return;
    setText(text);
    setCursorPosition(0);
}

void Edit::showField(const Field& field) {
    setAlignment(Qt::AlignVCenter | (field.isNumeric() ? Qt::AlignRight : Qt::AlignLeft));
    if (field.secret)
        setEchoMode(Password);
    fitToField(*this, field);
    setInputText(hasFocus() && editable() ? field.editText() : field.displayText());
}

bool Edit::handle(QEvent& event) {
    // The box already has the focus here, so refreshing swaps the display text for the editing
    // text. With input pending it would overwrite what was typed.
    if (event.type() == QEvent::FocusIn && !pending())
        refresh();
    return Input::handle(event);
}

DatePicker::DatePicker() {
    chars(10);
    connect(addAction(icon("calendar"), TrailingPosition), &QAction::triggered, [this] { showCalendar(); });
    connect(this, &QLineEdit::textEdited, [this] {
        // Half a date is no change yet, so onChange is set aside for this block; assignPending()
        // fires it once the text is taken in as a date.
        const QScopedValueRollback<Handler> notYetWhole(onChange, nullptr);
        dataSet() ? userTyped() : setPending(true);
    });
}

QDate DatePicker::date() const {
    return field() ? field()->date() : date_;
}

void DatePicker::setDate(QDate date) {
    date_ = date;
    setPending(false);
    setText(formatDate("yyyy/mm/dd", date));
}

void DatePicker::enter(const QString& text) {
    if (!pending())
        PendingInput::takeIn();
    if (!editable())
        return;
    setText(text);
    setPending(true);
    commit();
}

void DatePicker::assignPending() {
    // Dates are compared, not texts, so typing the same date in another form fires nothing.
    // Pending is cleared before onChange, so its handler finds a settled control.
    const QDate before = date();
    dataSet() ? Input::assignPending() : setDate(dateFromTyping(text()).date());
    setPending(false);
    if (date() != before)
        fire(onChange);
}

void DatePicker::dropPending() {
    dataSet() ? refresh() : setDate(date_);
}

bool DatePicker::keyPressed(QKeyEvent& key) {
    const bool asksForCalendar =
        key.key() == Qt::Key_F4 || (key.key() == Qt::Key_Down && key.modifiers() & Qt::AltModifier);
    if (asksForCalendar)
        showCalendar();
    return asksForCalendar || Input::keyPressed(key);
}

void DatePicker::showCalendar() {
    if (!editable())
        return;
    auto* popup = new QMenu(this);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* calendar = new QCalendarWidget;
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate(date() == noDate || date() == zeroDate ? workstationNow().date() : date());
    auto* holder = new QWidgetAction(popup);
    holder->setDefaultWidget(calendar);
    popup->addAction(holder);
    // A refused date is discarded, or it would stay pending in the box after the calendar has
    // gone.
    const auto choose = [this, popup](QDate chosen) {
        popup->hide();
        if (!run([&] { enter(formatDate("yyyy/mm/dd", chosen)); }))
            run(PendingInput::discard);
    };
    connect(calendar, &QCalendarWidget::clicked, choose);
    connect(calendar, &QCalendarWidget::activated, choose);
    popup->popup(mapToGlobal(rect().bottomLeft()));
    calendar->setFocus();
}

Memo::Memo(const QString& text) {
    setPlainText(text);
    setTabChangesFocus(true);
    watch(*viewport());
    connect(this, &QPlainTextEdit::textChanged, [this] {
        // textChanged also comes from setPlainText(), so setInputText() raises showing_ to keep a
        // shown value from counting as typing.
        if (!showing_ && document()->isModified())
            userTyped();
    });
}

void Memo::setInputText(const QString& text) {
    const QScopedValueRollback showing(showing_, true);
    if (text != toPlainText())
        setPlainText(text);
}

void Memo::showEditable(bool editable) {
    // Reads crosswise: when read-only equals editable the two disagree, and only then is the state
    // switched.
    if (isReadOnly() == editable)
        setReadOnly(!editable);
}

Combo::Combo(const QStringList& items) {
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMaxVisibleItems(20);
    setItems(items);
    watch(*lineEdit());
    connect(lineEdit(), &QLineEdit::textEdited, [this] { userTyped(); });
    connect(this, &QComboBox::activated, [this] {
        if (!run([&] { enter(currentText()); }))
            run([&] { refresh(); });
    });
}

Combo& Combo::listOnly() {
    setEditable(false);
    setSizeAdjustPolicy(AdjustToContents);
    return *this;
}

QStringList Combo::items() const {
    fillNow();
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts << itemText(i);
    return texts;
}

void Combo::setItems(const QStringList& items) {
    pendingFill_ = nullptr;
    const QString showing = currentText();
    clear();
    addItems(items);
    setInputText(showing);
}

void Combo::fillWhenNeeded(const Handler& fill) {
    pendingFill_ = [earlier = std::move(pendingFill_), fill] {
        if (earlier)
            earlier();
        fill();
    };
    // A list-only box can show nothing that isn't in its list, so it can't wait for the first key
    // or click.
    if (!isEditable())
        fillNow();
}

// The source is held by reference until the fill runs, so it must live at least that long. Its
// items() runs its own waiting fill first.
void Combo::takeItemsFrom(Combo& source) {
    fillWhenNeeded([this, &source] { setItems(source.items()); });
}

void Combo::fillNow() const {
    // The slot is emptied before the fill runs, or a fill that asks for items() would start itself
    // again. The local copy also stays alive when setItems() clears the slot.
    if (const Handler fill = std::exchange(pendingFill_, nullptr))
        fill();
}

bool Combo::handle(QEvent& event) {
    // Not on taking the focus: a form opens with the focus in its first box, and the clerk may pass over it.
    // Whatever uses the list comes as one of these first.
    if (event.type() == QEvent::KeyPress || event.type() == QEvent::MouseButtonPress ||
        event.type() == QEvent::InputMethod)
        fillNow();
    return Input::handle(event);
}

void Combo::wheelEvent(QWheelEvent* event) {
    guarded([&] { fillNow(); });
    QComboBox::wheelEvent(event);
}

void Combo::setInputText(const QString& text) {
    // An unlisted text gives index -1, which clears the selection; an editable box then shows it
    // as free text, and a list-only box shows nothing.
    setCurrentIndex(findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    if (isEditable() && currentText() != text)
        setEditText(text);
}

void Combo::enter(const QString& text) {
    Input::enter(text);
    if (editable() && items().contains(text))
        fire(onSelect);
}

void Combo::showPopup() {
    // The fill comes before onDropDown, so the handler meets the filled list; if either fails, the
    // list stays shut.
    if (editable() && run([this] { fillNow(); }) && run(onDropDown))
        QComboBox::showPopup();
}

void Combo::showEditable(bool editable) {
    if (lineEdit())
        lineEdit()->setReadOnly(!editable);
}

CheckBox::CheckBox(const QString& caption, bool checked) {
    setText(caption);
    setChecked(checked);
    connect(this, &QCheckBox::clicked, [this] { userChose(); });
}

CheckBox& CheckBox::values(const QString& ticked, const QString& clear) {
    ticked_ = ticked;
    clear_ = clear;
    return *this;
}

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int selected, int columns)
    : buttons_(new QButtonGroup(this)), columns_(columns) {
    setTitle(caption);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(caption.isEmpty() ? QMargins() : QMargins(8, 2, 8, 4));
    grid->setVerticalSpacing(1);
    if (caption.isEmpty())
        setContentsMargins({});
    setItems(items);
    setIndex(selected);
    connect(buttons_, &QButtonGroup::idClicked, [this] {
        userChose();
        settleFocus();
    });
}

void RadioGroup::paintEvent(QPaintEvent* event) {
    if (!title().isEmpty())
        QGroupBox::paintEvent(event);
}

void RadioGroup::setItems(const QStringList& items) {
    const int selected = index();
    qDeleteAll(buttons_->buttons());
    items_ = items;
    // With 2 columns, item 3 goes to row 1, column 1; without a column count the items share one
    // row. An empty list can give 0 here, but then the loop that divides by it doesn't run.
    const int perRow = columns_ > 0 ? columns_ : static_cast<int>(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i]);
        watch(*button);
        buttons_->addButton(button, i);
        static_cast<QGridLayout*>(layout())->addWidget(button, i / perRow, i % perRow);
    }
    dataSet() ? refresh() : setIndex(selected);
}

RadioGroup& RadioGroup::setValues(const QStringList& values) {
    values_ = values;
    refresh();
    return *this;
}

int RadioGroup::index() const {
    return buttons_->checkedId();
}

void RadioGroup::setIndex(int index) {
    // An exclusive group won't let its checked button be cleared, so the rule is lifted for the
    // moment; index -1 then leaves nothing chosen.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons())
        button->setChecked(buttons_->id(button) == index);
    buttons_->setExclusive(true);
    settleFocus();
}

QAbstractButton* RadioGroup::chosenButton() const {
    QAbstractButton* chosen = buttons_->checkedButton();
    return chosen ? chosen : buttons_->button(0);
}

void RadioGroup::settleFocus() {
    // Makes the group a single Tab stop: the chosen button, or the first if none is chosen. The
    // others take the focus by click.
    QAbstractButton* chosen = chosenButton();
    for (QAbstractButton* button : buttons_->buttons())
        button->setFocusPolicy(button == chosen ? Qt::StrongFocus : Qt::ClickFocus);
}

// When a record that is read or filled changes the choice under the focus, the focus follows it, so that its
// ring never stays on an item that is no longer chosen; the focus of a form behind the others counts too. It
// moves once the change is taken in, since leaving a button takes in the group's choice.
void RadioGroup::showField(const Field& field) {
    InputControl::showField(field);
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Climbs to the window, or to the widget directly inside an MDI subwindow, whose
            // focusWidget() is known even while another form is active.
            QWidget* form = this;
            while (form->parentWidget() && !form->isWindow() &&
                   !qobject_cast<QMdiSubWindow*>(form->parentWidget()))
                form = form->parentWidget();
            QWidget* focused = form->focusWidget();
            if (focused && focused != chosenButton() && buttons_->buttons().contains(focused))
                chosenButton()->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

bool RadioGroup::keyPressed(QKeyEvent& key) {
    const int step = key.key() == Qt::Key_Left || key.key() == Qt::Key_Up      ? -1
                     : key.key() == Qt::Key_Right || key.key() == Qt::Key_Down ? 1
                                                                               : 0;
    if (step == 0 || key.modifiers() & (Qt::ControlModifier | Qt::AltModifier) || items_.isEmpty())
        return Input::keyPressed(key);
    // With three items, Right on the last gives 3, which is clamped to 2, so the choice doesn't
    // wrap round. The position doubles as the button's id because setItems() numbers the buttons
    // in order.
    const int to = std::clamp(static_cast<int>(buttons_->buttons().indexOf(chosenButton())) + step, 0,
                              static_cast<int>(items_.size()) - 1);
    QAbstractButton* button = buttons_->button(to);
    if (editable() && !button->isChecked())
        button->click();
    chosenButton()->setFocus(Qt::TabFocusReason);
    return true;
}

void RadioGroup::setInputText(const QString& text) {
    // A listed value decides the index; otherwise the captions are tried, and a text found in
    // neither clears the choice.
    setIndex(static_cast<int>(values_.contains(text) ? values_.indexOf(text) : items_.indexOf(text)));
}

Spin::Spin(int value, int least, int most) {
    setRange(least, most);
    setValue(value);
    setAlignment(Qt::AlignRight);
    chars(static_cast<int>(QString::number(most).size()));
    connect(lineEdit(), &QLineEdit::textEdited, [this] { userTyped(); });
}

// Qt calls this for steps by arrow, wheel or key. The base call comes first so that userChose()
// finds the new value.
void Spin::stepBy(int steps) {
    QSpinBox::stepBy(steps);
    userChose();
}

} // namespace zumis
