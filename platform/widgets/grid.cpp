/*
 * Keeps a grid's columns, selection, ticks and scroll position in step with a data set, and turns
 * these into pixel geometry. The set reports through stateChanged() and rowsChanged(): the first
 * rebuilds columns that follow the fields, the second postpones measuring and scrolling to
 * followCursor(). Columns are held twice, as designed and as now shown, so that a reset can go
 * back. Changes to the column list end in columnsChanged(), which repairs the selection before the
 * scroll ranges are measured. A hidden column has width 0 but keeps its index, so indexes count
 * hidden columns too.
 */
#include "platform/widgets/grid.h"

#include <QEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace zumis {
namespace {

constexpr int cellPadding = 12;
constexpr int edgeGrip = 4;

// Default width in digits for a column made from a field. A text field of size 3 gets 6 and one of
// size 40 gets 24; text without a size and date-times get 16, other types 11.
int charsFor(const Field& field) {
    if (field.type() == FieldType::Text && field.size() > 0)
        return std::clamp(field.size(), 6, 24);
    return field.type() == FieldType::DateTime || field.isText() ? 16 : 11;
}

} // namespace

// The editor never takes the focus: the grid keeps it and passes keys on, so that an input method's
// composition survives the opening of the editor.
Grid::Grid() : editor_(new QLineEdit(viewport())) {
    setFocusPolicy(Qt::StrongFocus);
    // The grid holds the focus while a cell is edited, so input method events have to be enabled
    // here and not on the editor.
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    viewport()->setMouseTracking(true);
    viewport()->setBackgroundRole(QPalette::Base);
    watch(*viewport());
    editor_->setFocusPolicy(Qt::NoFocus);
    editor_->hide();
}

void Grid::setDataSet(DataSet* set) {
    link(set);
    if (isDesigned())
        design(designed_);
    // Ticks are bookmarks of the previous set and would mean nothing in the new one.
    ticks_.clear();
    stateChanged();
    rowsChanged();
}

Grid& Grid::design(const std::vector<GridColumn>& columns) {
    columns_ = designed_ = columns;
    // Without a set the loop runs over an empty list, and setDataSet() calls design() again once
    // there is one. Only empty labels and formats are filled, so what a field already has wins
    // over the design.
    for (const GridColumn& column : dataSet() ? columns_ : std::vector<GridColumn>()) {
        Field& field = dataSet()->declare(column.field);
        if (field.label.isEmpty())
            field.label = QString(column.title).remove(u'\n');
        if (field.displayFormat.isEmpty())
            field.displayFormat = column.format;
    }
    columnsChanged();
    return *this;
}

GridColumn* Grid::findColumn(const QString& field) {
    const auto found = std::ranges::find_if(columns_, [&](const GridColumn& each) {
        return each.field.compare(field, Qt::CaseInsensitive) == 0;
    });
    return found == columns_.end() ? nullptr : &*found;
}

GridColumn& Grid::column(const QString& field) {
    if (GridColumn* found = findColumn(field))
        return *found;
    throw Error(qualifiedName() + " 找不到欄位 " + field);
}

void Grid::columnsChanged() {
    // With no column shown neighbour() gives -1 and the selection becomes 0, even if the list is
    // empty. Code that indexes by selected_ must therefore check the range first.
    if (selected_ >= std::ssize(columns_) || !shows(columns_[selected_]))
        selected_ = std::max(neighbour(-1, 1, false), 0);
    updateRanges();
    viewport()->update();
}

void Grid::resetColumns() {
    std::vector<GridColumn> fresh = designed_;
    if (!isDesigned() && dataSet() && dataSet()->active())
        for (const Field* field : dataSet()->fields())
            if (field->visible && field->type() != FieldType::Blob)
                fresh.emplace_back(field->name(), QString(), charsFor(*field));
    // What a column allows and offers survives the reset; order, width, title and sort mark do
    // not. findColumn() searches the old list, so columns_ may be replaced only after this loop.
    for (GridColumn& column : fresh) {
        if (const GridColumn* old = findColumn(column.field)) {
            column.readOnly = old->readOnly;
            column.pickList = old->pickList;
            column.checkValues = old->checkValues;
        }
    }
    columns_ = std::move(fresh);
    columnsChanged();
}

