// The grid's keys, mouse and cell editor.
#include "platform/widgets/grid.h"

#include "platform/widgets/entry_order.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace zumis {
namespace {

// Pixels at a cell's right edge that open its pick list. A cell that starts at x 100 and is 80
// wide has its right() at 179, so presses from 162 to 179 count.
constexpr int arrowWidth = 18;
constexpr int narrowestColumn = 16;

bool isTyping(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.text().front().isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void deliver(QLineEdit& receiver, QEvent& event) {
    noticeWhenFull(receiver, event);
    receiver.event(&event); // not sent, or an ignored key would come back to the grid
}

} // namespace

bool Grid::handle(QEvent& event) {
    if (!dataSet())
        return ControlBase::handle(event);
    followCursor();
    viewport()->update();
    switch (event.type()) {
    case QEvent::InputMethod: {
        const auto& input = static_cast<QInputMethodEvent&>(event);
        // An input method event without either text opens no editor, but an editor that is open
        // still gets it, since that is how a composition is cleared.
        const bool composing = !input.preeditString().isEmpty() || !input.commitString().isEmpty();
        if (pending() || (composing && openEditor(false)))
            deliver(*editor_, event);
        return true;
    }
    case QEvent::FocusIn:
        if (static_cast<QFocusEvent&>(event).reason() == Qt::TabFocusReason && !readOnly)
            selectFirstColumn();
        return ControlBase::handle(event);
    case QEvent::MouseButtonPress:
        pressed(static_cast<QMouseEvent&>(event));
        return true;
    case QEvent::MouseButtonDblClick: {
        const Hit hit = hitAt(static_cast<QMouseEvent&>(event).position().toPoint());
        // Qt sends a double-click in place of the second press. Off the cells it is handled as a
        // press, or a quick second click there would be lost.
        if (hit.row < 0 || hit.column < 0)
            pressed(static_cast<QMouseEvent&>(event));
        else if (onDblClick)
            ControlBase::handle(event);
        else
            openEditor(true);
        return true;
    }
    default:
        return ControlBase::handle(event);
    }
}

QVariant Grid::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle)
        return selectedCell().translated(viewport()->pos());
    return pending() ? editor_->inputMethodQuery(query) : QAbstractScrollArea::inputMethodQuery(query);
}

// True means the key is used up. An open editor comes first, then the base class, then the grid's
// commands, and what is left may start an edit. editorKey() can commit or discard and still return
// false, which sends the key down the rest of this chain.
bool Grid::keyPressed(QKeyEvent& key) {
    if (pending() && editorKey(key))
        return true;
    // Tab goes from cell to cell; F6 leaves the grid for the next area, with its line stored.
    if (key.key() == Qt::Key_F6 && dataSet() && dataSet()->active() && !readOnly)
        dataSet()->settle();
    if (ControlBase::keyPressed(key))
        return true;
    if (!dataSet() || !dataSet()->active() || columns_.empty())
        return false;
    if (commandKey(key))
        return true;
    const bool checkColumn = !columns_[selected_].checkValues.isEmpty() && canEdit(columns_[selected_]);
    if (key.key() == Qt::Key_Space && (checkColumn || tickable_)) {
        checkColumn ? toggleCheck() : setTicked(!isTicked());
        return true;
    }
    // The editor opens empty, so the key replaces the old content: on a cell with 120, typing 7
    // leaves 7 and Backspace leaves nothing. Backspace and Delete are named here because
    // isTyping() turns them down.
    const bool changesText = isTyping(key) || key.matches(QKeySequence::Paste) ||
                             key.key() == Qt::Key_Backspace || key.matches(QKeySequence::Delete);
    if (!changesText || !openEditor(false))
        return false;
    deliver(*editor_, key);
    return true;
}

/// Keys that leave the cell first take in its text, and then act as they do without an editor.
bool Grid::editorKey(QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Escape:
        discard();
        return true;
    // The text is dropped, yet false lets the key go on, so F4 can still reach the pick list in
    // commandKey().
    case Qt::Key_F1:
    case Qt::Key_F4:
        discard();
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_F6:
        commit();
        return false;
    // Left, Right, Home and End arrive here, so they move the caret while the editor is open and
    // are grid commands otherwise.
    default:
        if ((key.key() == Qt::Key_Insert || key.key() == Qt::Key_Delete) &&
            key.modifiers() & Qt::ControlModifier) {
            key.key() == Qt::Key_Insert ? commit() : discard();
            return false;
        }
        deliver(*editor_, key);
        return true;
    }
}

