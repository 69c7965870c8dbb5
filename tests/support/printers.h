// Lets GoogleTest show our values in its failure messages.
#pragma once

#include "platform/core/value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// GoogleTest finds PrintTo through the namespace of its argument: Qt's types need theirs in the
// global one, ours in zumis.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << date.toString(Qt::ISODate).toStdString();
}

inline void PrintTo(const QDateTime& moment, std::ostream* out) {
    *out << moment.toString(Qt::ISODate).toStdString();
}

namespace zumis {

inline void PrintTo(const Currency& amount, std::ostream* out) {
    *out << amount.toString().toStdString();
}

// Null gets a word of its own, so that a message tells it from an empty text.
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.isNull() ? "null" : value.text().toStdString());
}

} // namespace zumis
