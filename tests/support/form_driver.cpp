/*
 * Works a form as a clerk would, and refuses what a clerk could not do. Most actions run inside
 * step, which catches a failure, drops unfinished input and lets the form settle before the next
 * action. reach checks that a control is shown and enabled and brings its pages to the front.
 * Names are looked up as controls first and then as fields, where a grid cell is the last resort
 * for entries. The free functions type into whatever has the focus.
 */
#include "tests/support/form_driver.h"

#include "platform/widgets/theme.h"
#include "tests/support/paths.h"
#include "tests/support/printers.h"

#include <QDir>
#include <QTabBar>
#include <QTest>

namespace zumis::test {
namespace {

/// The clerk could not have done what the test asks.
[[noreturn]] void impossible(const QString& why) {
    // The failure is recorded first, since silentAbort only leaves the action and says nothing
    // itself.
    ADD_FAILURE() << why.toStdString();
    silentAbort();
}

QWidget& focused() {
    // Focus changes may still be waiting in the event queue, so they are handled before asking.
    QApplication::processEvents();
    if (!QApplication::focusWidget())
        throw Error("No control has the focus");
    return *QApplication::focusWidget();
}

// A hidden ancestor hides the control too, so the walk goes up to the window. A page that is
// merely not in front must not count as hidden, since reach turns the pages only after this check.
// Qt's isEnabled already takes disabled parents into account.
bool isOffered(ControlBase& control) {
    for (QWidget* widget = &control.widget(); widget; widget = widget->parentWidget())
        if (auto* part = dynamic_cast<ControlBase*>(widget); part && !part->shown())
            return false;
    return control.widget().isEnabled();
}

} // namespace

void typeKeys(const QString& text) {
    // The focus is asked for again at each character, because a key may move it: in "12\t車" the
    // last character goes to the control after the Tab.
    for (const QChar c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\x1b') {
            pressKey(c == u'\t' ? Qt::Key_Tab : c == u'\n' ? Qt::Key_Return : Qt::Key_Escape);
        } else if (c.unicode() < 0x80) {
            QTest::keyClick(&focused(), c.toLatin1());
        } else {
            // Characters beyond ASCII arrive as committed text, the way an input method delivers
            // them.
            QInputMethodEvent event;
            event.setCommitString(c);
            QApplication::sendEvent(&focused(), &event);
        }
    }
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&focused(), key, modifiers);
    QApplication::processEvents();
}

void savePicture(QWidget& widget, const QString& name) {
    // Pending layout and painting are finished first, so the picture shows the settled state.
    QApplication::processEvents();
    QDir().mkpath(buildPath("pictures"));
    widget.grab().save(buildPath("pictures/" + name + ".png"));
}

void expectLegible(Grid& grid) {
    DataSet* set = grid.dataSet();
    if (!set || !set->active())
        return;
    const int current = set->rowIndex();
    // At most the first 200 rows are checked, so a long set does not slow the test: of 500
    // records, rows 0 to 199.
    for (int row = 0; row < std::min(set->recordCount(), 200); ++row)
        set->peek(row, [&] {
            for (const GridColumn& column : grid.columns()) {
                if (!grid.shows(column))
                    continue;
                // The current row is passed on as such, because its style may differ from that of
                // the others.
                const CellStyle style = grid.styleOf(column, row, row == current);
                EXPECT_GE(contrastOf(style.background, style.text), 4.5)
                    << grid.name().toStdString() << " row " << row << ' ' << column.field.toStdString()
                    << ": " << style.text.name().toStdString() << " on "
                    << style.background.name().toStdString();
            }
        });
}

ComponentOwner& FormDriver::owner() const {
    // owner_ may be used only while the widget exists, so each lookup passes through this check.
    if (!widget_)
        throw Error("The form is closed");
    return *owner_;
}

bool FormDriver::isOpen() const {
    const auto* form = dynamic_cast<Form*>(widget_.data());
    // A form can be open without being visible, as hidden ones are in tests, so its own state
    // decides. Other widgets are judged by visibility.
    return form ? !form->closed() : widget_ && widget_->isVisible();
}

QStringList FormDriver::rows(const QString& setName, const QString& fields) const {
    DataSet& source = set(setName);
    QStringList lines;
    source.forEach([&] {
        QStringList texts;
        // Names are trimmed, so "vstr, strctn" works as well as "vstr,strctn".
        for (const QString& field : fields.split(u','))
            texts << source[field.trimmed()].text();
        lines << texts.join(u'|');
    });
    return lines;
}

