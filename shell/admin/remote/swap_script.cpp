#include "shell/admin/remote/swap_script.h"

#include "platform/io/files.h"
#include "platform/widgets/dialogs.h"

namespace zumis {
namespace {

#ifdef Q_OS_WIN
constexpr bool onWindows = true;
#else
constexpr bool onWindows = false;
#endif

} // namespace

QString windowsSwapScript(const QString& folder, const QString& program) {
    const auto quoted = [](QString path) { return u'"' + path.replace("%", "%%") + u'"'; };
    const QString current = quoted(folder + program), old = quoted(folder + "old" + program);
    return QStringList{"rem echo off",
                       "call :sleep 5",
                       "if exist " + old + " erase " + old,
                       "rename " + current + "  " + quoted("old" + program),
                       "copy " + quoted(folder + "new\\" + program) + "  " + current,
                       "call :sleep 5",
                       "start \"\" " + current,
                       ":sleep",
                       "set /A nSeconds = %1+1",
                       "ping -n %nSeconds% 127.0.0.1 > NUL ",
                       ""}
        .join("\r\n");
}

QString posixSwapScript(const QString& folder, const QString& program) {
    const auto quoted = [](QString path) { return u'\'' + path.replace("'", "'\\''") + u'\''; };
    const QString current = quoted(folder + program), old = quoted(folder + "old" + program);
    return QStringList{"#!/bin/sh",
                       "sleep 5",
                       "rm -f " + old,
                       "mv " + current + u' ' + old,
                       "cp " + quoted(folder + "new/" + program) + u' ' + current + " || mv " + old + u' ' +
                           current,
                       "chmod +x " + current,
                       "sleep 5",
                       "exec " + current,
                       ""}
        .join(u'\n');
}

QString writeSwapScript(const QString& folder, const QString& program) {
    const QString path = folder + (onWindows ? "udexe.bat" : "udexe.sh");
    writeWholeFile(path, (onWindows ? windowsSwapScript : posixSwapScript)(folder, program).toLocal8Bit());
    return path;
}

bool startSwapScript(const QString& path) {
    return onWindows ? dialogs().startProgram(path) : dialogs().startProgram("/bin/sh", {path});
}

} // namespace zumis
