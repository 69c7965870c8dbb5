// The states of a data set, moving in it and changing its rows.
#include "platform/dataset/data_set.h"

#include "platform/dataset/filter.h"

#include <QRegularExpression>

namespace zumis {
namespace {

// The options matter for texts only: a number or date is compared by ==, whatever they say.
// IgnoreCase and Prefix may be combined.
bool fulfils(const Value& value, const Value& wanted, int options) {
    if (options == DataSet::Exact || value.kind() != Value::Kind::Text)
        return value == wanted;
    const auto cs = options & DataSet::IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return options & DataSet::Prefix ? value.text().startsWith(wanted.text(), cs)
                                     : value.text().compare(wanted.text(), cs) == 0;
}

} // namespace

// The links may outlive the set; with a null set_ their own destructors leave it alone.
DataSet::~DataSet() {
    for (DataLink* link : links_)
        link->set_ = nullptr;
}

void DataLink::link(DataSet* set) {
    if (set_)
        std::erase(set_->links_, this);
    set_ = set;
    if (set_)
        set_->links_.push_back(this);
}

template <class Notice>
void DataSet::tellLinks(Notice notice) {
    // Counts by index because a notice may link another control, and a growing links_ would
    // invalidate iterators.
    for (std::size_t i = 0; i < links_.size(); ++i)
        notice(*links_[i]);
}

void DataSet::rowsChanged() {
    if (frozen_ == 0)
        tellLinks([](DataLink& link) { link.rowsChanged(); });
}

void DataSet::valueChanged(Field* field) {
    if (frozen_ == 0)
        tellLinks([&](DataLink& link) { link.valueChanged(field); });
}

void DataSet::takeInInput() {
    tellLinks([](DataLink& link) { link.takeInInput(); });
}

void DataSet::setState(State state) {
    // The new state is in place before the links hear of it. Setting the same state again tells
    // nobody, and freezing does not hold this notice back.
    if (std::exchange(state_, state) != state)
        tellLinks([](DataLink& link) { link.stateChanged(); });
}

DataSet::Frozen::~Frozen() {
    // Counts down first, as rowsChanged() is silent while frozen_ is above 0. With nested scopes
    // only the outermost one refreshes.
    --set_.frozen_;
    guarded([&] { set_.rowsChanged(); });
}

void DataSet::requireOpen() const {
    if (!active())
        throw Error(qualifiedName() + " 尚未開啟");
    if (peeked_)
        throw Error(qualifiedName() + " 讀取其他紀錄時不可移動或修改");
}

void DataSet::requireChangeable() {
    requireOpen();
    if (!canModify())
        throw Error("資料為唯讀 無法修改 (" + qualifiedName() + ")");
}

void DataSet::open() {
    if (active())
        return;
    fire(beforeOpen);
    // The handler may have opened the set itself; going on would load the rows twice.
    if (active())
        return;
    std::vector<Values> fetched;
    try {
        fields();
        fetched = fetch();
    } catch (const Error& error) {
        fire(onError, error);
        throw;
    }
    // Looking a declared field up raises an Error when the columns lack it. This happens before
    // any row is taken in, so the set stays closed.
    for (const auto& [name, field] : fieldsByName_)
        if (field->declared_)
            (*this)[name.c_str()];
    // Ids start at 1, which leaves 0 free for "none". Closing does not reset lastId_, so a
    // bookmark from an earlier opening matches no row of this one.
    for (Values& values : fetched)
        rows_.push_back(std::make_unique<Row>(Row{std::move(values), ++lastId_}));
    applyFilter();
    setState(Browse);
    rowsChanged();
    fire(afterOpen);
    fire(afterScroll);
}

void DataSet::close() {
    if (!active())
        return;
    requireOpen();
    fire(beforeClose);
    shut();
}

void DataSet::shut() {
    if (!active())
        return;
    // visible_ holds plain pointers into rows_, so it is emptied before the rows are destroyed.
    current_ = -1;
    visible_.clear();
    rows_.clear();
    setState(Inactive);
    rowsChanged();
    fire(afterClose);
}

void DataSet::reopen() {
    close();
    open();
}

Values DataSet::storedRow() const {
    return isEmpty() ? Values() : editing() ? before_ : visible_[current_]->values;
}

void DataSet::replaceRows(std::vector<Values> rows, const std::vector<int>& key, const Values& wanted) {
    requireOpen();
    // The zero character after each part keeps keys apart: "a","bc" and "ab","c" would otherwise
    // both read "abc".
    const auto keyOf = [&](const Values& values) {
        QString text;
        for (const int index : key)
            text += values[index].text() + QChar(0);
        return text;
    };
    // The pending edit may have changed a key column; the stored values are what the fetched rows
    // can be matched with.
    if (state_ == Edit)
        visible_[current_]->values = before_;
    QHash<QString, Bookmark> known;
    for (const auto& row : std::exchange(rows_, {}))
        if (!key.empty())
            known.insert(keyOf(row->values), row->id);
    const QString wantedKey = wanted.empty() ? QString() : keyOf(wanted);
    Bookmark wantedRow = 0;
    for (Values& values : rows) {
        const QString rowKey = keyOf(values);
        // take() hands out each old id once, so a second row with the same key gets a new one. An
        // unknown key yields 0, and thus a new id as well.
        const Bookmark id = known.take(rowKey);
        rows_.push_back(std::make_unique<Row>(Row{std::move(values), id ? id : ++lastId_}));
        if (wantedRow == 0 && rowKey == wantedKey)
            wantedRow = rows_.back()->id;
    }
    const int previous = current_;
    applyFilter();
    const int found = indexOfBookmark(wantedRow);
    // Without the wanted row the set stays near its old place: from index 7 with 5 rows left it
    // goes to 4. Without rows the result is -1.
    current_ = found >= 0 ? found : std::min(std::max(previous, 0), recordCount() - 1);
    bof_ = false;
    setState(Browse);
    rowsChanged();
    fire(afterScroll);
}

// Assigning a whole Row keeps the id and empties `calculated`, so the calculated fields count as
// out of date.
void DataSet::replaceRow(Values values) {
    *visible_[current_] = {std::move(values), bookmark()};
    rowsChanged();
    fire(afterScroll);
}

int DataSet::rowIndex() const {
    return peeked_ ? peekedIndex_ : current_;
}

Bookmark DataSet::bookmark() const {
    const Row* row = viewedRow();
    return row ? row->id : 0;
}

void DataSet::settle() {
    requireOpen();
    if (!editing())
        return;
    // Typed input comes first, because it may turn a blank new row into one worth posting.
    takeInInput();
    state_ == Insert && !modified_ ? cancel() : post();
}

void DataSet::arriveAt(int index) {
    settle();
    // settle() leaves the row pending when a post is already under way, as when a beforePost
    // handler tries to move.
    if (editing())
        throw Error(qualifiedName() + " 寫入時不可移動");
    fire(beforeScroll);
    // An index outside the rows is allowed and sets the flags: with 5 rows, last() arrives at 4
    // with eof_ true, while going to index 4 itself leaves eof_ false.
    current_ = std::min(std::max(index, 0), recordCount() - 1);
    bof_ = index < 0;
    eof_ = index >= recordCount();
    rowsChanged();
    fire(afterScroll);
}

void DataSet::first() {
    arriveAt(-1);
}

void DataSet::last() {
    arriveAt(std::numeric_limits<int>::max());
}

void DataSet::moveBy(int rows) {
    const int countBefore = recordCount();
    const int from = current_;
    settle();
    // Dropping a blank new row has made its follower, or else its predecessor, current.
    const int wanted = from + rows - (recordCount() < countBefore && rows > 0 ? 1 : 0);
    // Moves only if the clamped target is another row. next() on row 4 of 5 wants 5, is held at 4
    // and just sets eof_, without a scroll event. next() from a blank new row at 2 wants 2 + 1 - 1
    // = 2, where its follower now stands.
    if (std::min(std::max(wanted, 0), recordCount() - 1) != current_)
        return arriveAt(wanted);
    bof_ = wanted < 0;
    eof_ = wanted >= recordCount();
}

void DataSet::goTo(int index) {
    if (index < 0 || index >= recordCount())
        return;
    if (editing())
        goToBookmark(visible_[index]->id); // dropping a blank new row moves the others
    else if (index != current_)
        arriveAt(index);
    else
        bof_ = eof_ = false;
}

int DataSet::indexOfBookmark(Bookmark bookmark) const {
    if (current_ >= 0 && visible_[current_]->id == bookmark)
        return current_;
    // Searches the visible rows only, so a row that the filter hides gives -1.
    const auto found = std::ranges::find(visible_, bookmark, &Row::id);
    return found == visible_.end() ? -1 : static_cast<int>(found - visible_.begin());
}

bool DataSet::goToBookmark(Bookmark bookmark) {
    settle();
    // Looked up after settle(), since dropping a blank new row shifts the indexes behind it.
    const int index = indexOfBookmark(bookmark);
    if (index >= 0 && index != current_)
        arriveAt(index);
    else if (index >= 0)
        bof_ = eof_ = false;
    return index >= 0;
}

int DataSet::indexOf(const std::vector<Match>& matches, int options) {
    if (isEmpty())
        return -1;
    // The fields are resolved once, and an unknown name raises before any row is read.
    std::vector<const Field*> compared;
    for (const Match& match : matches)
        compared.push_back(&(*this)[match.field]);
    // Puts peeked_ back on every way out, also when a comparison throws; otherwise the set would
    // refuse to move or change.
    const QScopedValueRollback restore(peeked_);
    for (int index = 0; index < recordCount(); ++index) {
        peeked_ = visible_[index];
        std::size_t met = 0;
        while (met < matches.size() && fulfils(compared[met]->value(), matches[met].value, options))
            ++met;
        // An empty list of matches is met by the first row.
        if (met == matches.size())
            return index;
    }
    return -1;
}

bool DataSet::locate(const QString& field, const Value& value, int options) {
    return locate({{field, value}}, options);
}

bool DataSet::locate(const std::vector<Match>& matches, int options) {
    if (!active())
        return false;
    settle();
    const int index = indexOf(matches, options);
    if (index >= 0)
        arriveAt(index);
    return index >= 0;
}

void DataSet::edit() {
    if (editing())
        return;
    requireChangeable();
    if (isEmpty())
        return insert();
    fire(beforeEdit);
    // The handler may have begun the edit itself or removed the last row.
    if (editing() || isEmpty())
        return;
    aboutToChange();
    // Copied after aboutToChange(), so that it holds the row as it is when editing begins.
    // cancel() restores it and storeUpdate() gets it as the old values.
    before_ = visible_[current_]->values;
    modified_ = false;
    setState(Edit);
    fire(afterEdit);
}

void DataSet::addRow(bool atEnd) {
    requireChangeable();
    settle();
    fire(beforeInsert);
    // The beforeInsert handler may have left a row of this set pending, so it is settled as well.
    settle();
    if (editing())
        throw Error(qualifiedName() + " 寫入時不可新增");
    fire(beforeScroll);
    aboutToChange();
    before_.assign(dataFieldCount_, Value());
    // A visible index is no index into rows_ when a filter hides rows, so the current row is
    // searched by its address. The new row goes in front of it.
    const auto place = atEnd || isEmpty()
                           ? rows_.end()
                           : std::ranges::find(rows_, visible_[current_], &std::unique_ptr<Row>::get);
    Row* row = rows_.insert(place, std::make_unique<Row>(Row{before_, ++lastId_}))->get();
    // recordCount() does not include the new row yet and so is its index at the end. On an empty
    // set current_ is -1, which becomes 0.
    current_ = atEnd ? recordCount() : std::max(current_, 0);
    visible_.insert(visible_.begin() + current_, row);
    bof_ = eof_ = false;
    // The state is Insert before the handler runs, so that it can assign defaults. If it fails,
    // the half-filled row is dropped and the error goes on to the caller.
    try {
        setState(Insert);
        fire(onNewRecord);
    } catch (...) {
        quietly([&] { cancel(); });
        throw;
    }
    rowsChanged();
    fire(afterInsert);
    // Defaults assigned by onNewRecord and afterInsert do not count as changes; settle() can thus
    // still drop the row as blank.
    modified_ = false;
    fire(afterScroll);
}

void DataSet::appendRow(const std::vector<Match>& values) {
    append();
    // A failed post() leaves its row pending, so the guard cancels it, just as after a failed
    // assignment.
    auto drop = qScopeGuard([&] { quietly([&] { cancel(); }); });
    for (const Match& each : values)
        (*this)[each.field] = each.value;
    post();
    drop.dismiss();
}

void DataSet::write(const Handler& store) {
    try {
        store();
    } catch (const Error& error) {
        fire(onPostError, error);
        throw;
    }
}

void DataSet::post() {
    // A before-post handler that adds detail rows asks for the very post that is under way.
    if (!editing() || posting_)
        return;
    requireOpen();
    takeInInput();
    if (!editing())
        return;
    {
        // Ends with this block, so that afterPost may post or move again. A throw in the block
        // resets it too, and the row stays pending.
        const QScopedValueRollback posting(posting_, true);
        fire(beforePost);
        if (!editing())
            return;
        // A row whose figures cannot be worked out could never be shown again.
        if (!calculatedFields_.empty())
            valueOf(*calculatedFields_.front());
        Row& row = *visible_[current_];
        // storeInsert() may complete row.values in place, which is why the calculated values are
        // discarded only afterwards.
        write([&] { state_ == Insert ? storeInsert(row.values) : storeUpdate(before_, row.values); });
        row.calculated.clear();
    }
    setState(Browse);
    valueChanged(nullptr);
    fire(afterPost);
}

void DataSet::dropCurrentRow() {
    const Row* row = visible_[current_];
    visible_.erase(visible_.begin() + current_);
    // Tested before current_ is clamped: dropping index 2 of 3 rows leaves 2 rows, so eof_ becomes
    // true and current_ 1.
    eof_ = current_ >= recordCount();
    current_ = std::min(current_, recordCount() - 1);
    const auto owner = std::ranges::find(rows_.rbegin(), rows_.rend(), row, &std::unique_ptr<Row>::get);
    // A reverse iterator's base() lies one past its element; stepping on first gives the element
    // itself.
    rows_.erase(std::next(owner).base());
}

void DataSet::cancel() {
    if (!editing())
        return;
    requireOpen();
    fire(beforeCancel);
    if (!editing())
        return;
    const bool wasNew = state_ == Insert;
    if (wasNew)
        dropCurrentRow();
    else
        *visible_[current_] = {before_, bookmark()};
    setState(Browse);
    rowsChanged();
    fire(afterCancel);
    // Only a dropped new row makes another row current; a cancelled edit stays where it was.
    if (wasNew)
        fire(afterScroll);
}

void DataSet::remove() {
    requireChangeable();
    if (state_ == Insert)
        return cancel();
    if (isEmpty())
        return;
    const Bookmark doomed = bookmark();
    fire(beforeDelete);
    // The handler may have moved the set. It goes back to the row that was to be deleted, and
    // gives up if that is gone.
    if (bookmark() != doomed && !goToBookmark(doomed))
        return;
    aboutToChange();
    // During an edit the stored values are passed, not the pending ones. If storing fails, the row
    // stays in the set.
    write([&] { storeDelete(editing() ? before_ : visible_[current_]->values); });
    dropCurrentRow();
    setState(Browse);
    rowsChanged();
    fire(afterDelete);
    fire(afterScroll);
}

void DataSet::changeEach(const Handler& change) {
    if (isEmpty())
        return;
    const Frozen frozen(*this);
    settle();
    const Bookmark start = bookmark();
    // next() settles the changed row even on the last one, where it cannot move, so each change is
    // posted before the loop ends.
    for (first(); !eof(); next())
        change();
    goToBookmark(start);
}

void DataSet::applyFilter() {
    current_ = -1;
    visible_.clear();
    const auto accept = filterText_.isEmpty() ? accept_ : compileFilter(*this, filterText_);
    // The condition reads its fields through peeked_, which is set to each row in turn and then
    // put back.
    const QScopedValueRollback restore(peeked_);
    for (const auto& row : rows_) {
        peeked_ = row.get();
        if (!accept || accept())
            visible_.push_back(row.get());
    }
    current_ = isEmpty() ? -1 : 0;
    bof_ = true;
    eof_ = false;
}

void DataSet::refilter() {
    if (!active())
        return;
    applyFilter();
    rowsChanged();
    fire(afterScroll);
}

void DataSet::setFilter(const QString& condition) {
    if (active())
        settle();
    const QString text = condition.trimmed();
    // Clearing a filter that is not there does nothing, so the current row is kept. Otherwise
    // refilter() goes to the first row.
    if (text.isEmpty() && !filtered())
        return;
    if (active() && !text.isEmpty())
        compileFilter(*this, text); // a faulty condition leaves the old one in force
    filterText_ = text;
    // Only one kind of filter is in force: a text replaces the function, and setFilterFunction()
    // clears the text. On a closed set it waits for open().
    accept_ = nullptr;
    refilter();
}

void DataSet::setFilterFunction(std::function<bool()> accept) {
    if (active())
        settle();
    filterText_.clear();
    accept_ = std::move(accept);
    refilter();
}

void DataSet::sort(const QString& order) {
    if (!active())
        return;
    settle();
    static const QRegularExpression separator("[,;]");
    const QStringList terms = order.split(separator, Qt::SkipEmptyParts);
    // Sorts by the last term first. For "a, b desc" the rows are ordered by b descending, then by
    // a; the stable sort keeps the order of b among equal a.
    for (auto term = terms.rbegin(); term != terms.rend(); ++term) {
        const QStringList words = term->simplified().split(u' ');
        const Field& field = (*this)[words.first()];
        const int direction = words.value(1).startsWith("desc", Qt::CaseInsensitive) ? -1 : 1;
        const QScopedValueRollback restore(peeked_);
        // Has a calculated field worked out for every row beforehand, as the comparison below
        // reads the cells directly.
        for (const auto& row : rows_) {
            peeked_ = row.get();
            valueOf(field);
        }
        std::ranges::stable_sort(rows_, [&](const auto& a, const auto& b) {
            return cellOf(*a, field).compare(cellOf(*b, field)) * direction < 0;
        });
    }
    // rows_ was sorted with its hidden rows; this rebuilds visible_ in the new order.
    refilter();
}

} // namespace zumis
