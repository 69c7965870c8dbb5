// What the database says about a column of a result.
#pragma once

#include <QString>

namespace zumis {

/// Number is fixed-point (Currency), Real is floating-point, Memo is a text blob.
enum class FieldType { Text, Memo, Integer, Number, Real, Date, DateTime, Time, Blob };

namespace db {

struct Column {
    QString name;
    FieldType type = FieldType::Text;
    /// Characters of a text, decimals of a number.
    int size = 0;
    /// Where the value comes from; both are empty for an expression.
    QString table;
    QString tableColumn;
};

} // namespace db
} // namespace zumis
