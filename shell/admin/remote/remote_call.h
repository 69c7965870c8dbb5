// Calls to the update and web-query servers. docs/administration.md describes them.
#pragma once

#include "platform/io/http.h"

#include <optional>

namespace zumis {

/// The protected setting that holds the web-query account's password.
inline const QString webPasswordKey = "asWebPw";

class RemoteModule {
public:
    /// `server` is a host, with or without a scheme and a port.
    RemoteModule(const QString& server, const QString& path);

    /// Returns at once. `done` gets the answer, or nothing when there is none, unless the module is gone.
    void call(const QString& function, const QJsonObject& parameters,
              std::function<void(const std::optional<QJsonObject>&)> done);

private:
    QUrl url_;
    HttpClient ZuHttpCli_8080;
};

} // namespace zumis
