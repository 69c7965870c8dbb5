#include "shell/admin/notice_form.h"

#include "foundation/routines.h"
#include "platform/io/files.h"
#include "shell/notices/notice_page.h"

#include <QFile>

namespace zumis {
namespace {

QString workingCopy() {
    return session().gsExeDir + "notify.txt";
}

} // namespace

TFMisNotify::TFMisNotify() : TFA0("FMisNotify", "公佈欄編輯作業"), NoticeDesign(static_cast<TFA0&>(*this)) {
    qMain.setParam("formname", noticeBoardKey);
    qMain.afterOpen = [this] { qMainAfterOpen(); };
}

void TFMisNotify::qMainAfterOpen() {
    if (qMain.isEmpty())
        return;
    Memo1.setText(qMain["HELPTXT"].text());
    writeWholeFile(workingCopy(), qMain["HELPTXT"].text().toUtf8());
}

void TFMisNotify::QMainNewRecord() {
    TFA0::QMainNewRecord();
    qMain["FORMNAME"] = noticeBoardKey;
}

void TFMisNotify::DsMainStateChange() {
    TFA0::DsMainStateChange();
    BtnSav.setEnabled(true);
}

void TFMisNotify::commitChange(const Handler& change) {
    const auto undoFailure = qScopeGuard([&] { RollbackEdit(); });
    SetSetsReadOnly(false);
    change();
    CommitEdit(true);
}

void TFMisNotify::BtnSavClick() {
    if (Memo1.text().isEmpty())
        return RollbackEdit();
    commitChange([&] { qMain["HELPTXT"] = Memo1.text(); });
    writeWholeFile(workingCopy(), Memo1.text().toUtf8());
    gpShowStatus("公佈欄已存檔 下次登入時顯示");
}

void TFMisNotify::BtnDltClick() {
    commitChange([&] { qMain.remove(); });
    QFile::remove(workingCopy());
    Memo1.setText({});
}

} // namespace zumis
