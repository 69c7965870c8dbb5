#include "shell/admin/remote/remote_call.h"

namespace zumis {

RemoteModule::RemoteModule(const QString& server, const QString& path)
    : url_(server.contains("://") ? server.trimmed() : "http://" + server.trimmed()) {
    url_.setPort(url_.port(8080));
    url_.setPath(path);
}

void RemoteModule::call(const QString& function, const QJsonObject& parameters,
                        std::function<void(const std::optional<QJsonObject>&)> done) {
    ZuHttpCli_8080.postJson(url_, {{"function", function}, {"params", parameters}},
                            [done = std::move(done)](const HttpReply& reply) {
                                const QJsonObject answer = reply.ok() ? reply.json() : QJsonObject();
                                done(answer.contains("result") ? std::optional(answer) : std::nullopt);
                            });
}

} // namespace zumis
