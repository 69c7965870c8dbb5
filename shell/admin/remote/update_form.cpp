#include "shell/admin/remote/update_form.h"

#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/core/program_folder.h"
#include "platform/core/secrets.h"
#include "platform/io/files.h"
#include "shell/admin/remote/swap_script.h"
#include "shell/admin/tools.h"
#include "shell/window/main_form.h"

#include <QDir>
#include <QVersionNumber>

namespace zumis {
namespace {

using namespace std::chrono_literals;

bool isNewer(const QString& version, const QString& than) {
    return QVersionNumber::fromString(version).normalized() > QVersionNumber::fromString(than).normalized();
}

} // namespace

TFSwUdExe::TFSwUdExe()
    : ZuHttpMd(gfGetConstStr("gsUpdateServer", "", "[misupdate0]線上更新的主機 (名稱或位址)"), "/halvanereg"),
      publisherKey_(QByteArray::fromBase64(
          gfGetConstStr("gsUpdatePublicKey", "", "[misupdate1]線上更新發行者的公鑰 (Ed25519, Base64)")
              .toLatin1())) {
    BtnStartUdExe.onClick = [this] { BtnStartUdExeClick(); };
}

void TFSwUdExe::FormCreate() {
    addLine(MMMsg, "目前執行檔版本:" + session().gsExeVersion);
    const bool asked = quietly([&] {
        ZuHttpMd.call("GetExeVersion", {{"exename", session().gsExeName}}, [this](const auto& answer) {
            answer ? ZuVersionResultReturn(answer->value("result").toString().trimmed())
                   : ZuVersionResultRequestAborted();
        });
    });
    if (!asked)
        addLine(MMMsg, "無法取得執行檔的最新版本資訊 請稍後再試試看");
}

void TFSwUdExe::ZuVersionResultReturn(const QString& version) {
    if (version.isEmpty())
        return addLine(MMMsg, "抱歉 目前無法提供線上更新功能 請稍後再試");
    addLine(MMMsg, "最新版本:" + version);
    BtnStartUdExe.setEnabled(isNewer(version, session().gsExeVersion) || gfIsDevMachine());
}

void TFSwUdExe::ZuVersionResultRequestAborted() {
    addLine(MMMsg, "抱歉 目前無法連線版本管理的主機 請稍後再試");
}

void TFSwUdExe::BtnStartUdExeClick() {
    if (publisherKey_.isEmpty())
        refuse("尚未設定發行者的公鑰（常數碼 gsUpdatePublicKey） 無法更新");
    requireNoFormEditing();
    script_ = writeSwapScript(programFileFolder(), session().gsExeName);
    addLine(MMMsg, "準備中...");
    addLine(MMMsg, "開始下載新版本執行檔 請稍待...");
    BtnStartUdExe.setEnabled(false);
    AiCopyFile.show();
    ZuHttpMd.call("GetNewExe", {{"exename", session().gsExeName}},
                  [this](const auto& answer) { ZuGetNewExeResultReturn(answer); });
}

void TFSwUdExe::ZuGetNewExeResultReturn(const std::optional<QJsonObject>& answer) {
    AiCopyFile.hide();
    BtnStartUdExe.setEnabled(true);
    const QString path = QDir::toNativeSeparators(programFileFolder() + "new/" + session().gsExeName);
    if (!answer || !keepIfSigned(*answer, path)) {
        QFile::remove(path);
        return addLine(MMMsg, "嘗試下載新版本執行檔失敗 請稍後再試試看");
    }
    addLine(MMMsg, "新版本[" + path + "]下載完成");
    changeOver();
}

bool TFSwUdExe::keepIfSigned(const QJsonObject& answer, const QString& path) {
    addLine(MMMsg, "新版本下載即將結束 請稍待...");
    const auto decoded = [&](const char* name) {
        return QByteArray::fromBase64(answer[name].toString().toLatin1());
    };
    const QByteArray program = decoded("result");
    return signatureMatches(program, decoded("signature"), publisherKey_) &&
           QDir().mkpath(QFileInfo(path).path()) && quietly([&] { writeWholeFile(path, program); });
}

void TFSwUdExe::changeOver() {
    requireNoFormEditing(); // the user could go on working during the download
    addLine(MMMsg, "更新完成後 程式會自動重新啟動");
    pause(4s);
    if (!startSwapScript(script_))
        refuse("無法啟動 " + script_);
    pause(1s);
    FMain().endProgram();
}

} // namespace zumis
