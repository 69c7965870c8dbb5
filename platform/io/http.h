// HTTP through the workstation's proxy: downloading a file, and remote calls with JSON.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace zumis {

/// `total` is -1 while the size is unknown.
using DownloadProgress = std::function<void(qint64 received, qint64 total)>;

/// Waits for the whole file while windows stay painted but take no input. The file appears under
/// its name only when it is complete; any failure raises and leaves an older file as it was.
void downloadFile(const QUrl& url, const QString& path, const DownloadProgress& progress = {});

struct HttpReply {
    QByteArray body;
    QString error; ///< empty after a complete answer with a success status

    bool ok() const { return error.isEmpty(); }
    /// Empty when the body is not a JSON object.
    QJsonObject json() const;
};

/// Calls that return at once. Destroying the client drops the answers still to come, so a form
/// that owns one may capture itself in the callbacks.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    /// `done` runs later, once, on the calling thread and inside the guard; also on failure.
    void postJson(const QUrl& url, const QJsonObject& request, std::function<void(const HttpReply&)> done);

private:
    std::unique_ptr<QNetworkAccessManager> network_;
    std::unique_ptr<QObject> receiver_; // goes first, and with it the callbacks
};

} // namespace zumis
