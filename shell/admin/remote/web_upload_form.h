// 客戶廠商及產品資料上傳作業: logs the company's upload account into the web-query server.
#pragma once

#include "forms/shell/admin/tool_designs.h"
#include "shell/admin/remote/remote_call.h"

namespace zumis {

class TFWebRecUpLoad : public WebUploadDesign {
public:
    TFWebRecUpLoad();
    void FormActivate() override { FormShow(); }

private:
    void FormShow();
    void BtnLogInClick();
    void ZuLogInResultReturn(const QString& reply);

    RemoteModule ZuHttpLogin;
    QString account_;
};

} // namespace zumis
