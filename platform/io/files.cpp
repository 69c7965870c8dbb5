#include "platform/io/files.h"

#include "platform/core/errors.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace zumis {
namespace {

CopyResult lastFailure() {
#ifdef Q_OS_WIN
    if (GetLastError() == ERROR_SHARING_VIOLATION || GetLastError() == ERROR_LOCK_VIOLATION)
        return CopyResult::InUse;
#endif
    return CopyResult::Failed; // elsewhere a file that is in use can be copied
}

} // namespace

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    // A device or a pipe could be read for ever.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw Error("無法開啟檔案：" + path);
    if (file.size() > largestInputBytes)
        throw Error("檔案太大：" + path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        throw Error("無法讀取檔案：" + path);
    return bytes;
}

void writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error("無法寫入檔案：" + path);
}

CopyResult copyFile(const QString& source, const QString& target) {
    QFile from(source);
    QSaveFile to(target);
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly))
        return lastFailure();
    to.setPermissions(from.permissions());
    for (QByteArray piece; !(piece = from.read(1 << 20)).isEmpty();)
        to.write(piece);
    return from.error() == QFile::NoError && to.commit() ? CopyResult::Copied : lastFailure();
}

QString decodeText(const QByteArray& bytes) {
    QStringDecoder unicode(QStringConverter::encodingForData(bytes).value_or(QStringDecoder::Utf8),
                           QStringDecoder::Flag::Stateless);
    const QString text = unicode(bytes);
    if (!unicode.hasError())
        return text;
    // Qt has this table only through ICU; without it the text would silently come out empty.
    QStringDecoder big5("windows-950");
    if (!big5.isValid())
        throw Error("此版本無法讀取 Big5 文字");
    return big5(bytes);
}

} // namespace zumis
