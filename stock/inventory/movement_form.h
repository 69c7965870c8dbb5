// 產品庫存調整作業: the documents that issue, take back, adjust and scrap stock.
//
// A new line has IO 0 and moves nothing until Save gives it its document's direction.
#pragma once

#include "forms/stock/inventory/movement_design.h"
#include "foundation/bom_targets.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

class TFINItemioEdit : public TFA0, public MovementDesign, public IssuesComponents {
public:
    TFINItemioEdit();

    void FormCreate() override;
    void btnQyClick() override;

    // Each hand-over saves an edit in progress and leaves a new document unsaved.
    /// A line for each item number in gslShare.
    void AddFromItemList(const QString& type, const QString& remark, Currency quantity, QDate date);
    /// An upward adjustment with a line for each row of the fields' set; a shortage is a negative quantity.
    void AddFromCount(const QString& remark, const Field& item, const Field& quantity, QDate date);
    void issueComponents(const QString& remark, const std::vector<ComponentNeed>& needs,
                         bool pending) override;

private:
    void QMainBeforeOpen() override;
    void QMainAfterScroll() override;
    void QMainNewRecord() override;
    void qMainBeforePost() override;
    void QDtlNewRecord() override;
    void beforeCommit() override;

    void startDocument(const QString& type, const QString& remark, QDate date);
    QString nextNumber();
    void qMainIOTYPEValidate();
    void qDtlITEMNOValidate();
    void qDtlINWTValidate();
    void BtnTranToIoQtyClick();
    void BtnGotoClick();

    void edbarKeyPress(const QString& text);
    void ScanAddItem(const QString& text);
    void scanEmployee(const QString& type, const QString& employee);
    void scanQuantity(const QString& text);
};

} // namespace zumis
