#include "shell/single_instance.h"

#include "platform/dataset/component.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace zumis {
namespace {

QString socketName(const QString& folder) {
    const QByteArray identity = (QDir::homePath() + u'\n' + QDir(folder).canonicalPath()).toUtf8();
    return "ZuMis-" + QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(24);
}

} // namespace

// The lock decides, because two copies that start together would both find the socket silent.
SingleInstance::SingleInstance(const QString& folder) : lock_(socketName(folder)) {
    const QString name = socketName(folder);
    if (!lock_.isHeld()) {
        QLocalSocket socket;
        socket.connectToServer(name);
        socket.waitForConnected(1000);
        return;
    }
    QLocalServer::removeServer(name); // left by a copy that crashed
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name);
    QObject::connect(&server_, &QLocalServer::newConnection, [this] {
        delete server_.nextPendingConnection();
        guarded([&] { fire(onSecondStart); });
    });
}

} // namespace zumis
