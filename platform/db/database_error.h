// A failure reported by the database.
#pragma once

#include "platform/core/errors.h"

#include <QList>

namespace zumis::db {

class DatabaseError : public Error {
public:
    explicit DatabaseError(const QString& message, QList<qint64> codes = {}, QString sql = {})
        : Error(message), codes(std::move(codes)), sql(std::move(sql)) {}

    bool isDuplicateKey() const;
    bool isLockConflict() const;
    /// A table, column or index of the name that is being defined exists.
    bool isAlreadyDefined() const;
    bool isMissingTable() const;

    /// The server's status codes, most general first.
    QList<qint64> codes;
    /// The statement that failed, without its parameter values.
    QString sql;
};

} // namespace zumis::db