bool Grid::commandKey(QKeyEvent& key) {
    DataSet& set = *dataSet();
    const bool control = key.modifiers() & Qt::ControlModifier;
    switch (key.key()) {
    case Qt::Key_Up:
        stepRow(-1);
        return true;
    case Qt::Key_Down:
        key.modifiers() & Qt::AltModifier ? offerPickList() : stepRow(1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (!control)
            set.moveBy(key.key() == Qt::Key_PageUp ? -rowsInView() : rowsInView());
        return !control;
    case Qt::Key_Left:
    case Qt::Key_Right:
        selectColumn(neighbour(selected_, key.key() == Qt::Key_Left ? -1 : 1, false));
        return true;
    case Qt::Key_Home:
        control ? set.first() : selectColumn(neighbour(-1, 1, false));
        return true;
    case Qt::Key_End:
        control ? set.last() : selectColumn(neighbour(static_cast<int>(columns_.size()), -1, false));
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return !control && !readOnly &&
               stepCell(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier) ? 1 : -1, false);
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Past the last cell, or in a grid without rows, Enter goes on to the next box as it does elsewhere.
        const bool back = key.modifiers() & Qt::ShiftModifier;
        if (!stepCell(back ? -1 : 1, true))
            moveToNextInput(*this, !back);
        return true;
    }
    case Qt::Key_Escape:
        if (!set.editing() || readOnly)
            return false;
        set.cancel();
        return true;
    case Qt::Key_F2:
        return openEditor(true);
    case Qt::Key_F4:
        offerPickList();
        return !columns_[selected_].pickList.isEmpty();
    case Qt::Key_Insert:
        if (key.modifiers() == Qt::NoModifier && canAppend())
            set.insert();
        return key.modifiers() == Qt::NoModifier;
    case Qt::Key_Delete:
        if (control && deletesRows && !readOnly && set.canModify())
            set.remove();
        return control;
    default:
        return false;
    }
}

// Looks for the next column beyond the starting one that qualifies, and gives -1 if there is none.
// The start itself isn't tested, so -1 and columns_.size() serve to search from either end. With
// columns 0 and 3 editable, a forward search for editable ones finds 3 from 0, and gives -1 from
// 3.
int Grid::neighbour(int from, int direction, Stops stops) const {
    const auto stopsAt = [&](const GridColumn& column) {
        switch (stops) {
        case Stops::Shown:
            return shows(column);
        case Stops::Editable:
            return canEdit(column);
        case Stops::ForEnter:
            return canEdit(column) && !fieldOf(column)->enterPasses;
        }
        return false;
    };
    for (int i = from + direction; i >= 0 && i < std::ssize(columns_); i += direction)
        if (stopsAt(columns_[i]))
            return i;
    return -1;
}

// Goes from the strictest kind of stop to the loosest: if the editable columns all let Enter pass,
// Enter stops at them after all, and with none editable the shown columns are used.
Grid::Stops Grid::stopsFor(bool byEnter) const {
    if (byEnter && neighbour(-1, 1, Stops::ForEnter) >= 0)
        return Stops::ForEnter;
    return neighbour(-1, 1, Stops::Editable) >= 0 ? Stops::Editable : Stops::Shown;
}

bool Grid::canAppend() const {
    const DataSet& set = *dataSet();
    // A new row that is still unchanged blocks the next one: pressing Down twice on the last row
    // adds one row, and the second press does nothing.
    return !readOnly && addsRows && dataSet()->canModify() &&
           (set.state() != DataSet::Insert || set.modified());
}

void Grid::stepRow(int rows) {
    DataSet& set = *dataSet();
    // With five records, a step down from rows 0 to 3 moves on; from row 4 it appends, or stores
    // the changed row if none may be added.
    if (rows < 0 || set.rowIndex() < set.recordCount() - 1)
        set.moveBy(rows);
    else if (canAppend())
        set.append();
    else if (set.modified())
        set.post();
}

/// False at either end of the grid, where the focus moves on.
bool Grid::stepCell(int direction, bool byEnter) {
    DataSet& set = *dataSet();
    const Stops stops = stopsFor(byEnter);
    if (const int next = neighbour(selected_, direction, stops); next >= 0 && !set.isEmpty()) {
        selectColumn(next);
        return true;
    }
    const bool atEnd = direction < 0 ? set.rowIndex() <= 0 : set.rowIndex() == set.recordCount() - 1;
    // Going forward, the grid is left from the last row only if no row may be added or there are
    // no rows at all. Unless it is read-only, its line is stored first.
    if (atEnd && (direction < 0 || set.isEmpty() || !canAppend())) {
        if (!readOnly)
            set.settle();
        return false;
    }
    stepRow(direction);
    // Enters the new row from outside its columns, so going forward lands on the first stop and
    // going back on the last.
    selectColumn(neighbour(direction > 0 ? -1 : static_cast<int>(columns_.size()), direction, stops));
    return true;
}