ControlBase& FormDriver::control(const QString& name) const {
    if (auto* named = owner().find<ControlBase>(name))
        return *named;
    return *[&] {
        // With no control of that name, it is taken as a field of qMain, so "CUSTNO" finds the
        // input that shows this field.
        auto* main = owner().find<DataSet>("qMain");
        if (Input* input = main ? findInput(owner(), *main, name) : nullptr)
            return input;
        throw Error("No control " + name);
    }();
}

bool FormDriver::offers(const QString& name) const {
    return isOffered(control(name));
}

// Several grids may show the same set. The first that fits is taken, but gives way to an editable
// one if it is read-only, and to a visible editable one if it is not visible. From a read-only, a
// hidden editable and a visible editable grid, in this order, the third is chosen. An empty field
// fits every grid of the set.
Grid& FormDriver::gridOn(DataSet& source, const QString& field) const {
    Grid* best = nullptr;
    for (Grid* grid : owner().all<Grid>())
        if (grid->dataSet() == &source && (field.isEmpty() || grid->findColumn(field)) &&
            (!best || (best->readOnly && !grid->readOnly) ||
             (!best->isVisible() && grid->isVisible() && !grid->readOnly)))
            best = grid;
    if (!best)
        impossible("No input or grid column for " + source.name() + "." + field);
    return *best;
}

void FormDriver::reach(ControlBase& target) const {
    if (!isOffered(target))
        impossible(target.qualifiedName() + " is hidden or disabled");
    std::vector<Page*> pages;
    for (QWidget* widget = &target.widget(); widget; widget = widget->parentWidget())
        if (auto* page = dynamic_cast<Page*>(widget))
            pages.insert(pages.begin(), page);
    for (Page* page : pages)
        page->pages().setCurrentWidget(page);
}

FormDriver& FormDriver::step(const Handler& action) {
    // After a failed action, half-entered text must not be written by a later step.
    if (!guarded(action))
        PendingInput::discard();
    QApplication::processEvents();
    // processEvents does not by itself deliver deferred deletions here. Doing so now lets a closed
    // form be gone before the next step looks at it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return *this;
}

FormDriver& FormDriver::press(const QString& button) {
    return step([&] {
        reach(get<Button>(button));
        get<Button>(button).press();
    });
}

FormDriver& FormDriver::showPage(const QString& name) {
    return step([&] {
        // A page answers to its name or its caption, and the first match is shown.
        for (Page* page : owner().all<Page>())
            if (page->name() == name || page->caption() == name)
                return reach(*page);
        impossible("No page " + name);
    });
}

void FormDriver::enterInto(Input& input, const Value& value) const {
    reach(input);
    if (!input.editable())
        impossible(input.name() + input.fieldName() + " is read-only");
    const bool whole = value.kind() == Value::Kind::Integer;
    QString text = value.text();
    // Whole numbers are a shorthand: 0 clears a check box and a positive number ticks it. The box
    // is set before its text is read, so the text fits the new state. Negative numbers are entered
    // as they are.
    if (auto* box = dynamic_cast<CheckBox*>(&input); box && whole && value.integer() >= 0) {
        box->setChecked(value.integer() != 0);
        text = box->inputText();
    } else if (auto* radios = dynamic_cast<RadioGroup*>(&input); radios && whole) {
        // The number is an index from zero, so 1 enters the second caption. A string such as "2"
        // is entered as text instead.
        text = radios->items().value(value.integer());
    }
    input.enter(text);
}

void FormDriver::enterCell(DataSet& source, const Match& cell) const {
    Grid& grid = gridOn(source, cell.field);
    reach(grid);
    const GridColumn& column = grid.column(cell.field);
    if (!grid.canEdit(column))
        impossible(grid.name() + "." + cell.field + " cannot be edited");
    // The column is a reference into the grid's own list, so its distance from the start is its
    // index: the fourth gives 3.
    grid.selectColumn(static_cast<int>(&column - grid.columns().data()));
    grid.enter(cell.value.text());
}

FormDriver& FormDriver::enter(const Entries& entries, const QString& setName) {
    return step([&] {
        // The entries share one step, so a failure also leaves out those after it.
        for (const Match& entry : entries) {
            Input* input = owner().find<Input>(entry.field);
            if (!input)
                input = findInput(owner(), set(setName), entry.field);
            input ? enterInto(*input, entry.value) : enterCell(set(setName), entry);
        }
    });
}

