#include "shell/admin/remote/web_upload_form.h"

#include "foundation/data/setting_keys.h"
#include "foundation/routines.h"
#include "shell/admin/tools.h"

namespace zumis {
namespace {

std::optional<QString> webPassword() {
    return readProtectedSetting(webPasswordKey, "[U_0upload1]上傳及網路查詢客戶廠商及產品資料之密碼");
}

QString now() {
    gpGetServerTime();
    return gfDateTimeText(false, session().gtnow);
}

} // namespace

TFWebRecUpLoad::TFWebRecUpLoad()
    : ZuHttpLogin(gfGetConstStr("gsWebUploadServer", "", "[U_0upload2]網路查詢伺服器 (名稱或位址)"),
                  "/uploadlogin") {
    BtnLogIn.onClick = [this] { BtnLogInClick(); };
}

void TFWebRecUpLoad::FormShow() {
    account_ = gfGetConstStr("asWebAccno", "", "[U_0upload0]上傳及網路查詢客戶廠商及產品資料之帳號");
    const auto password = webPassword();
    const bool complete = !account_.isEmpty() && password && !password->isEmpty();
    PnOperation.setEnabled(complete);
    LUserName.setText(complete ? account_
                      : password ? "請先至[系統常數管理]輸入上傳帳號（asWebAccno）及密碼（asWebPw）"
                                 : sealedElsewhere(webPasswordKey));
}

void TFWebRecUpLoad::BtnLogInClick() {
    MmMsg.setText({});
    const QJsonObject login{{"webaccno", account_}, {"webpw", webPassword().value_or(QString())}};
    ZuHttpLogin.call("weblogin", {{"login", login}}, [this](const auto& answer) {
        answer ? ZuLogInResultReturn(answer->value("result").toString())
               : addLine(MmMsg, "抱歉 目前無法連線網路查詢伺服器 請稍後再試");
    });
    addLine(MmMsg, now() + "網路查詢伺服器驗證中... 帳號:" + account_);
}

void TFWebRecUpLoad::ZuLogInResultReturn(const QString& reply) {
    addLine(MmMsg, now() + " 帳號:" + account_ + reply);
    if (reply.contains("驗證完成"))
        addLine(MmMsg, "請按「上傳客戶及產品基本資料」到網路查詢伺服器");
}

} // namespace zumis
