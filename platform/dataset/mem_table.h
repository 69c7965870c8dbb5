// A data set that lives in memory only. Closing it empties it.
#pragma once

#include "platform/dataset/data_set.h"

namespace zumis {

class MemTable : public DataSet {
public:
    struct Definition {
        QString name;
        FieldType type = FieldType::Text;
        /// Characters of a text; 0 for any length.
        int size = 0;
        QString label;
        QString displayFormat;
    };

    MemTable() = default;

    /// Closes the table and gives it these fields.
    MemTable& define(const std::vector<Definition>& definitions);
    /// The same with the fields of `source`, calculated ones included.
    void defineLike(DataSet& source);
    bool isDefined() const { return !columns_.empty(); }

    /// Leaves the table open and without rows.
    void empty() { reopen(); }
    /// Opens the table and appends the rows of `source` by field name, without firing the editing events.
    /// A table that has no fields takes the source's.
    void load(DataSet& source);
    /// Replaces the rows in one step; each holds its values in field order.
    void setRows(std::vector<Values> rows);

private:
    std::vector<db::Column> describe() override { return columns_; }
    std::vector<Values> fetch() override { return std::exchange(waiting_, {}); }

    std::vector<db::Column> columns_;
    std::vector<Values> waiting_;
};

} // namespace zumis