FormDriver& FormDriver::addLine(const Entries& cells, const QString& setName) {
    // step returns even after a failure. Without this flag editLine would then write the cells
    // into whichever row was current before.
    bool added = false;
    step([&] {
        Grid& grid = gridOn(set(setName));
        reach(grid);
        if (grid.readOnly)
            impossible(grid.name() + " is read-only");
        set(setName).append();
        added = true;
    });
    return added ? editLine(cells, setName) : *this;
}

FormDriver& FormDriver::editLine(const Entries& cells, const QString& setName) {
    return step([&] {
        for (const Match& cell : cells) {
            Input* input = findInput(owner(), set(setName), cell.field);
            // A read-only input may stand beside an editable grid column for the same field, so
            // the grid is tried in that case.
            input && input->editable() ? enterInto(*input, cell.value) : enterCell(set(setName), cell);
        }
        set(setName).post();
    });
}

FormDriver& FormDriver::goTo(const QString& setName, const Entries& row) {
    return step([&] {
        if (!set(setName).locate(row))
            impossible(setName + " has no row with " + row.front().value.text());
    });
}

FormDriver& FormDriver::tick(const QString& name, const Entries& row) {
    Grid& grid = get<Grid>(name);
    return step([&] {
        reach(grid);
        // Finding the row also makes it the current one, and the tick is then set there. A row
        // already ticked stays ticked.
        if (!grid.dataSet() || !grid.dataSet()->locate(row))
            impossible(name + " has no row with " + row.front().value.text());
        grid.setTicked(true);
    });
}

FormDriver& FormDriver::focus(const QString& name) {
    return step([&] {
        reach(control(name));
        // Qt gives the keyboard focus only within the active window.
        widget_->activateWindow();
        control(name).focus();
    });
}

FormDriver& FormDriver::focusCell(const QString& field, const QString& setName) {
    return step([&] {
        Grid& grid = gridOn(set(setName), field);
        reach(grid);
        widget_->activateWindow();
        grid.focus();
        grid.selectColumn(static_cast<int>(&grid.column(field) - grid.columns().data()));
    });
}

FormDriver& FormDriver::key(const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return step([&] {
        reach(control(name));
        // The key goes straight to the named control, whether it has the focus or not; pressKey
        // instead follows the focus.
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&control(name).widget(), &event);
    });
}

FormDriver& FormDriver::submit(const QString& name, const QString& text) {
    // The text is complete in one step before Return comes in the next, as when a clerk types a
    // search and confirms it.
    return enter({{name, text}}).key(name, Qt::Key_Return);
}

FormDriver& FormDriver::doubleClick(const QString& name) {
    return step([&] {
        reach(control(name));
        if (!control(name).onDblClick)
            impossible(name + " takes no double click");
        // The handler is called directly, without mouse events, so the place of the click plays no
        // part.
        fire(control(name).onDblClick);
    });
}

FormDriver& FormDriver::choose(const QString& name, const QString& menuItem) {
    return step([&] {
        ControlBase& target = control(name);
        reach(target);
        if (!target.popupMenu)
            impossible(name + " has no menu");
        // The menu is opened before its item is checked, so what the form does on opening can
        // still show or disable the item. It is hidden at once to leave nothing in the way.
        target.popupMenu->openOn(target, {});
        target.popupMenu->hide();
        MenuItem& item = get<MenuItem>(menuItem);
        if (!item.isVisible() || !item.isEnabled())
            impossible(menuItem + " is hidden or disabled");
        item.trigger();
    });
}

FormDriver& FormDriver::close() {
    // If the form does close, the end of step deletes it, and later lookups raise an Error.
    return step([&] { as<Form>().closeForm(); });
}

FormDriver& FormDriver::picture(const QString& name) {
    savePicture(*widget_->window(), name);
    return *this;
}

QString describe(QWidget* widget) {
    // A tab bar is named before controls are looked for. After that a bound input gives its field,
    // another control its name and a plain widget its class; null gives "nothing".
    if (qobject_cast<QTabBar*>(widget))
        return "a tab bar";
    ControlBase* control = controlOf(widget);
    const auto* input = dynamic_cast<Input*>(control);
    if (input && !input->fieldName().isEmpty())
        return input->fieldName();
    return control ? control->name() : QString(widget ? widget->metaObject()->className() : "nothing");
}

} // namespace zumis::test
