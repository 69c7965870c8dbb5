// The fields of a data set, and reading and assigning their values.
#include "platform/dataset/data_set.h"

namespace zumis {
namespace {

// Handed out by reference when there is no row or no column, so it has to outlive the call.
const Value null;

constexpr char folded(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

// Must agree with the comparison below: names that differ only in the case of ASCII letters need
// the same hash, or a lookup would miss them. Both "ab" and "AB" give 65 * 131 + 66 = 8581.
std::size_t DataSet::IgnoringCase::operator()(std::string_view name) const {
    std::size_t hash = 0;
    for (const char c : name)
        hash = hash * 131 + folded(c);
    return hash;
}

bool DataSet::IgnoringCase::operator()(std::string_view a, std::string_view b) const {
    // The sizes are compared first because a string_view need not end in a zero and one length
    // serves for both texts.
    return a.size() == b.size() && qstrnicmp(a.data(), b.data(), a.size()) == 0;
}

Field& DataSet::operator[](const char* name) {
    fields();
    const auto found = fieldsByName_.find(std::string_view(name));
    // A field object may be known by name and yet have no column at present; its index is then -1
    // and it counts as not found.
    if (found == fieldsByName_.end() || found->second->index_ < 0)
        throw Error(qualifiedName() + " 找不到欄位 " + name);
    return *found->second;
}

Field* DataSet::findField(const QString& name) {
    fields();
    const auto found = fieldsByName_.find(name.toStdString());
    return found == fieldsByName_.end() || found->second->index_ < 0 ? nullptr : found->second.get();
}

const std::vector<Field*>& DataSet::fields() {
    if (!described_)
        bindFields();
    return fields_;
}

std::vector<Field*> DataSet::knownFields() const {
    std::vector<Field*> known;
    // Takes in the fields without a column too, and does not cause the columns to be described.
    for (const auto& [name, field] : fieldsByName_)
        known.push_back(field.get());
    return known;
}

Field& DataSet::fieldObject(const QString& name) {
    // The map owns each field through a pointer, so the plain pointers in `fields_` and
    // `calculatedFields_` stay good while the map grows.
    auto& field = fieldsByName_[name.toStdString()];
    if (!field)
        field = std::make_unique<Field>(*this, name);
    return *field;
}

Field& DataSet::declare(const QString& name, const QString& label, const QString& displayFormat) {
    Field& field = fieldObject(name);
    field.declared_ = true;
    if (!label.isEmpty())
        field.label = label;
    if (!displayFormat.isEmpty())
        field.displayFormat = displayFormat;
    return field;
}

Field& DataSet::calculated(const QString& name, FieldType type, const QString& label,
                           const QString& displayFormat) {
    Field& field = declare(name, label, displayFormat);
    field.column_.type = type;
    // Declaring the same name again changes its type and label but must not list it twice, since
    // each entry gets a place of its own in `bindFields`.
    if (!std::exchange(field.calculated_, true))
        calculatedFields_.push_back(&field);
    // Makes the next call of `fields()` bind again, which gives the new field its index.
    described_ = false;
    return field;
}

void DataSet::clearFields() {
    close();
    // The lists of plain pointers are emptied before the map that owns the fields. A reference to
    // a field kept elsewhere is invalid from here on.
    fields_.clear();
    calculatedFields_.clear();
    fieldsByName_.clear();
    described_ = false;
}

// Field objects outlive a change of columns, so that labels and handlers stay with their names.
void DataSet::bindFields() {
    // Asked for before anything is altered: if it throws, the present binding stays whole.
    const std::vector<db::Column> columns = describe();
    // Fields whose column has gone keep -1. The search for a free name below also relies on it, as
    // an index of 0 or more means "taken in this round".
    for (Field* field : std::exchange(fields_, {}))
        field->index_ = -1;
    const auto place = [&](Field& field) {
        field.index_ = static_cast<int>(fields_.size());
        fields_.push_back(&field);
    };
    for (const db::Column& column : columns) {
        QString name = column.name;
        // Three columns called NAME become NAME, NAME_1 and NAME_2. A name that belongs to a
        // calculated field is passed over in the same way.
        for (int n = 1; fieldObject(name).index_ >= 0 || fieldObject(name).calculated_; ++n)
            name = column.name + u'_' + QString::number(n);
        Field& field = fieldObject(name);
        field.column_ = column;
        field.column_.name = name;
        place(field);
    }
    dataFieldCount_ = static_cast<int>(fields_.size());
    // Calculated fields come after all data fields; `cellOf` depends on that order. With 5 data
    // fields, index 6 is `calculated[1]`.
    for (Field* field : calculatedFields_)
        place(*field);
    // Without columns the set counts as not described, so the next call asks again.
    described_ = !columns.empty();
}

DataSet::Row* DataSet::viewedRow() const {
    return peeked_ ? peeked_ : current_ >= 0 ? visible_[current_] : nullptr;
}

Value& DataSet::cellOf(Row& row, const Field& field) const {
    return field.calculated_ ? row.calculated[field.index_ - dataFieldCount_] : row.values[field.index_];
}

const Value& DataSet::valueOf(const Field& field) {
    Row* row = viewedRow();
    if (!row || field.index_ < 0)
        return null;
    // An empty list means "out of date"; the values are worked out on the first read and then
    // kept.
    if (field.calculated_ && row->calculated.empty())
        calculate(*row);
    return cellOf(*row, field);
}

const Value& DataSet::oldValueOf(const Field& field) {
    // Only the current row has a pending edit. A peeked row, or a calculated field, gives its
    // present value.
    const bool pending = editing() && viewedRow() == visible_[current_];
    return pending && field.index_ >= 0 && !field.calculated_ ? before_[field.index_] : valueOf(field);
}

void DataSet::calculate(Row& row) {
    // Sized before the handler runs: a calculated field that it reads is then found, still null,
    // instead of starting the calculation again.
    row.calculated.resize(calculatedFields_.size());
    const QScopedValueRollback calculating(calculating_, &row);
    // If the handler throws, half the values may be filled in; emptying the list makes the next
    // read start over.
    auto outOfDate = qScopeGuard([&] { row.calculated.clear(); });
    if (onCalcFields)
        onCalcFields();
    outOfDate.dismiss();
}

void DataSet::recalculate() {
    for (const auto& row : rows_)
        row->calculated.clear();
    valueChanged(nullptr);
}

void DataSet::assign(Field& field, const Value& given, bool runHandlers) {
    // The lookup binds the columns if that has not happened yet, and throws if the field still has
    // none.
    if (field.index_ < 0)
        (*this)[field.name()];
    // Converted before `edit()`, so a value that cannot be converted starts no edit.
    Value value = field.converted(given);
    // Calculated fields, and any field of the row being calculated, are written straight into the
    // row: no edit, no handlers, no mark as modified.
    if (Row* row = viewedRow(); row && (field.calculated_ || row == calculating_)) {
        valueOf(field);
        cellOf(*row, field) = std::move(value);
        if (row != calculating_ && !peeked_)
            valueChanged(&field);
        return;
    }
    if (peeked_)
        throw Error(qualifiedName() + " 讀取其他紀錄時不可修改");

    edit();
    const Bookmark rowId = bookmark();
    const auto exchange = [&](Value replacement) {
        // Called for its effect: it fills an empty `calculated` list, so that the cell exists.
        valueOf(field);
        Value previous = std::exchange(cellOf(*visible_[current_], field), std::move(replacement));
        if (!field.calculated_)
            visible_[current_]->calculated.clear();
        return previous;
    };
    // The value is in place before `onValidate` runs, so the handler reads the new one from the
    // field.
    Value previous = exchange(std::move(value));
    const bool wasModified = std::exchange(modified_, true);
    if (runHandlers && field.onValidate) {
        try {
            fire(field.onValidate);
        } catch (...) {
            // If the handler has moved to another row, the old value does not belong there and is
            // not put back.
            if (bookmark() == rowId) {
                quietly([&] { edit(); }); // the handler may have posted the refused value
                exchange(std::move(previous));
                modified_ = wasModified;
            }
            valueChanged(nullptr);
            throw;
        }
    }
    valueChanged(&field);
    if (runHandlers)
        fire(field.onChange);
}

void DataSet::peek(int index, const Handler& read) {
    // Both settings are restored when `read` returns or throws, so peeks may be nested and the
    // current row never moves.
    const QScopedValueRollback row(peeked_, visible_.at(index));
    const QScopedValueRollback position(peekedIndex_, index);
    read();
}

void DataSet::forEach(const Handler& read) {
    for (int i = 0; i < recordCount(); ++i)
        peek(i, read);
}

Currency DataSet::sum(const QString& name) {
    Currency total;
    // Comes before the lookup: with no rows, an unknown name raises no error.
    if (isEmpty())
        return total;
    const Field& field = (*this)[name];
    const QScopedValueRollback restore(peeked_);
    for (Row* row : visible_) {
        peeked_ = row;
        total += valueOf(field).num();
    }
    return total;
}

std::vector<Values> DataSet::allRows() const {
    std::vector<Values> all;
    for (const auto& row : rows_)
        all.push_back(row->values);
    return all;
}

Record DataSet::record() {
    QStringList names;
    Values values;
    for (const Field* field : fields()) {
        names << field->name();
        values.push_back(field->value());
    }
    return {names, std::move(values)};
}

Records DataSet::records() {
    Records copies;
    forEach([&] { copies.push_back(record()); });
    return copies;
}

} // namespace zumis