// `to` counts in the list after the removal: moving 0 to 2 in A B C D gives B C A D. The moved
// column becomes the selected one.
void Grid::moveColumn(int from, int to) {
    GridColumn moved = columns_.at(from);
    columns_.erase(columns_.begin() + from);
    columns_.insert(columns_.begin() + to, std::move(moved));
    selected_ = to;
    columnsChanged();
    fire(onColumnMoved, from, to);
}

void Grid::forbidColumn(const QString& field) {
    forbiddenFields_ << field;
    columnsChanged();
}

bool Grid::shows(const GridColumn& column) const {
    return column.visible && !forbiddenFields_.contains(column.field, Qt::CaseInsensitive);
}

Field* Grid::fieldOf(const GridColumn& column) const {
    return dataSet() && dataSet()->active() ? dataSet()->findField(column.field) : nullptr;
}

QString Grid::titleOf(const GridColumn& column) const {
    if (!column.title.isEmpty())
        return column.title;
    // Unlike fieldOf(), this does not require the set to be active.
    for (const Field* field : dataSet() ? dataSet()->knownFields() : std::vector<Field*>())
        if (field->name().compare(column.field, Qt::CaseInsensitive) == 0)
            return field->displayLabel();
    return column.field;
}

QString Grid::textOf(const GridColumn& column) const {
    const Field* field = fieldOf(column);
    return field ? field->displayText() : QString();
}

int Grid::widthOf(const GridColumn& column) const {
    if (!shows(column))
        return 0;
    if (column.width > 0)
        return column.width;
    const QFontMetrics metrics = fontMetrics();
    const QString title = titleOf(column);
    // The cache is keyed by the title text and holds only for the current font and style;
    // changeEvent() empties it. With digits 7 pixels wide, 10 chars and a title of 50 pixels, the
    // column gets 70 + 12 = 82.
    auto known = titleWidths_.constFind(title);
    if (known == titleWidths_.cend())
        known = titleWidths_.insert(title, metrics.size(0, title).width());
    return std::max(metrics.horizontalAdvance(u'0') * column.chars, *known) + cellPadding;
}

Field* Grid::selectedField() const {
    return selected_ < std::ssize(columns_) && shows(columns_[selected_]) ? fieldOf(columns_[selected_])
                                                                          : nullptr;
}

void Grid::selectColumn(int index) {
    if (index < 0 || index >= std::ssize(columns_))
        return;
    // Pending input belongs to the old column, so it is committed while selected_ still points
    // there.
    if (index != selected_)
        commit();
    selected_ = index;
    QScrollBar& bar = *horizontalScrollBar();
    const int left = leftOf(index);
    const int overhang = left + widthOf(columns_[index]) - viewport()->width();
    // Scrolls no further than needed, and the left edge wins if the column is wider than the view.
    // With a gutter of 14 and a view of 300, a column at 280 that is 80 wide scrolls by min(266,
    // 60) = 60; one at -20 scrolls back by 34.
    bar.setValue(bar.value() + std::min(left - gutterWidth(), std::max(overhang, 0)));
    viewport()->update();
}

void Grid::selectFirstColumn() {
    const int first = neighbour(-1, 1, stopsFor(true));
    // A cell with pending input keeps the selection. When no column is shown, the -1 is turned
    // away by selectColumn().
    if (!pending())
        selectColumn(first >= 0 ? first : neighbour(-1, 1, false));
}

bool Grid::canEdit(const GridColumn& column) const {
    const Field* field = fieldOf(column);
    return !readOnly && !column.readOnly && shows(column) && field && field->writable() &&
           field->type() != FieldType::Blob && dataSet()->canModify();
}

Grid& Grid::tickable() {
    tickable_ = true;
    return *this;
}

