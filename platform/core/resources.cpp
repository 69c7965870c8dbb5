/*
 * Reads files from Qt's resource system and lists them by folder.
 */
#include "platform/core/resources.h"

#include "platform/core/errors.h"

#include <QDirIterator>
#include <QFile>

namespace zumis {

QString resourceText(const QString& path) {
    QFile file(":/" + path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Missing resource " + path);
    return QString::fromUtf8(file.readAll());
}

QStringList resourcesIn(const QString& folder) {
    QStringList paths;
    // Cutting off the leading ":/" gives paths that resourceText accepts as they are. The iterator
    // promises no order, hence the sort.
    for (QDirIterator files(":/" + folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths << files.next().mid(2);
    paths.sort();
    return paths;
}

} // namespace zumis
