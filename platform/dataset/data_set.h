// Rows with a current one, edited one at a time. docs/architecture.md states the contract in full.
#pragma once

#include "platform/core/record.h"
#include "platform/dataset/field.h"

#include <memory>
#include <string_view>
#include <unordered_map>

namespace zumis {

class DataLink;

/// Names a row for as long as its set stays open; 0 names none.
using Bookmark = qint64;

/// A field and the value that it must have.
struct Match {
    QString field;
    Value value;
};

class DataSet : public Component {
public:
    enum State { Inactive, Browse, Edit, Insert };
    enum LocateOption { Exact = 0, IgnoreCase = 1, Prefix = 2 };

    ~DataSet() override;

    // Fields. Names ignore case.

    /// Raises an Error when the set has no such field.
    Field& operator[](const char* name);
    Field& operator[](const QString& name) { return (*this)[name.toUtf8().constData()]; }
    Field& operator[](int index) { return *fields().at(index); }
    Field* findField(const QString& name);
    bool hasField(const QString& name) { return findField(name); }
    /// In column order, calculated fields last. A closed query asks the database for them.
    const std::vector<Field*>& fields();
    int fieldCount() { return static_cast<int>(fields().size()); }
    /// For designs: the field of that name, even before the columns are known. Opening checks that it exists.
    Field& declare(const QString& name, const QString& label = {}, const QString& displayFormat = {});
    /// A field that `onCalcFields` fills.
    Field& calculated(const QString& name, FieldType type, const QString& label = {},
                      const QString& displayFormat = {});
    /// The fields known so far, without asking the database.
    std::vector<Field*> knownFields() const;
    /// Closes the set and forgets its fields' labels, formats and handlers.
    void clearFields();

    // State.

    void open();
    /// Discards a pending edit.
    void close();
    /// Closes and opens.
    void reopen();
    State state() const { return state_; }
    bool active() const { return state_ != Inactive; }
    bool editing() const { return state_ >= Edit; }
    /// Whether the pending row holds more than its defaults.
    bool modified() const { return editing() && modified_; }
    virtual bool canModify() { return !readOnly; }

    // Moving. Each move posts the pending row, or drops a new one that holds only its defaults.

    bool isEmpty() const { return visible_.empty(); }
    /// Counts a new row; leaves out the rows that the filter hides.
    int recordCount() const { return static_cast<int>(visible_.size()); }
    /// From 0; -1 without rows.
    int rowIndex() const;
    /// True without rows, after last() and after a next() that could not move.
    bool eof() const { return isEmpty() || eof_; }
    bool bof() const { return isEmpty() || bof_; }
    void first();
    void last();
    void next() { moveBy(1); }
    void prior() { moveBy(-1); }
    void moveBy(int rows);
    void goTo(int index);
    Bookmark bookmark() const;
    /// False when that row is gone.
    bool goToBookmark(Bookmark bookmark);
    /// Goes to the first matching row; stays where it is when there is none.
    bool locate(const QString& field, const Value& value, int options = Exact);
    bool locate(const std::vector<Match>& matches, int options = Exact);

    // Reading other rows. The current row and a pending edit stay as they are and no event fires.

    /// While `read` runs, the fields show the row at `index`. It must not change this set.
    void peek(int index, const Handler& read);
    void forEach(const Handler& read);
    /// -1 when no row matches.
    int indexOf(const std::vector<Match>& matches, int options = Exact);
    int indexOfBookmark(Bookmark bookmark) const;
    Currency sum(const QString& field);
    /// Copies, with the calculated fields.
    Record record();
    Records records();

    // Changing.

    /// Does nothing while editing; on a set without rows it inserts.
    void edit();
    void insert() { addRow(false); }
    void append() { addRow(true); }
    /// Appends a row, assigns the values in the order given and posts it. A failure drops the row.
    void appendRow(const std::vector<Match>& values);
    /// Writes the pending row, if there is one. When it fails the row stays pending.
    void post();
    void cancel();
    /// Deletes the current row; a new row is just cancelled.
    void remove();
    /// Posts the pending row, or drops a new one that holds only its defaults.
    void settle();
    /// Goes to each row in turn for `change`, posts it, and returns to the current row.
    void changeEach(const Handler& change);
    /// Has the calculated fields worked out again, because something outside the rows has changed.
    void recalculate();

    // Filtering and sorting. Both last until they are set again; a changed row stays where it is.

    /// An SQL-like condition on the fields (see filter.h); an empty text shows all rows.
    void setFilter(const QString& condition);
    /// `accept` reads the fields of the row in question.
    void setFilterFunction(std::function<bool()> accept);
    const QString& filter() const { return filterText_; }
    bool filtered() const { return accept_ || !filterText_.isEmpty(); }
    /// Sorts the rows now present by "a, b desc" (or "a;b") and goes to the first.
    void sort(const QString& order);

    /// Keeps the controls still for a scope, and refreshes them once at its end.
    class Frozen {
    public:
        explicit Frozen(DataSet& set) : set_(set) { ++set.frozen_; }
        ~Frozen();
        Frozen(const Frozen&) = delete;

