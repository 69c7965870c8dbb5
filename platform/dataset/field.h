// One column of a data set: its value in the current row, how it is shown, and its handlers.
#pragma once

#include "platform/core/value.h"
#include "platform/dataset/component.h"
#include "platform/db/column.h"

namespace zumis {

class DataSet;

class Field {
public:
    Field(DataSet& set, const QString& name) : set_(set), column_{name} {}
    Field(const Field&) = delete;

    DataSet& dataSet() const { return set_; }
    const QString& name() const { return column_.name; }
    FieldType type() const { return column_.type; }
    /// Characters of a text (0: any length), decimals of a number.
    int size() const { return column_.size; }
    const db::Column& column() const { return column_; }
    int index() const { return index_; }
    bool isCalculated() const { return calculated_; }
    bool isNumeric() const { return type() >= FieldType::Integer && type() <= FieldType::Real; }
    bool isDate() const { return type() == FieldType::Date || type() == FieldType::DateTime; }
    bool isText() const { return type() == FieldType::Text || type() == FieldType::Memo; }

    /// Null when the set is closed or has no row.
    const Value& value() const;
    operator Value() const { return value(); }
    bool isNull() const { return value().isNull(); }
    bool isEmpty() const { return value().isEmpty(); }
    QString text() const { return value().text(); }
    Currency num() const { return value().num(); }
    qint64 integer() const { return value().integer(); }
    double real() const { return value().real(); }
    QDate date() const { return value().date(); }
    QDateTime dateTime() const { return value().dateTime(); }
    QByteArray bytes() const { return value().bytes(); }
    /// The value as it was before the pending edit; null in a new row.
    const Value& oldValue() const;

    /// Starts an edit when there is none, converts the value, cuts a text to the field's size and runs
    /// `onValidate`, whose refusal keeps the old value. The read-only mark does not stop code.
    Field& operator=(const Value& value);
    Field& operator=(const Field& other) { return *this = Value(other.value()); }
    void clear() { *this = Value(); }
    /// The same without the field's handlers.
    void setQuietly(const Value& value);

    /// The value as this field would hold it.
    Value converted(const Value& value) const;

    /// What a grid or a report shows: `onGetText`, else the display format. "No date" shows nothing.
    QString displayText() const;
    /// What an editor offers for changing.
    QString editText() const;
    /// Assigns what the user typed: numbers may be grouped, dates may be eight digits.
    void setEditText(const QString& text);

    /// The label, or the name when there is none.
    QString displayLabel() const { return label.isEmpty() ? name() : label; }
    /// Whether the user, and the routines that copy and tidy, may change it.
    bool writable() const { return !readOnly && !locked && !calculated_; }

    QString label;
    /// A number mask or a date format.
    QString displayFormat;
    int tag = 0;
    bool visible = true;
    bool readOnly = false;
    /// Read-only for good, whatever the form does with `readOnly`: the user's rights say so.
    bool locked = false;
    /// Shown masked, and never copied to the clipboard, an export or a log.
    bool secret = false;
    /// Enter passes its box and its grid column, Tab still stops there: the program gives the value (a
    /// document's number at Save), or the clerk seldom gives one.
    bool enterPasses = false;

    /// Sees the new value and may refuse it by throwing.
    Handler onValidate;
    /// After a value was accepted.
    Handler onChange;
    std::function<QString(const Field&)> onGetText;

private:
    friend class DataSet;

    DataSet& set_;
    db::Column column_;
    int index_ = -1;
    bool calculated_ = false;
    bool declared_ = false;
};

/// Reads a date as the user may type it: also as eight digits, and blank for "no date". Raises an Error.
Value dateFromTyping(const QString& text);

} // namespace zumis
