// This workstation: its configuration file "ZuMis.ini" in the program folder, its name, its files and logs,
// and downloads.
#pragma once

#include "platform/db/connection.h"

#include <QDateTime>

namespace zumis {

struct WorkstationConfig {
    /// The password is empty when it was sealed with another workstation's key.
    db::Account account;
    bool gbDiagnostics = false;
    QString gsDeveloperAccount;
    QString gsDownloadBaseUrl;
    /// The SHA-256, in hexadecimal, that a downloaded file must have, by its name in lower case.
    QHash<QString, QString> digests;
    QHash<int, QString> serialDevices;

    /// The configured device of that port number, else the platform's.
    QString serialDevice(int port) const;
};

WorkstationConfig& workstation();
/// Each new session does this. Writes a file to fill in when there is none, and seals a typed password.
void loadWorkstationConfig();

/// The workstation is marked for diagnostics.
bool gfIsDevMachine();
/// That, or the user is the developer account.
bool showsDiagnostics();

QString gfComputerName();
/// Empty when the workstation has no IPv4 address.
QString gfLocalIP();
bool gfIsOnline();

// Files (workstation_files.cpp).

/// Creates one missing level of a folder, or of a file's folder; never in diagnostics mode.
void gpForceFolder(const QString& path, bool isFile);
/// A file that cannot be opened loses the text without a word.
void gpAppendToFile(const QString& fileName, const QString& text);
/// Appends "24/03/05:[text]".
void gpWriteLog(const QString& fileName, const QString& text);
/// "No date" for a file that does not exist.
QDateTime gfFileTime(const QString& fileName);
/// A failure is shown, and leaves an older `dest` as it was.
bool gfCopyFile(const QString& source, const QString& dest, bool failIfExists);
/// `mask` is a path whose file name may hold wildcards.
void gpDeleteFiles(const QString& mask);
/// An empty file name means this program, which knows its "FileVersion".
QString gfGetVerInfo(const QString& fileName, const QString& key);

// Downloads (workstation_downloads.cpp).

/// A `url` without "/" is a name below `gsDownloadBaseUrl`. With the progress window a failure warns and
/// aborts; without, it gives false. The file appears only when it is complete.
bool gfDownloadFile(const QString& url, const QString& localFile, bool showProgress);
/// Downloads a program and its companions into a folder: all of them, each matching its configured digest,
/// or none. False when a download failed; a file that does not match warns and aborts.
bool downloadChecked(const QStringList& names, const QString& folder, bool showProgress);

} // namespace zumis