    private:
        DataSet& set_;
    };

    /// Refuses every change, also by code.
    bool readOnly = false;

    // A "before" handler refuses by throwing.
    Handler beforeOpen, afterOpen, beforeClose, afterClose;
    Handler beforeScroll, afterScroll;
    Handler beforeInsert, onNewRecord, afterInsert;
    Handler beforeEdit, afterEdit;
    Handler beforePost, afterPost;
    Handler beforeCancel, afterCancel;
    Handler beforeDelete, afterDelete;
    /// Assigns the calculated fields from the other fields, when a row's are first read and after it changed.
    Handler onCalcFields;
    /// Told of a failure to read, and of a failure to write, before it is raised.
    std::function<void(const Error&)> onError, onPostError;

protected:
    DataSet() = default;

    /// The data columns; nothing when they cannot be known yet.
    virtual std::vector<db::Column> describe() = 0;
    virtual std::vector<Values> fetch() = 0;
    /// May complete `row` with what the database gave it.
    virtual void storeInsert(Values& /*row*/) {}
    virtual void storeUpdate(const Values& /*old*/, const Values& /*row*/) {}
    virtual void storeDelete(const Values& /*row*/) {}
    /// Before a row is added, edited or deleted.
    virtual void aboutToChange() {}

    /// The columns are asked for again when they are next needed.
    void forgetColumns() { described_ = false; }
    /// Exchanges the rows of an open set, dropping a pending edit. A row whose `key` columns are as before
    /// keeps its bookmark, and the set goes to the one whose key is that of `wanted`.
    void replaceRows(std::vector<Values> rows, const std::vector<int>& key, const Values& wanted);
    /// Exchanges the values of the current row, which must not be pending.
    void replaceRow(Values values);
    /// The current row as it is stored; empty when there is none.
    Values storedRow() const;
    /// The values of every row, those that the filter hides too.
    std::vector<Values> allRows() const;
    /// Closes without asking `beforeClose`.
    void shut();

private:
    friend class Field;
    friend class DataLink;

    struct Row {
        Values values;
        Bookmark id = 0;
        /// The values of the calculated fields; empty while they are out of date.
        Values calculated;
    };
    struct IgnoringCase {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    Field& fieldObject(const QString& name);
    void bindFields();
    Row* viewedRow() const;
    const Value& valueOf(const Field& field);
    const Value& oldValueOf(const Field& field);
    Value& cellOf(Row& row, const Field& field) const;
    void calculate(Row& row);
    void assign(Field& field, const Value& given, bool runHandlers);

    void requireOpen() const;
    void requireChangeable();
    void addRow(bool atEnd);
    void dropCurrentRow();
    void arriveAt(int index);
    void applyFilter();
    void refilter();
    void setState(State state);
    void takeInInput();
    void write(const Handler& store);
    template <class Notice>
    void tellLinks(Notice notice);
    void rowsChanged();
    void valueChanged(Field* field);

    std::unordered_map<std::string, std::unique_ptr<Field>, IgnoringCase, IgnoringCase> fieldsByName_;
    std::vector<Field*> fields_;
    std::vector<Field*> calculatedFields_;
    int dataFieldCount_ = 0;
    bool described_ = false;

    std::vector<std::unique_ptr<Row>> rows_;
    std::vector<Row*> visible_;
    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    Bookmark lastId_ = 0;
    Row* peeked_ = nullptr;
    int peekedIndex_ = -1;
    Row* calculating_ = nullptr;

    State state_ = Inactive;
    Values before_;
    bool modified_ = false;
    bool posting_ = false;

    QString filterText_;
    std::function<bool()> accept_;

    std::vector<DataLink*> links_;
    int frozen_ = 0;
};

/// How a control follows a data set. Either may be destroyed first.
class DataLink {
public:
    DataLink() = default;
    DataLink(const DataLink&) = delete;
    virtual ~DataLink() { link(nullptr); }

    DataSet* dataSet() const { return set_; }

protected:
    void link(DataSet* set);

    /// Opened, closed, or gone into or out of editing.
    virtual void stateChanged() {}
    /// Another row is current, or the rows are different ones.
    virtual void rowsChanged() {}
    /// A value of the current row has changed; null stands for any.
    virtual void valueChanged(Field* /*field*/) {}
    /// The row is about to be posted: assign what the user has typed so far.
    virtual void takeInInput() {}

private:
    friend class DataSet;
    DataSet* set_ = nullptr;
};

/// Tells a form of a set's changes.
class DataSource : public Component, public DataLink {
public:
    explicit DataSource(DataSet& set) { link(&set); }

    Handler onStateChange;
    /// After a move and after a value has changed.
    Handler onDataChange;

private:
    void stateChanged() override { fire(onStateChange); }
    void rowsChanged() override { fire(onDataChange); }
    void valueChanged(Field*) override { fire(onDataChange); }
};

} // namespace zumis
