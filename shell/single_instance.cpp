#include "shell/single_instance.h"

#include "platform/dataset/component.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QPointer>
#include <QWidget>

namespace zumis {
namespace {

QString socketName(const QString& folder) {
    const QByteArray identity = (QDir::homePath() + u'\n' + QDir(folder).canonicalPath()).toUtf8();
    return "ZuMis-" + QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(24);
}

constexpr int patience = 3000;

bool waitForLine(QLocalSocket& socket, const QDeadlineTimer& deadline) {
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    return true;
}

} // namespace

// The lock decides, because two copies that start together would both find the socket silent. The second
// copy learns the first's process, lets it take the foreground, asks it to come forward and waits for its
// answer: a copy that ended at once might leave its request unread.
SingleInstance::SingleInstance(const QString& folder) : lock_(socketName(folder)) {
    const QString name = socketName(folder);
    if (!lock_.isHeld()) {
        QLocalSocket socket;
        socket.connectToServer(name);
        const QDeadlineTimer deadline(patience);
        if (!socket.waitForConnected(patience) || !waitForLine(socket, deadline))
            return;
        letComeForward(socket.readLine().trimmed().toLongLong());
        socket.write("forward\n");
        socket.waitForBytesWritten(patience);
        waitForLine(socket, deadline);
        return;
    }
    QLocalServer::removeServer(name); // left by a copy that crashed
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name);
    QObject::connect(&server_, &QLocalServer::newConnection, [this] {
        while (QLocalSocket* caller = server_.nextPendingConnection())
            answer(*caller);
    });
}

void SingleInstance::answer(QLocalSocket& caller) {
    QObject::connect(&caller, &QLocalSocket::disconnected, &caller, &QObject::deleteLater);
    QObject::connect(&caller, &QLocalSocket::readyRead, &caller, [this, &caller] {
        if (!caller.canReadLine())
            return;
        caller.readAll();
        guarded([&] { fire(onSecondStart); });
        caller.write("done\n");
        caller.disconnectFromServer();
    });
    caller.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
}

void SingleInstance::bringForwardOnSecondStart(QWidget& window) {
    onSecondStart = [window = QPointer(&window)] {
        if (!window)
            return;
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    };
}

} // namespace zumis
