// A small HTTP server on the loopback address. It runs on the test's own event loop.
#pragma once

#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <map>
#include <vector>

namespace zumis::test {

struct WebRequest {
    QByteArray method;
    QString path;
    QByteArray body;
};

struct WebResponse {
    QByteArray body;
    int status = 200;
    bool cutShort = false; ///< the connection drops before the promised length is sent
};

class WebServer {
public:
    /// Port 0 takes any free one.
    explicit WebServer(quint16 port = 0);

    /// A path without an answer gets 404.
    void serve(const QString& path, const WebResponse& response);
    void handle(const QString& path, std::function<WebResponse(const WebRequest&)> handler);

    quint16 port() const { return server_.serverPort(); }
    QUrl url(const QString& path = "/") const;

    std::vector<WebRequest> requests;

private:
    void answer(QTcpSocket& socket);

    std::map<QString, std::function<WebResponse(const WebRequest&)>> handlers_;
    QTcpServer server_;
};

} // namespace zumis::test
