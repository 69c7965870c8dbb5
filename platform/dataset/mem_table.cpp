/*
 * Keeps a table's rows in the program: new rows are converted, put aside in `waiting_` and taken
 * from there by `fetch` on opening, so loading and replacing rows both go through `setRows`.
 */
#include "platform/dataset/mem_table.h"

namespace zumis {

MemTable& MemTable::define(const std::vector<Definition>& definitions) {
    close();
    columns_.clear();
    for (const Definition& each : definitions)
        columns_.push_back({each.name, each.type, each.size});
    // Must come before the fields are used below, so that they are bound to the new columns.
    forgetColumns();
    for (int i = 0; i < std::ssize(definitions); ++i) {
        Field& field = (*this)[i];
        if (!definitions[i].label.isEmpty())
            field.label = definitions[i].label;
        if (!definitions[i].displayFormat.isEmpty())
            field.displayFormat = definitions[i].displayFormat;
    }
    return *this;
}

void MemTable::defineLike(DataSet& source) {
    std::vector<Definition> definitions;
    for (const Field* field : source.fields())
        definitions.push_back({field->name(), field->type(), field->size()});
    define(definitions);
}

void MemTable::load(DataSet& source) {
    if (!isDefined())
        defineLike(source);
    // `setRows` replaces everything, so the present rows are copied first and the new ones added
    // behind them. A column that the source lacks is filled with null.
    std::vector<Values> rows = allRows();
    std::vector<const Field*> origins;
    for (const db::Column& column : columns_)
        origins.push_back(source.findField(column.name));
    source.forEach([&] {
        Values& row = rows.emplace_back();
        row.reserve(origins.size());
        for (const Field* origin : origins)
            row.push_back(origin ? origin->value() : Value());
    });
    setRows(std::move(rows));
}

void MemTable::setRows(std::vector<Values> rows) {
    close();
    const std::vector<Field*>& targets = fields();
    for (Values& row : rows) {
        // A short row is filled up with nulls, and surplus values are dropped.
        row.resize(columns_.size());
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = targets[i]->converted(row[i]);
    }
    waiting_ = std::move(rows);
    open();
}

} // namespace zumis