bool Grid::isTicked() const {
    return dataSet() && std::ranges::count(ticks_, dataSet()->bookmark()) > 0;
}

void Grid::setTicked(bool ticked) {
    // Returning when nothing would change keeps each bookmark in the list at most once, and spares
    // listeners an empty notification.
    if (!dataSet() || dataSet()->isEmpty() || ticked == isTicked())
        return;
    if (ticked)
        ticks_.push_back(dataSet()->bookmark());
    else
        std::erase(ticks_, dataSet()->bookmark());
    viewport()->update();
    fire(onTicksChanged);
}

void Grid::tickAll() {
    // One snapshot as a set avoids searching the tick list again for every row. Rows ticked here
    // follow those ticked earlier, so the order of ticking holds.
    const QSet<Bookmark> ticked(ticks_.begin(), ticks_.end());
    dataSet()->forEach([&] {
        if (!ticked.contains(dataSet()->bookmark()))
            ticks_.push_back(dataSet()->bookmark());
    });
    viewport()->update();
    fire(onTicksChanged);
}

void Grid::clearTicks() {
    ticks_.clear();
    viewport()->update();
    fire(onTicksChanged);
}

std::vector<Bookmark> Grid::tickedBookmarks() const {
    std::vector<Bookmark> present = ticks_;
    // Ticks whose row is no longer in the set are left out of the result but stay in ticks_.
    std::erase_if(present, [&](Bookmark row) { return dataSet()->indexOfBookmark(row) < 0; });
    return present;
}

Records Grid::tickedRows() const {
    Records rows;
    for (const Bookmark row : tickedBookmarks())
        dataSet()->peek(dataSet()->indexOfBookmark(row), [&] { rows.push_back(dataSet()->record()); });
    return rows;
}

void Grid::showFooter(bool show) {
    footer_ = show;
    columnsChanged();
}

int Grid::rowHeight() const {
    return std::max(fontMetrics().height(), QFontInfo(font()).pixelSize() * 3 / 2) + 4;
}

int Grid::titleHeight() const {
    qsizetype breaks = 0;
    // Only breaks in the columns' own titles count, hidden columns included; a label taken from
    // the field adds no height.
    for (const GridColumn& column : columns_)
        breaks = std::max(breaks, column.title.count(u'\n'));
    return rowHeight() + 2 + static_cast<int>(breaks) * fontMetrics().lineSpacing();
}

int Grid::gutterWidth() const {
    return tickable_ ? 36 : 14;
}

int Grid::rowsInView() const {
    // The footer takes the place of one row. At least 1 is returned, which keeps the limits in
    // revealCursor() in order even in a tiny viewport.
    return std::max((viewport()->height() - titleHeight()) / rowHeight() - footer_, 1);
}

int Grid::topRow() const {
    return verticalScrollBar()->value();
}

// Viewport coordinate, negative once the column is scrolled off to the left. The column count is a
// valid argument too and gives the right end of the last column.
int Grid::leftOf(int column) const {
    int left = gutterWidth() - horizontalScrollBar()->value();
    for (int i = 0; i < column; ++i)
        left += widthOf(columns_[i]);
    return left;
}

QRect Grid::selectedCell() const {
    if (!dataSet() || selected_ >= std::ssize(columns_))
        return {};
    // A negative row index places the cell on the first row.
    const int row = std::max(dataSet()->rowIndex(), 0) - topRow();
    return {leftOf(selected_), titleHeight() + row * rowHeight(), widthOf(columns_[selected_]), rowHeight()};
}

Grid::Hit Grid::hitAt(QPoint point) const {
    Hit hit;
    hit.title = point.y() < titleHeight();
    const int row = topRow() + (point.y() - titleHeight()) / rowHeight();
    if (!hit.title && dataSet() && row < dataSet()->recordCount())
        hit.row = row;
    // Columns scroll beneath the gutter, so a point inside the gutter hits none of them.
    for (int i = 0, left = leftOf(0); i < std::ssize(columns_) && point.x() >= gutterWidth(); ++i) {
        const int right = left + widthOf(columns_[i]);
        if (point.x() >= left && point.x() < right)
            hit.column = i;
        // The grip reaches to both sides: with an edge at 100, x = 103 lies in the next column but
        // still grips this edge. Hidden columns are skipped, or they would take over the edge of
        // the visible column before them.
        if (hit.title && right > left && std::abs(point.x() - right) <= edgeGrip)
            hit.edgeOf = i;
        left = right;
    }
    return hit;
}