bool Grid::openEditor(bool keepText) {
    if (pending())
        return true;
    const int column = selected_;
    if (column >= std::ssize(columns_) || !canEdit(columns_[column]) || (dataSet()->isEmpty() && !addsRows))
        return false;
    PendingInput::takeIn();
    dataSet()->edit();
    selectColumn(column); // a new row's handlers may have moved the cursor
    followCursor();
    const Field& field = *selectedField();
    editor_->setEchoMode(field.secret ? QLineEdit::Password : QLineEdit::Normal);
    editor_->setAlignment(field.isNumeric() ? Qt::AlignRight : Qt::AlignLeft);
    fitToField(*editor_, field);
    editor_->setText(keepText ? field.editText() : QString());
    editor_->setGeometry(selectedCell());
    editor_->show();
    // The grid keeps the real focus and passes keys on, so the editor is told by hand to show its
    // caret. With the Tab reason a line edit also selects its text, so after F2 typing replaces
    // what was kept.
    QFocusEvent showCaret(QEvent::FocusIn, Qt::TabFocusReason);
    deliver(*editor_, showCaret);
    setPending(true);
    return true;
}

void Grid::enter(const QString& text) {
    if (!openEditor(false))
        return;
    editor_->setText(text);
    commit();
}

void Grid::assignPending() {
    if (Field* field = selectedField())
        field->setEditText(editor_->text());
}

void Grid::dropPending() {
    QFocusEvent hideCaret(QEvent::FocusOut);
    deliver(*editor_, hideCaret);
    editor_->hide();
    viewport()->update();
}

// onExit runs only if the commit succeeded, and if either fails the focus comes back. That is
// queued because the focus change is still under way here.
void Grid::focusLeft() {
    if (run([&] { commit(); }) && run(onExit))
        return;
    QMetaObject::invokeMethod(
        this, [this] { focus(); }, Qt::QueuedConnection);
}

void Grid::toggleCheck() {
    const GridColumn& column = columns_[selected_];
    // Swaps two values: with Y and N listed, Y becomes N and anything else becomes Y. With a
    // single value listed, index 1 is out of range and value() gives a default one.
    if (!dataSet()->isEmpty())
        *fieldOf(column) = column.checkValues.value(textOf(column) == column.checkValues.first() ? 1 : 0);
}

void Grid::offerPickList() {
    if (columns_[selected_].pickList.isEmpty() || !canEdit(columns_[selected_]))
        return;
    auto* list = new QMenu(this);
    list->setAttribute(Qt::WA_DeleteOnClose);
    // An ampersand in a menu text marks a shortcut letter, so R&D is written as R&&D in the menu,
    // while the cell still receives R&D.
    for (const QString& item : columns_[selected_].pickList)
        list->addAction(QString(item).replace(u'&', "&&"), this, [this, item] { run([&] { enter(item); }); });
    list->popup(viewport()->mapToGlobal(selectedCell().bottomLeft()));
}

void Grid::pressed(QMouseEvent& event) {
    setFocus(Qt::MouseFocusReason);
    // Must come before the row or column changes, since assignPending() writes to whichever field
    // is selected at that moment.
    commit();
    const QPoint point = event.position().toPoint();
    const Hit hit = hitAt(point);
    const bool left = event.button() == Qt::LeftButton;
    const bool onTickBox = left && tickable_ && point.x() < gutterWidth();
    dragged_ = left && hit.title ? hit : Hit();
    if (hit.title && onTickBox)
        ticks_.empty() ? tickAll() : clearTicks();
    if (hit.title)
        return;
    dataSet()->goTo(hit.row);
    selectColumn(hit.column);
    // isTicked() and setTicked() take no row, so goTo() has to make the pressed row current first.
    if (onTickBox && hit.row >= 0)
        setTicked(!isTicked());
    if (!left || hit.row < 0 || hit.column < 0 || !canEdit(columns_[hit.column]))
        return;
    if (!columns_[hit.column].checkValues.isEmpty())
        toggleCheck();
    else if (point.x() > selectedCell().right() - arrowWidth)
        offerPickList();
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (dragged_.edgeOf >= 0) {
        // The width runs from the column's left edge to the pointer: for a column that starts at
        // 120 it is 70 with the pointer at 190, and 16 instead of -20 with the pointer at 100.
        columns_[dragged_.edgeOf].width = std::max(point.x() - leftOf(dragged_.edgeOf), narrowestColumn);
        return columnsChanged();
    }
    const Hit hit = hitAt(point);
    const bool moving = dragged_.column >= 0 && hit.column != dragged_.column;
    viewport()->setCursor(moving            ? Qt::ClosedHandCursor
                          : hit.edgeOf >= 0 ? Qt::SplitHCursor
                                            : Qt::ArrowCursor);
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared before any handler runs, so a mouse move that arrives during one finds no drag to
    // continue.
    const Hit from = std::exchange(dragged_, {});
    const int to = hitAt(event->position().toPoint()).column;
    viewport()->unsetCursor();
    if (from.edgeOf >= 0 || from.column < 0 || to < 0)
        return;
    run([&] { from.column == to ? fire(onTitleClick, columns_[to]) : moveColumn(from.column, to); });
    columnsChanged();
}

} // namespace zumis
