/*
 * Converts values to a field's type and turns them into text for display and editing, and typed
 * text back into values. The values themselves lie in the data set's rows: reads go to `valueOf`
 * and `oldValueOf`, and assignments end in `assign`, which calls back to `converted` before it
 * stores anything. What a user types comes in through `setEditText`, which treats dates and
 * numbers specially first.
 */
#include "platform/dataset/field.h"

#include "platform/core/number_format.h"
#include "platform/core/text.h"
#include "platform/dataset/data_set.h"

namespace zumis {
namespace {

/// Refuses a number with which the row's calculated fields overflow, such as a barcode scanned into a price.
void enterNumber(Field& field, const QString& text) {
    const Value previous = field.value();
    field = text;
    // Runs if the read below throws. The old value goes back through `quietly`, because an
    // exception leaving a destructor during unwinding would end the program.
    auto takeBack = qScopeGuard([&] { quietly([&] { field = previous; }); });
    // Reading the last field works out all calculated fields of the row, if there are any, and so
    // brings an overflow to light now.
    field.dataSet().fields().back()->value(); // the calculated fields come last
    takeBack.dismiss();
}

} // namespace

const Value& Field::value() const {
    return set_.valueOf(*this);
}

const Value& Field::oldValue() const {
    return set_.oldValueOf(*this);
}

Field& Field::operator=(const Value& value) {
    set_.assign(*this, value, true);
    return *this;
}

void Field::setQuietly(const Value& value) {
    set_.assign(*this, value, false);
}

Value Field::converted(const Value& value) const {
    // An empty text given to a number or a date becomes null, while texts and blobs keep the
    // difference between empty and null.
    if (value.isNull() || (value.isEmpty() && !isText() && type() != FieldType::Blob))
        return {};
    switch (type()) {
    case FieldType::Text:
        return size() > 0 ? leftCharacters(value.text(), size()) : value.text();
    case FieldType::Memo:
        return value.text();
    case FieldType::Integer:
        return value.integer();
    case FieldType::Number:
        return size() > 0 ? value.num(size()) : value.num();
    case FieldType::Real:
        return value.real();
    case FieldType::Date:
        return value.date();
    case FieldType::DateTime:
        return {value.date(), value.time()};
    case FieldType::Time:
        return value.time();
    case FieldType::Blob:
        break;
    }
    return value.bytes();
}

QString Field::displayText() const {
    // Tested before `onGetText`, so a handler cannot reveal the value. The mask has a fixed length
    // and does not give away that of the value.
    if (secret)
        return isEmpty() ? "" : "********";
    if (onGetText)
        return onGetText(*this);
    // A number not yet given on a new record reads as 0, and is stored so: it shows so while it is typed,
    // as it will once it is saved and read back.
    const bool typedAsZero = isNumeric() && dataSet().state() == DataSet::State::Insert;
    if ((isNull() && !typedAsZero) || type() == FieldType::Blob)
        return {};
    if (isNumeric())
        return type() == FieldType::Real ? formatReal(displayFormat, real())
                                         : formatNumber(displayFormat, num());
    if (isDate() && (date() == noDate || date() == zeroDate))
        return {};
    // A text ignores its format. A date and time without a format shows its time only when that is
    // not midnight.
    if (isText() ||
        (displayFormat.isEmpty() && (type() != FieldType::DateTime || value().time() == QTime(0, 0))))
        return text();
    return formatDate(displayFormat.isEmpty() ? "yyyy/mm/dd hh:mm" : displayFormat, date(), value().time());
}

QString Field::editText() const {
    return secret || (isDate() && (date() == noDate || date() == zeroDate)) ? QString() : text();
}

void Field::setEditText(const QString& text) {
    if (isDate())
        *this = dateFromTyping(text);
    else if (isNumeric())
        enterNumber(*this, text.trimmed().remove(u','));
    else
        *this = text;
}

Value dateFromTyping(const QString& text) {
    QString typed = text.trimmed();
    // "12345678" becomes "1234/56/78". The later slash goes in first, so that it does not shift
    // the place of the other. "1/2/3456" also has eight characters but is no whole number, and
    // stays as typed.
    if (typed.size() == 8 && typed.toInt() > 0)
        typed.insert(6, u'/').insert(4, u'/');
    const Value date = typed.isEmpty() ? Value(noDate) : Value(typed);
    return {date.date(), date.time()};
}

} // namespace zumis
