/*
 * Works out the folders that the program reads and writes. An environment variable wins over the
 * platform's standard place, and it is looked up on each call, which also creates the folder if
 * need be. Callers append file names directly, so they rely on the closing separator.
 */
#include "platform/core/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace zumis {

QString programFolder() {
    QString folder = qEnvironmentVariable("ZUMIS_HOME");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/ZuMis";
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(QDir(folder).absolutePath() + u'/');
}

QString documentsFolder() {
    QString folder = qEnvironmentVariable("ZUMIS_DOCUMENTS");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(QDir(folder).absolutePath() + u'/');
}

QString programFileFolder() {
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/');
#else
    return programFolder();
#endif
}

QString drivePath(const QString& path) {
#ifdef Q_OS_WIN
    return path;
#else
    const QString slashed = QString(path).replace(u'\\', u'/');
    // "C:\support\a.txt" becomes "support/a.txt" in the program folder. The drive letter is
    // dropped, so C: and D: lead to the same place.
    return slashed.mid(1, 2) == ":/" ? programFolder() + slashed.mid(3) : slashed;
#endif
}

} // namespace zumis
