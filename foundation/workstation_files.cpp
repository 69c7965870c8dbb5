#include "foundation/routines/messages.h"
#include "foundation/workstation.h"
#include "platform/core/dates.h"
#include "platform/core/version.h"
#include "platform/io/files.h"

#include <QDir>

namespace zumis {

void gpForceFolder(const QString& path, bool isFile) {
    if (gfIsDevMachine() || !QDir::fromNativeSeparators(path).contains('/'))
        return;
    const QString folder = QDir::cleanPath(isFile ? QFileInfo(path).path() : path);
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        throw Error("無法新建資料夾:" + QDir::toNativeSeparators(folder));
}

void gpAppendToFile(const QString& fileName, const QString& text) {
    QFile file(fileName);
    if (!file.exists())
        gpForceFolder(fileName, true);
    if (!fileName.isEmpty() && file.open(QIODevice::Append))
        file.write(text.toUtf8());
}

void gpWriteLog(const QString& fileName, const QString& text) {
    gpAppendToFile(fileName, formatDate("yy/mm/dd", workstationNow()) + ":[" + text + "]   \r\n");
}

QDateTime gfFileTime(const QString& fileName) {
    const QFileInfo file(fileName);
    return file.exists() ? file.lastModified() : QDateTime(noDate, QTime(0, 0));
}

bool gfCopyFile(const QString& source, const QString& dest, bool failIfExists) {
    quietly([&] { gpForceFolder(dest, true); });
    const CopyResult result =
        failIfExists && QFile::exists(dest) ? CopyResult::Failed : copyFile(source, dest);
    if (result != CopyResult::Copied)
        gpWarning(result == CopyResult::InUse ? "無法複製文件，因為該文件正在使用中。" : "發生未知錯誤。");
    return result == CopyResult::Copied;
}

void gpDeleteFiles(const QString& mask) {
    const QFileInfo pattern(mask);
    if (pattern.fileName().isEmpty())
        return;
    for (const QFileInfo& file : pattern.dir().entryInfoList({pattern.fileName()}, QDir::Files))
        QFile::remove(file.filePath());
}

QString gfGetVerInfo(const QString& fileName, const QString& key) {
    return fileName.isEmpty() && key == "FileVersion" ? programVersion() : "UnKnow Version No.";
}

} // namespace zumis
