#include "shell/admin/message_form.h"

#include "foundation/routines.h"
#include "platform/io/files.h"
#include "platform/widgets/dialogs.h"

namespace zumis {
namespace {

constexpr int daysListed = 3;
constexpr int replyColor = 16572644;
constexpr int unreadColor = 14936257;

} // namespace

TFMisMsgEdit::TFMisMsgEdit() : TFA0("FMisMsgEdit", "訊息管理"), MessageDesign(static_cast<TFA0&>(*this)) {
    btnrcvcfm.onClick = [this] { btnrcvcfmClick(btnrcvcfm); };
    btnreplycfm.onClick = [this] { btnrcvcfmClick(btnreplycfm); };
    BitBtn3.onClick = [this] { BitBtn3Click(); };
    btnattach.onClick = [this] { btnattachClick(); };
    bFilesaveas.onClick = [this] { bFilesaveasClick(); };
    DBMsg.onEnter = DBReply.onEnter = [this] { DBMsgEnter(); };
    dt00.onChange = uncfm.onChange = [this] { requery(); };
    MGrid.onCellStyle =
        DBGList.onCellStyle = [this](const GridColumn&, CellStyle& style) { MGridDrawColumnCell(style); };
}

void TFMisMsgEdit::FormCreate() {
    TFA0::FormCreate();
    dt00.setDate(today().addDays(-daysListed));
    CBLbUser.setItems(distinctValues("jmisuser", "emplevel"));
}

void TFMisMsgEdit::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    qMain.setParam("gsuser", session().gsuser);
    qMain.setParam("sent_since", dt00.date());
    qMain.setParam("confirmed_after", uncfm.isChecked() ? noDate.addDays(-1) : dt00.date());
}

bool TFMisMsgEdit::isOpen(const char* confirmation) {
    return qMain[confirmation].isNull() || qMain[confirmation].date() == noDate;
}

bool TFMisMsgEdit::awaitsMyReceipt() {
    return qMain["TOEMP"].text() == session().gsuser && isOpen("CFMDT");
}

bool TFMisMsgEdit::hasReplyForMe() {
    return qMain["FROMEMP"].text() == session().gsuser && !qMain["CFMMSG"].isEmpty() && isOpen("REPLYCFMDT");
}

void TFMisMsgEdit::MGridDrawColumnCell(CellStyle& style) {
    gpDrawGridCell(hasReplyForMe(), style, replyColor);
    gpDrawGridCell(awaitsMyReceipt(), style, unreadColor);
}

void TFMisMsgEdit::DsMainStateChange() {
    TFA0::DsMainStateChange();
    CBLbUser.setEnabled(qMain.state() == DataSet::Insert);
}

// A focus left in one memo would pass to the other on scrolling, and start an edit.
void TFMisMsgEdit::TR1AfterCommit() {
    TFA0::TR1AfterCommit();
    MGrid.focus();
}

void TFMisMsgEdit::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    const bool mineAndUnread = qMain["FROMEMP"].text() == session().gsuser && isOpen("CFMDT");
    btnrcvcfm.setEnabled(awaitsMyReceipt());
    DBReply.setEnabled(awaitsMyReceipt());
    BtnDlt.setVisible(mineAndUnread);
    btnattach.setVisible(mineAndUnread);
    DBMsg.setEnabled(mineAndUnread);
    btnreplycfm.setEnabled(hasReplyForMe());
    bFilesaveas.setEnabled(!qMain["ATTACH"].isEmpty());
}

void TFMisMsgEdit::QMainNewRecord() {
    TFA0::QMainNewRecord();
    qMain["MSGNO"] = gfGenId();
    qMain["FROMEMP"] = session().gsuser;
    qMain["CFMDT"] = noDate;
}

void TFMisMsgEdit::qMainBeforePost() {
    TFA0::qMainBeforePost();
    if (!qMain["CFMMSG"].isEmpty() && isOpen("CFMDT")) {
        gpGetServerTime();
        qMain["CFMDT"] = session().gtnow;
    }
}

void TFMisMsgEdit::BtnSavClick() {
    const Value text = qMain["MSG"], attachment = qMain["ATTACH"];
    QStringList waiting = CBLbUser.isEnabled() ? CBLbUser.ticked() : QStringList();
    while (!waiting.isEmpty()) {
        if (qMain.state() != DataSet::Insert) {
            qMain.append();
            qMain["MSG"] = text;
            qMain["ATTACH"] = attachment;
        }
        qMain["TOEMP"] = waiting.takeFirst();
        qMain.post();
        CBLbUser.tickOnly(waiting);
    }
    TFA0::BtnSavClick();
}

void TFMisMsgEdit::btnrcvcfmClick(const Button& button) {
    gpGetServerTime(true);
    SetSetsReadOnly(false);
    qMain[button.tag] = session().gtnow;
    commitConfirmations();
}

void TFMisMsgEdit::BitBtn3Click() {
    if (qMain.state() == DataSet::Insert)
        requireNotEditing(); // it would be stored without its recipients
    gpGetServerTime(true);
    SetSetsReadOnly(false);
    qMain.changeEach([&] {
        if (awaitsMyReceipt())
            qMain["CFMDT"] = session().gtnow;
    });
    commitConfirmations();
}

void TFMisMsgEdit::commitConfirmations() {
    const Value current = qMain["MSGNO"];
    CommitEdit(false);
    requery();
    qMain.locate("MSGNO", current);
}

void TFMisMsgEdit::btnattachClick() {
    const QString path = dialogs().openFile("附加檔案", {}, {});
    if (path.isEmpty())
        return;
    const QByteArray file = readWholeFile(path);
    SetSetsReadOnly(false);
    qMain["ATTACH"] = file;
    bFilesaveas.setEnabled(!file.isEmpty());
}

void TFMisMsgEdit::bFilesaveasClick() {
    if (const QString path = dialogs().saveFile("另存新檔", {}, {}); !path.isEmpty())
        writeWholeFile(path, qMain["ATTACH"].bytes());
}

void TFMisMsgEdit::DBMsgEnter() {
    if (qMain.canModify() && CanModify() && !qMain.isEmpty())
        qMain.edit();
}

} // namespace zumis
