/*
 * Answers HTTP requests from handlers kept by path, and records each complete request before its
 * handler is looked up. Everything runs in slots, so a test must keep the event loop running to
 * get an answer.
 */
#include "tests/support/web_server.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace zumis::test {

WebServer::WebServer(quint16 port) {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, port)) << server_.errorString().toStdString();
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(*socket); });
    });
}

void WebServer::serve(const QString& path, const WebResponse& response) {
    handle(path, [response](const WebRequest&) { return response; });
}

void WebServer::handle(const QString& path, std::function<WebResponse(const WebRequest&)> handler) {
    handlers_[path] = std::move(handler);
}

QUrl WebServer::url(const QString& path) const {
    return QString("http://127.0.0.1:%1").arg(port()) + path;
}

void WebServer::answer(QTcpSocket& socket) {
    // Only peeks, so that a request that has come in part stays in the socket and is read whole at
    // a later readyRead.
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    const QString head = received.left(headEnd);
    // Without the header the capture is empty and the length 0, so such a request is complete at
    // its blank line.
    const int length = QRegularExpression("(?i)content-length: *(\\d+)").match(head).captured(1).toInt();
    if (headEnd < 0 || received.size() < headEnd + 4 + length)
        return;

    const WebRequest request{head.section(' ', 0, 0).toLatin1(), QUrl(head.section(' ', 1, 1)).path(),
                             socket.readAll().mid(headEnd + 4)};
    requests.push_back(request);
    const auto handler = handlers_.find(request.path);
    const WebResponse response = handler == handlers_.end() ? WebResponse{{}, 404} : handler->second(request);
    // With cutShort a body of 20 bytes is announced as 120, and the connection closes after the
    // 20.
    socket.write(QString("HTTP/1.1 %1 -\r\nContent-Length: %2\r\nConnection: close\r\n\r\n")
                     .arg(response.status)
                     .arg(response.body.size() + (response.cutShort ? 100 : 0))
                     .toLatin1() +
                 response.body);
    socket.disconnectFromHost();
}

} // namespace zumis::test
