#include "foundation/workstation.h"

#include "foundation/session.h"
#include "platform/core/private_file.h"
#include "platform/core/program_folder.h"
#include "platform/core/secrets.h"
#include "platform/io/files.h"
#include "platform/io/serial_line.h"

#include <QFile>
#include <QHostInfo>
#include <QNetworkInterface>

namespace zumis {
namespace {

constexpr auto blankConfig = R"(; ZuMis 工作站設定。修改後請重新啟動程式。

; 資料庫伺服器的帳號；本機資料庫不必填。密碼會在下次啟動時加密。
DbUser=
DbPassword=
DbRole=

; 遠端協助程式的下載位址，以及每個檔案的 SHA-256
gsDownloadBaseUrl=
Sha256.ZuRc2.exe=
Sha256.RemoteClientHook.dll=
Sha256.ZuHost.exe=

; 通訊埠號碼對應的裝置，例如 USB 轉接線
;Port3=%1

; 僅供開發人員使用
gbDiagnostics=N
gsDeveloperAccount=
)";

// The example names a device of this system's own kind.
#ifdef Q_OS_WIN
constexpr auto exampleDevice = "COM3";
#else
constexpr auto exampleDevice = "/dev/ttyUSB0";
#endif

void take(WorkstationConfig& config, const QString& key, const QString& value) {
    const QHash<QString, QString*> texts{{"dbuser", &config.account.user},
                                         {"dbrole", &config.account.role},
                                         {"gsdeveloperaccount", &config.gsDeveloperAccount},
                                         {"gsdownloadbaseurl", &config.gsDownloadBaseUrl}};
    if (QString* text = texts.value(key))
        *text = value;
    else if (key == "dbpassword")
        config.account.password = isSealed(value) ? unseal(value).value_or(QString()) : value;
    else if (key == "gbdiagnostics")
        config.gbDiagnostics = value.toUpper() == "Y";
    else if (key.startsWith("sha256."))
        config.digests[key.section('.', 1)] = value;
    else if (key.startsWith("port") && !value.isEmpty())
        config.serialDevices[key.mid(4).toInt()] = value;
}

QList<QHostAddress> networkAddresses() {
    QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    addresses.removeIf([](const QHostAddress& each) { return each.isLoopback() || each.isLinkLocal(); });
    return addresses;
}

} // namespace

QString WorkstationConfig::serialDevice(int port) const {
    return serialDevices.value(port, serialDeviceName(port));
}

WorkstationConfig& workstation() {
    static WorkstationConfig config;
    return config;
}

// Read by hand: QSettings would take the commas and backslashes of a password apart, and drop the comments.
void loadWorkstationConfig() {
    workstation() = {};
    const QString path = programFolder() + "ZuMis.ini";
    if (!QFile::exists(path))
        quietly([&] { writeWholeFile(path, QString(blankConfig).arg(exampleDevice).toUtf8()); });
    keepPrivate(path);
    QStringList lines;
    quietly([&] { lines = decodeText(readWholeFile(path)).split('\n'); });

    for (QString& line : lines) {
        const QString key = line.section('=', 0, 0).trimmed().toLower();
        const QString value = line.section('=', 1).trimmed();
        take(workstation(), key, value);
        if (key == "dbpassword" && !value.isEmpty() && !isSealed(value))
            quietly([&] {
                line = "DbPassword=" + seal(value);
                writeWholeFile(path, lines.join('\n').toUtf8());
                keepPrivate(path); // a new file takes the folder's access list on Windows
            });
    }
}

bool gfIsDevMachine() {
    return workstation().gbDiagnostics;
}

bool showsDiagnostics() {
    const QString& developer = workstation().gsDeveloperAccount;
    return gfIsDevMachine() || (!developer.isEmpty() && session().gsuser == developer);
}

QString gfComputerName() {
    return QHostInfo::localHostName().toUpper();
}

// From the interfaces, because looking the host's name up can wait on a name server.
QString gfLocalIP() {
    for (const QHostAddress& address : networkAddresses() + QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    return {};
}

bool gfIsOnline() {
    return !networkAddresses().isEmpty();
}

} // namespace zumis
