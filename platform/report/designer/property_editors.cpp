// The controls of the property panel. Each leaves a loader that shows the draft's value in it.
#include "platform/report/designer/property_panel.h"

#include "platform/report/expression.h"
#include "platform/widgets/dialogs.h"

#include <QColorDialog>

namespace zumis::report {
namespace {

// The object name is more than a label: editText() finds the content editor by it.
template <class Widget, class... Arguments>
Widget* named(const char* name, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

// Without this the combo box would ask for the width of its longest entry, and a long font name
// would widen the whole panel.
void letShrink(QComboBox& combo) {
    combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo.setMinimumContentsLength(4);
}

// Parses the text just to learn whether it raises an Error; an empty result means that it did not.
// Other exceptions pass through.
QString complaintAbout(const QString& text) {
    try {
        const Template parsed{text};
        return {};
    } catch (const Error& error) {
        return error.message();
    }
}

} // namespace

// Filling an editor makes it emit the same signal as typing does. While refresh() loads, those
// signals are dropped here; otherwise showing the first item's value would write it to all
// selected items.
void PropertyPanel::apply(const std::function<void()>& change) const {
    if (!loading_)
        guarded(change);
}

void PropertyPanel::editText() {
    auto* editor = findChild<QPlainTextEdit*>("text");
    editor->setFocus();
    editor->selectAll();
}

QWidget* PropertyPanel::contentEditor() {
    auto* editor = named<QPlainTextEdit>("text");
    editor->setFixedHeight(62);
    editor->setTabChangesFocus(true);
    auto* note = new QLabel;
    note->setWordWrap(true);
    // The complaint may quote what the user typed, and a label would otherwise guess whether that
    // is rich text.
    note->setTextFormat(Qt::PlainText);
    connect(editor, &QPlainTextEdit::textChanged, this, [=, this] {
        apply([&] { draft_.changeItems([&](Item& item) { item.text = editor->toPlainText(); }, "text"); });
    });
    // Setting the text would throw the cursor back to the start, so it is done only when the draft
    // holds something else, as after an undo or a new selection. The note is renewed either way,
    // since it judges the draft's text.
    loaders_.push_back([=, this] {
        if (editor->toPlainText() != item().text)
            editor->setPlainText(item().text);
        const QString complaint = complaintAbout(item().text);
        note->setText(complaint.isEmpty() ? "大括號內是欄位或算式，例：{sum(AMT)}" : complaint);
        note->setStyleSheet(complaint.isEmpty() ? "color: #66707c" : "color: #c00000");
    });
    auto* both = new QWidget;
    auto* layout = new QVBoxLayout(both);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addWidget(editor);
    layout->addWidget(note);
    return both;
}

QWidget* PropertyPanel::textEditor(const char* name, Property<QString> property, const QStringList& offers,
                                   const QString& hint) {
    QWidget* editor = nullptr;
    QLineEdit* line = nullptr;
    if (offers.isEmpty()) {
        editor = line = named<QLineEdit>(name);
    } else {
        auto* combo = named<QComboBox>(name);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(offers);
        // Adding entries to an empty combo box selects the first one. Going back to -1 leaves the
        // line blank, so that the hint can show.
        combo->setCurrentIndex(-1);
        letShrink(*combo);
        editor = combo;
        line = combo->lineEdit();
    }
    line->setPlaceholderText(hint);
    // Picking an offer also changes the line, so this one signal covers both typing and choosing.
    connect(line, &QLineEdit::textChanged, this,
            [=, this](const QString& text) { apply([&] { property.set(text); }); });
    loaders_.push_back([=] {
        if (line->text() != property.get())
            line->setText(property.get());
    });
    return editor;
}

QWidget* PropertyPanel::numberEditor(const char* name, Property<double> property, double least, double most,
                                     const QString& suffix) {
    auto* editor = named<QDoubleSpinBox>(name);
    editor->setRange(least, most);
    // The suffix and the upper limit decide the feel of the editor: 0 to 20 mm gives two decimals
    // and steps of 0.05, 2 to 200 pt gives one decimal and steps of 1.
    editor->setDecimals(suffix == " mm" ? 2 : 1);
    editor->setSingleStep(most <= 20 ? 0.05 : 1);
    editor->setSuffix(suffix);
    editor->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(editor, &QDoubleSpinBox::valueChanged, this, [=, this](double value) {
        apply([&] {
            // Marks this editor for the length of the write, so that a refresh set off by the
            // write passes over it. The former value comes back even if the write throws.
            const QScopedValueRollback<QWidget*> typing(typingIn_, editor);
            property.set(value);
        });
    });
    // While it is being typed in, "1" on the way to "15" must not be corrected to what the draft made of it.
    loaders_.push_back([=, this] {
        if (typingIn_ != editor)
            editor->setValue(property.get());
    });
    return editor;
}

// Takes a getter and a setter of QRectF, so one function serves position and size. The value is
// absolute for all selected items: entering 10 for x with items at 20 and 40 puts both at 10.
// `name` doubles as the gesture, so a run of steps in one box is undone as one.
QWidget* PropertyPanel::geometryEditor(const char* name, double (QRectF::*get)() const,
                                       void (QRectF::*set)(double)) {
    const auto change = [=, this](double value) {
        draft_.changeItems([&](Item& item) { (item.rect.*set)(value); }, name);
    };
    return numberEditor(name, {[=, this] { return (item().rect.*get)(); }, change}, 0, 2000);
}

QWidget* PropertyPanel::choiceEditor(const char* name, Property<int> property, const QStringList& choices) {
    auto* editor = named<QComboBox>(name);
    editor->addItems(choices);
    letShrink(*editor);
    // Connected after the choices are added, because the first of them becomes current at once and
    // would count as a change.
    connect(editor, &QComboBox::currentIndexChanged, this,
            [=, this](int index) { apply([&] { property.set(index); }); });
    loaders_.push_back([=] { editor->setCurrentIndex(property.get()); });
    return editor;
}

QWidget* PropertyPanel::flagEditor(const char* name, Property<bool> property, const QString& caption) {
    auto* editor = named<QCheckBox>(name, caption);
    connect(editor, &QCheckBox::toggled, this, [=, this](bool on) { apply([&] { property.set(on); }); });
    loaders_.push_back([=] { editor->setChecked(property.get()); });
    return editor;
}

// Changes a single bit in each selected item and keeps the item's other sides: left and top with
// top unticked leaves left. Writing the first item's whole border value would make all the others
// equal to it.
QWidget* PropertyPanel::sideEditor(const char* name, Side side, const QString& caption) {
    const auto change = [=, this](bool on) {
        draft_.changeItems([&](Item& item) { item.border = on ? item.border | side : item.border & ~side; });
    };
    return flagEditor(name, {[=, this] { return (item().border & side) != 0; }, change}, caption);
}

QWidget* PropertyPanel::button(const char* name, const QString& caption, std::function<void()> handler) {
    auto* button = named<QPushButton>(name, caption);
    // Inside a dialog, a push button is otherwise triggered by Enter pressed in another field.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [handler] { guarded(handler); });
    return button;
}

QWidget* PropertyPanel::colorEditor(const char* name, Property<QColor> property, bool optional) {
    auto* editor = named<QPushButton>(name);
    editor->setAutoDefault(false);
    auto* menu = new QMenu(editor);
    editor->setMenu(menu);
    // An invalid QColor stands for no colour, and this entry is the way to set it.
    if (optional)
        menu->addAction("無", this, [=, this] { apply([&] { property.set({}); }); });
    menu->addAction("選擇顏色…", this, [=, this] {
        apply([&] {
            // The colour dialog may return a colour held as HSV, and QColor compares that form
            // too; toRgb() keeps equal colours equal.
            QColorDialog dialog(property.get().isValid() ? property.get() : Qt::lightGray, this);
            if (dialogs().run(dialog))
                property.set(dialog.currentColor().toRgb());
        });
    });
    loaders_.push_back([=] {
        const QColor color = property.get();
        QPixmap swatch(16, 16);
        swatch.fill(color.isValid() ? color : Qt::transparent);
        editor->setIcon(swatch);
        editor->setText(color.isValid() ? color.name() : "無");
    });
    return editor;
}

} // namespace zumis::report
