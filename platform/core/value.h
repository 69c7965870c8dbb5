// One cell of data: what a column, a field or a parameter holds.
#pragma once

#include "platform/core/currency.h"
#include "platform/core/dates.h"

#include <variant>
#include <vector>

namespace zumis {

class Value {
public:
    enum class Kind { Null, Integer, Number, Real, Text, Date, DateTime, Time, Bytes };

    Value() = default;
    template <std::integral Whole>
    Value(Whole whole) : held_(static_cast<qint64>(whole)) {}
    Value(Currency number) : held_(number) {}
    Value(double real) : held_(real) {}
    Value(QString text) : held_(std::move(text)) {}
    Value(const char* text) : held_(QString(text)) {}
    Value(QDate date);
    Value(const QDateTime& moment) : Value(moment.date(), moment.time()) {}
    Value(QDate date, QTime time);
    Value(QTime time) : held_(time) {}
    Value(QByteArray bytes) : held_(std::move(bytes)) {}

    Kind kind() const { return static_cast<Kind>(held_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    /// Null, or a text or blob without content.
    bool isEmpty() const;
    bool isNumeric() const { return kind() >= Kind::Integer && kind() <= Kind::Real; }
    bool isDate() const { return kind() == Kind::Date || kind() == Kind::DateTime; }

    // An empty value reads as "", 0 or the zero date. A text that is no number or date raises an Error.
    QString text() const;
    Currency num() const;
    /// Rounded once, half away from zero, to `decimals` (at most 4): a text is read exactly first.
    Currency num(int decimals) const;
    /// A fraction is rounded half away from zero.
    qint64 integer() const;
    double real() const;
    QDate date() const;
    QTime time() const;
    QDateTime dateTime() const { return {date(), time()}; }
    QByteArray bytes() const;

    /// Numbers compare as numbers, dates as dates, the rest as texts by code point. Null counts as 0 or "".
    int compare(const Value& other) const;
    /// Like ==, but null is the same as null only.
    bool sameAs(const Value& other) const { return isNull() == other.isNull() && compare(other) == 0; }
    friend bool operator==(const Value& a, const Value& b) { return a.compare(b) == 0; }
    friend std::weak_ordering operator<=>(const Value& a, const Value& b) { return a.compare(b) <=> 0; }

private:
    // QDateTime would consult the time zone for every row that is fetched.
    struct Moment {
        QDate date;
        QTime time;
    };

    std::variant<std::monostate, qint64, Currency, double, QString, QDate, Moment, QTime, QByteArray> held_;
};

using Values = std::vector<Value>;

} // namespace zumis
