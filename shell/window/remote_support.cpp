#include "shell/window/remote_support.h"

#include "foundation/routines/messages.h"
#include "foundation/workstation.h"
#include "platform/core/program_folder.h"
#include "platform/widgets/dialogs.h"

#include <QDir>

namespace zumis {
namespace {

QDir supportFolder() {
    return drivePath("C:\\support\\");
}

void start(const QString& program) {
    const QString path = supportFolder().filePath(program);
    if (!dialogs().startProgram(path))
        refuse("無法啟動 " + path);
}

bool download(const QStringList& files, bool showProgress) {
    supportFolder().mkpath(".");
    return downloadChecked(files, supportFolder().path(), showProgress);
}

} // namespace

void RunRemoteClientClick() {
    const QString client = "ZuRc2.exe";
    if (!supportFolder().exists(client) && !download({client, "RemoteClientHook.dll"}, false))
        refuse("無法下載 " + client + " 未通過完整性檢查");
    start(client);
}

void RunWin7ControlClick() {
    if (supportFolder().exists("RtcHost.exe"))
        start("RtcHost.exe");
    else if (download({"ZuHost.exe"}, true))
        start("ZuHost.exe");
}

} // namespace zumis
