// How a login or a setting names a database.
#pragma once

#include "platform/core/program_folder.h"
#include "platform/db/connection.h"

namespace zumis {

/// What to connect to: a bare file name stands for a database in the program folder.
inline QString databaseNamedBy(const QString& text) {
    const bool bare = !text.contains(u'/') && !text.contains(u'\\') &&
                      text.contains(".fdb", Qt::CaseInsensitive) && !db::Connection::namesServer(text);
    return bare ? programFolder() + text : text;
}

} // namespace zumis
