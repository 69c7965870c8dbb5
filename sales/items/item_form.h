// 產品主檔編輯作業: items, their bills of materials and the numbers and prices that partners have for them.
#pragma once

#include "forms/sales/items/item_design.h"
#include "foundation/bom_targets.h"
#include "foundation/forms/edit_form.h"
#include "sales/items/bom_tree.h"

namespace zumis {

/// "25PCS => 2BOX 1PCS": the stock, and the same in whole sales units where those differ.
QString stockText(Currency stock, const QString& stockUnit, const QString& salesUnit, Currency perSalesUnit);

class TFSaItemEdit : public TFA0, public ItemDesign {
public:
    TFSaItemEdit();
    void FormCreate() override;
    void btnQyClick() override;
    void BtnRfhClick() override;

private:
    // item_form.cpp
    void QMainBeforeOpen() override;
    void QMainAfterScroll() override;
    void QMainNewRecord() override;
    void wireItem();
    void wirePartNumbers();
    void fillFromItemNo();
    void BtnUdItnoToPictDescClick();
    void importCsvRow(const QStringList& cells);

    // item_bom.cpp
    void QDtlNewRecord() override;
    void qDtlBeforePost() override;
    void TR1AfterCommit() override;
    void wireBom();
    void qDtlSUBITEMNOValidate();
    void BtnBomExpClick();
    void BtnSendToItSubPchClick();
    void BtnBom2ItemoutClick();
    /// Builds the current item's tree, and lists the level that RGLevel asks for.
    std::vector<ComponentNeed> needsFor(Currency quantity);
    QString handOverRemark();

    BomNode tree_;
};

} // namespace zumis
