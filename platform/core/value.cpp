/*
 * Converts a value of one kind into whatever type the caller asks for, and compares values of
 * different kinds. Text is the common ground: a kind without a direct conversion is written as
 * text and parsed from there. Null and empty text read as a default, such as zeroDate or midnight,
 * while other text that does not parse raises an Error. The comparison builds on these
 * conversions, so a change to one of them can also change how values sort.
 */
#include "platform/core/value.h"

#include "platform/core/errors.h"
#include "platform/core/number_format.h"
#include "platform/core/text.h"

namespace zumis {
namespace {

template <class T>
int order(const T& a, const T& b) {
    return (b < a) - (a < b);
}

QDateTime momentOf(const QString& text) {
    if (const auto moment = parseDateTime(text))
        return *moment;
    throw Error("「" + text + "」不是正確的日期");
}

[[noreturn]] void notANumber(const QString& text) {
    throw Error("「" + text + "」不是正確的數值");
}

// Lets compare find out beforehand whether num() would accept a value, so that unsuitable text
// leads to another comparison and not to an Error.
bool readsAsNumber(const Value& value) {
    return value.isNumeric() || value.isNull() || Currency::parse(value.text());
}

bool readsAsDate(const Value& value) {
    return value.isDate() || value.isNull() || parseDateTime(value.text());
}

} // namespace

// An invalid date is not stored, so held_ keeps its initial state.
Value::Value(QDate date) {
    if (date.isValid())
        held_ = date;
}

Value::Value(QDate date, QTime time) {
    if (date.isValid())
        held_ = Moment{date, time};
}

bool Value::isEmpty() const {
    if (const auto* text = std::get_if<QString>(&held_))
        return text->isEmpty();
    if (const auto* bytes = std::get_if<QByteArray>(&held_))
        return bytes->isEmpty();
    return isNull();
}

QString Value::text() const {
    switch (kind()) {
    case Kind::Null:
        break;
    case Kind::Integer:
        return QString::number(integer());
    case Kind::Number:
        return num().toString();
    case Kind::Real:
        return formatReal({}, real());
    case Kind::Text:
        return std::get<QString>(held_);
    case Kind::Date:
    case Kind::DateTime:
        // Midnight counts as "no time": a DateTime at 00:00:00 is written like a plain date.
        return formatDate(time() == QTime(0, 0) ? "yyyy/mm/dd" : "yyyy/mm/dd hh:mm:ss", date(), time());
    case Kind::Time:
        return formatDate("hh:mm:ss", zeroDate, time());
    case Kind::Bytes:
        return QString::fromUtf8(bytes());
    }
    return {};
}

Currency Value::num() const {
    switch (kind()) {
    case Kind::Null:
        return {};
    case Kind::Integer:
        return std::get<qint64>(held_);
    case Kind::Number:
        return std::get<Currency>(held_);
    case Kind::Real:
        return Currency::fromDouble(std::get<double>(held_));
    default:
        if (const auto number = isEmpty() ? Currency() : Currency::parse(text()))
            return *number;
        notANumber(text());
    }
}

// Text goes to the parser together with the wanted decimals, not through num() and a second
// rounding.
Currency Value::num(int decimals) const {
    if (kind() != Kind::Text || isEmpty())
        return num().rounded(decimals);
    if (const auto number = Currency::parse(text(), decimals))
        return *number;
    notANumber(text());
}

qint64 Value::integer() const {
    // Other kinds are rounded to a whole number first, not cut off.
    return kind() == Kind::Integer ? std::get<qint64>(held_) : num(0).integerPart();
}

double Value::real() const {
    if (kind() == Kind::Real)
        return std::get<double>(held_);
    // Text that is not empty is read directly as a double, without the detour through Currency
    // that the remaining kinds take.
    if (kind() != Kind::Text || isEmpty())
        return num().toDouble();
    bool ok = false;
    const double real = text().toDouble(&ok);
    if (!ok)
        notANumber(text());
    return real;
}

QDate Value::date() const {
    if (const auto* date = std::get_if<QDate>(&held_))
        return *date;
    if (const auto* moment = std::get_if<Moment>(&held_))
        return moment->date;
    return isEmpty() || kind() == Kind::Time ? zeroDate : momentOf(text()).date();
}

QTime Value::time() const {
    if (const auto* time = std::get_if<QTime>(&held_))
        return *time;
    if (const auto* moment = std::get_if<Moment>(&held_))
        return moment->time;
    if (kind() != Kind::Text || isEmpty())
        return {0, 0};
    // parseDateTime insists on a date, so a bare "14:05" is read as "1/1 14:05" and the date is
    // then thrown away.
    return momentOf(text().contains(u'/') || text().contains(u'-') ? text() : "1/1 " + text()).time();
}

QByteArray Value::bytes() const {
    return kind() == Kind::Bytes ? std::get<QByteArray>(held_) : text().toUtf8();
}

// The order of the tests decides the result. Integer 10 against text "9" compares as numbers and
// gives 1, whereas two texts "10" and "9" compare as text and give -1. A number against text that
// is no number drops through to the later tests.
int Value::compare(const Value& other) const {
    if (kind() == Kind::Integer && other.kind() == Kind::Integer)
        return order(integer(), other.integer());
    if ((isNumeric() || other.isNumeric()) && readsAsNumber(*this) && readsAsNumber(other)) {
        const bool real = kind() == Kind::Real || other.kind() == Kind::Real;
        return real ? order(this->real(), other.real()) : order(num(), other.num());
    }
    // A plain date has the time 00:00, so it equals a DateTime at midnight of that day. Null takes
    // part as zeroDate.
    if ((isDate() || other.isDate()) && readsAsDate(*this) && readsAsDate(other))
        return order(std::pair(date(), time()), std::pair(other.date(), other.time()));
    if (kind() == Kind::Bytes || other.kind() == Kind::Bytes)
        return order(bytes(), other.bytes());
    return compareText(text(), other.text());
}

} // namespace zumis