void Grid::updateRanges() {
    const int count = dataSet() ? dataSet()->recordCount() : 0;
    verticalScrollBar()->setRange(0, std::max(count - rowsInView(), 0));
    verticalScrollBar()->setPageStep(rowsInView());
    // leftOf() subtracts the scroll position, so it is added back to get the full width. A total
    // of 700 in a viewport of 400 gives a range of 0 to 300.
    const int total = leftOf(static_cast<int>(columns_.size())) + horizontalScrollBar()->value();
    horizontalScrollBar()->setRange(0, std::max(total - viewport()->width(), 0));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(40);
}

void Grid::revealCursor() {
    const int row = dataSet() ? std::max(dataSet()->rowIndex(), 0) : 0;
    // Moves the top row only if the cursor is out of view. With 10 rows in view and the cursor on
    // row 25, the top must lie in 16 to 25: 5 becomes 16, while 20 stays.
    verticalScrollBar()->setValue(std::clamp(topRow(), std::max(row - rowsInView() + 1, 0), row));
}

void Grid::followCursor() {
    if (!std::exchange(cursorMoved_, false))
        return;
    updateRanges();
    revealCursor();
}

void Grid::stateChanged() {
    if (!dataSet() || !dataSet()->active()) {
        ticks_.clear();
    } else if (!isDesigned() && dataSet()->state() == DataSet::Browse) {
        const auto& fields = dataSet()->fields();
        const auto hasColumn = [&](const Field* field) {
            return !field->visible || field->type() == FieldType::Blob || findColumn(field->name());
        };
        // Columns are rebuilt only if a visible field lacks one or a column lost its field, so
        // that reopening the same fields keeps the user's order and widths.
        if (!std::ranges::all_of(fields, hasColumn) ||
            !std::ranges::all_of(columns_, [&](const GridColumn& column) { return fieldOf(column); }))
            resetColumns();
    }
    viewport()->update();
}

// Measuring waits for the event loop, so that walking a long set does not pay for it at every row.
void Grid::rowsChanged() {
    if (pending())
        discard();
    // Only the first change queues a call; later ones find the flag set until followCursor()
    // clears it. A hundred row changes before the event loop runs cost one measurement.
    if (!std::exchange(cursorMoved_, true))
        QMetaObject::invokeMethod(
            this, [this] { followCursor(); }, Qt::QueuedConnection);
    paintLater();
}

// A viewport that is hidden, or whose painting is held back, is painted whole when that ends.
void Grid::paintLater() {
    QWidget& view = *viewport();
    if (paintAsked_ && view.isVisible())
        return;
    // The request is remembered only if a paint can follow now; otherwise the flag could block
    // later requests with no paint on its way.
    paintAsked_ = view.isVisible() && view.updatesEnabled();
    view.update();
}

void Grid::scrollContentsBy(int, int) {
    // The editor is a child of the viewport and does not scroll by itself, so it is placed over
    // its cell again.
    editor_->setGeometry(selectedCell());
    viewport()->update();
}

void Grid::resizeEvent(QResizeEvent*) {
    // The ranges come first, because a scroll bar cuts a value to its current range and the
    // cursor's row could be out of reach.
    updateRanges();
    revealCursor();
}

void Grid::changeEvent(QEvent* event) {
    // The widths have to go before updateRanges(), which measures the titles again through
    // widthOf().
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        titleWidths_.clear();
    if (event->type() == QEvent::FontChange)
        updateRanges();
    QAbstractScrollArea::changeEvent(event);
}

} // namespace zumis
