// 訊息管理: messages between users. The recipient confirms or replies, and the sender confirms the reply.
#pragma once

#include "forms/shell/admin/message_design.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

class TFMisMsgEdit : public TFA0, public MessageDesign {
public:
    TFMisMsgEdit();
    void FormCreate() override;
    /// A new message becomes one row for each ticked recipient.
    void BtnSavClick() override;

private:
    void QMainBeforeOpen() override;
    void QMainNewRecord() override;
    void qMainBeforePost() override;
    void QMainAfterScroll() override;
    void DsMainStateChange() override;
    void TR1AfterCommit() override;
    void btnrcvcfmClick(const Button& button);
    void BitBtn3Click();
    void btnattachClick();
    void bFilesaveasClick();
    void DBMsgEnter();
    void MGridDrawColumnCell(CellStyle& style);
    void commitConfirmations();

    // About the row that the fields show.
    bool isOpen(const char* confirmation);
    bool awaitsMyReceipt();
    bool hasReplyForMe();
};

} // namespace zumis
