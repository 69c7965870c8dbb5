// How a login or a setting names a database.
#pragma once

#include "platform/core/program_folder.h"
#include "platform/db/connection.h"

#include <QDir>

namespace zumis {

/// What to connect to: a bare file name stands for a database in the program folder.
inline QString databaseNamedBy(const QString& text) {
    const bool bare = !text.contains(u'/') && !text.contains(u'\\') &&
                      text.contains(".fdb", Qt::CaseInsensitive) && !db::Connection::namesServer(text);
    return bare ? programFolder() + text : text;
}

/// Whether two texts name one database: a bare file name and its full path do, as do two spellings of a path.
inline bool namesSameDatabase(const QString& one, const QString& other) {
    const auto named = [](const QString& text) {
        const QString name = databaseNamedBy(text.trimmed());
        return db::Connection::namesServer(name) ? name : QDir::cleanPath(QDir::fromNativeSeparators(name));
    };
#ifdef Q_OS_WIN
    return named(one).compare(named(other), Qt::CaseInsensitive) == 0;
#else
    return named(one) == named(other);
#endif
}

} // namespace zumis
