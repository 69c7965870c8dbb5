// A copy of one row, read by column name.
#pragma once

#include "platform/core/value.h"

#include <QStringList>

namespace zumis {

class Record {
public:
    Record() = default;
    Record(QStringList names, Values values) : names_(std::move(names)), values_(std::move(values)) {}

    /// Names ignore case; an unknown name raises an Error.
    const Value& operator[](const QString& name) const;
    const Value& operator[](int index) const { return values_.at(index); }
    /// Null when there is no such column.
    const Value* find(const QString& name) const;
    bool has(const QString& name) const { return find(name); }
    const QStringList& names() const { return names_; }
    const Values& values() const { return values_; }

private:
    QStringList names_;
    Values values_;
};

using Records = std::vector<Record>;

} // namespace zumis
