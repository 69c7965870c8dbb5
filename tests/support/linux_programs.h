// Linux programs that a test runs beside itself, such as the database server and isql-fb. On Linux they are
// the test's child processes; the Windows tests, which run under Wine, start them outside Wine.
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include <QTcpServer>
#include <QTcpSocket>
#endif

namespace zumis::test {

/// The name by which a Linux program finds a file of the test, and the other way round.
QString linuxPath(const QString& path);
QString localPath(const QString& linuxPath);

/// A running Linux program, which dies with the test. It is killed when the object goes, unless it has ended.
class LinuxProgram {
public:
    /// Starts `program` with `settings` added to its environment and the file `input` (none when empty) as
    /// its standard input. The arguments go as they are: give it files by their linuxPath().
    LinuxProgram(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& settings = {}, const QString& input = {});
    ~LinuxProgram() { kill(); }
    LinuxProgram(const LinuxProgram&) = delete;
    LinuxProgram& operator=(const LinuxProgram&) = delete;

    /// False when it is still running after that long.
    bool waitForFinished(int milliseconds = 120'000);
    /// After the end: -1 for a program killed by a signal or that could not be started.
    int exitCode() const { return exitCode_; }
    /// What it has written to its output and to its error output, both in one.
    QByteArray output();
    /// Kills it at once and waits for its end.
    void kill();

private:
    int exitCode_ = -1;
#ifdef Q_OS_WIN
    QTemporaryDir folder_;
    QTcpServer listener_;
    QTcpSocket* line_ = nullptr;
    QByteArray said_;
#else
    QProcess process_;
    QByteArray output_;
#endif
};

} // namespace zumis::test
