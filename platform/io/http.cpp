#include "platform/io/http.h"

#include "platform/core/errors.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

namespace zumis {
namespace {

constexpr int silenceLimitMs = 30'000;

QNetworkRequest requestFor(const QUrl& url) {
    QNetworkRequest request(url);
    request.setTransferTimeout(silenceLimitMs);
    return request;
}

/// The network layer would also open local files.
bool isWebAddress(const QUrl& url) {
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

QString badAddress(const QUrl& url) {
    return "網址不正確：" + url.toDisplayString();
}

QString failureOf(const QNetworkReply& reply) {
    if (reply.error() != QNetworkReply::NoError)
        return reply.errorString();
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status / 100 == 2 ? QString() : QString("HTTP %1").arg(status);
}

} // namespace

void downloadFile(const QUrl& url, const QString& path, const DownloadProgress& progress) {
    if (!isWebAddress(url))
        throw Error(badAddress(url));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error("無法寫入檔案：" + path);

    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(requestFor(url));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] { file.write(reply->readAll()); });
    if (progress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, &loop,
                         [&](qint64 got, qint64 total) { guarded([&] { progress(got, total); }); });
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    // The loop also ends, early, when the program is told to quit.
    const QString failure = reply->isFinished() ? failureOf(*reply) : QString("下載已中斷");
    if (!failure.isEmpty())
        throw Error(failure);
    file.write(reply->readAll());
    if (!file.commit()) // which also fails when any write did
        throw Error("無法寫入檔案：" + path);
}

QJsonObject HttpReply::json() const {
    return QJsonDocument::fromJson(body).object();
}

HttpClient::HttpClient()
    : network_(std::make_unique<QNetworkAccessManager>()), receiver_(std::make_unique<QObject>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::postJson(const QUrl& url, const QJsonObject& request,
                          std::function<void(const HttpReply&)> done) {
    // Answers arrive from the event loop, not from the reply's signal: `done` may close our owner.
    const auto deliver = [this, done = std::move(done)](const HttpReply& answer) {
        QTimer::singleShot(0, receiver_.get(), [=] { guarded([&] { done(answer); }); });
    };
    if (!isWebAddress(url))
        return deliver({{}, badAddress(url)});

    QNetworkRequest post = requestFor(url);
    post.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // A call may carry a password, which must not follow a redirection to another host.
    post.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = network_->post(post, QJsonDocument(request).toJson(QJsonDocument::Compact));
    QObject::connect(reply, &QNetworkReply::finished, receiver_.get(), [reply, deliver] {
        reply->deleteLater();
        deliver({reply->isOpen() ? reply->readAll() : QByteArray(), failureOf(*reply)});
    });
}

} // namespace zumis
