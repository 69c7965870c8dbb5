#include "tests/support/linux_programs.h"

#include "platform/core/errors.h"

#ifdef Q_OS_WIN
#include "platform/io/files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <QDir>

#include <csignal>
#include <sys/prctl.h>
#endif

namespace zumis::test {

#ifdef Q_OS_WIN
namespace {

// Under Wine a Windows program may start a Linux one, but it gets no handle on it: no exit code, no pipe, no
// way to end it. So the program runs under this script, which connects back to the test over the loopback,
// writes the program's exit code there at its end, and kills it when the test says so or goes away.
// Arguments: the test's port, the output file, the input file, then NAME=VALUE settings, the program and its
// arguments.
constexpr char runScript[] = R"(exec 3<>"/dev/tcp/127.0.0.1/$1" || exit
output=$2 input=$3
shift 3
env "$@" <"$input" >"$output" 2>&1 3>&- &
program=$!
{ read -r -u 3; kill -KILL $program 2>/dev/null; } &
watcher=$!
wait $program 2>/dev/null # without the shell's word on a killed program
status=$?
kill $watcher 2>/dev/null
echo $status >&3
)";

template <typename Function>
Function wineFunction(const char* name) {
    const auto function = reinterpret_cast<Function>(GetProcAddress(GetModuleHandleW(L"kernel32"), name));
    if (!function)
        throw Error("This Windows is no Wine: it has no Linux programs to run");
    return function;
}

} // namespace

QString linuxPath(const QString& path) {
    static const auto unixName = wineFunction<char*(CDECL*)(const wchar_t*)>("wine_get_unix_file_name");
    // Wine names only what exists, and finds it whatever the case of its name (Firebird for Windows writes
    // the names of the files it creates in capitals). A file may be yet to come: then its folder.
    const QFileInfo file(path);
    const bool exists = file.exists();
    const QString named = QDir::toNativeSeparators(exists ? file.absoluteFilePath() : file.absolutePath());
    char* const name = unixName(reinterpret_cast<const wchar_t*>(named.utf16()));
    if (!name)
        throw Error("Linux has no name for " + path);
    QString result = QString::fromUtf8(name);
    HeapFree(GetProcessHeap(), 0, name);
    // Wine goes through its link for the drive, whose name holds a colon, which Firebird would read as the
    // end of a server's name. The link leads to the drive's folder beside it.
    result.replace(QRegularExpression("/dosdevices/([a-z]):(?=/|$)"), "/drive_\\1");
    return QDir::cleanPath(exists ? result : result + u'/' + file.fileName());
}

QString localPath(const QString& linuxPath) {
    static const auto dosName = wineFunction<wchar_t*(CDECL*)(const char*)>("wine_get_dos_file_name");
    wchar_t* const name = dosName(linuxPath.toUtf8().constData());
    if (!name)
        throw Error("Windows has no name for " + linuxPath);
    const QString result = QDir::fromNativeSeparators(QString::fromWCharArray(name));
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

LinuxProgram::LinuxProgram(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& settings, const QString& input) {
    writeWholeFile(folder_.filePath("run"), runScript);
    if (!listener_.listen(QHostAddress::LocalHost))
        throw Error("No port for " + program);
    QStringList words{linuxPath(folder_.filePath("run")), QString::number(listener_.serverPort()),
                      linuxPath(folder_.filePath("output")),
                      input.isEmpty() ? "/dev/null" : linuxPath(input)};
    for (const QString& name : settings.keys())
        words << name + u'=' + settings.value(name);
    words << program << arguments;
    if (!QProcess::startDetached(localPath("/bin/bash"), words) || !listener_.waitForNewConnection(30'000))
        throw Error("Cannot run " + program + " on Linux");
    line_ = listener_.nextPendingConnection();
}

bool LinuxProgram::waitForFinished(int milliseconds) {
    for (const QDeadlineTimer deadline(milliseconds); line_->state() != QAbstractSocket::UnconnectedState;) {
        if (!line_->waitForReadyRead(int(deadline.remainingTime())) && deadline.hasExpired())
            return false;
        said_ += line_->readAll();
    }
    said_ += line_->readAll();
    const QByteArray status = said_.trimmed();
    exitCode_ = !status.isEmpty() && status.toInt() < 128 ? status.toInt() : -1;
    return true;
}

QByteArray LinuxProgram::output() {
    return QFile::exists(folder_.filePath("output")) ? readWholeFile(folder_.filePath("output"))
                                                     : QByteArray();
}

void LinuxProgram::kill() {
    if (line_ && line_->state() == QAbstractSocket::ConnectedState && line_->write("\n") > 0)
        line_->waitForBytesWritten();
    if (line_)
        waitForFinished(30'000);
}

#else

QString linuxPath(const QString& path) {
    return QDir::cleanPath(path);
}

QString localPath(const QString& linuxPath) {
    return linuxPath;
}

LinuxProgram::LinuxProgram(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& settings, const QString& input) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(settings);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardInputFile(input.isEmpty() ? QProcess::nullDevice() : input);
    // A test that crashes must not leave its programs behind.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start(program, arguments);
    if (!process_.waitForStarted())
        throw Error("There is no " + program);
}

bool LinuxProgram::waitForFinished(int milliseconds) {
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(milliseconds))
        return false;
    exitCode_ = process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    return true;
}

QByteArray LinuxProgram::output() {
    return output_ += process_.readAll();
}

void LinuxProgram::kill() {
    process_.kill();
    waitForFinished();
}

#endif

} // namespace zumis::test
