// 版本檢查及更新作業: fetches a newer program and, when its publisher has signed it, changes over to it.
#pragma once

#include "forms/shell/admin/tool_designs.h"
#include "shell/admin/remote/remote_call.h"

namespace zumis {

class TFSwUdExe : public UpdateDesign {
public:
    TFSwUdExe();
    void FormCreate() override;

private:
    void ZuVersionResultReturn(const QString& version);
    void ZuVersionResultRequestAborted();
    void BtnStartUdExeClick();
    void ZuGetNewExeResultReturn(const std::optional<QJsonObject>& answer);
    bool keepIfSigned(const QJsonObject& answer, const QString& path);
    void changeOver();

    RemoteModule ZuHttpMd;
    QByteArray publisherKey_;
    QString script_;
};

} // namespace zumis
