/*
 * Lists the assets with their depreciation over a range of months, narrowed by department, account
 * and number. Opening the query computes the salvage figures for each row and then applies the
 * state filter. The range and the chosen state are also left in the session, as rpdate_date and
 * rpttl1.
 */
#include "finance/assets/asset_register_form.h"

#include "finance/assets/depreciation.h"
#include "foundation/routines.h"
#include "foundation/routines/month_spin.h"

namespace zumis {

TFAcDepValueList::TFAcDepValueList()
    : TFQ0("FAcDepValueList", "財產管理報表"), AssetRegisterDesign(*this, session().TRAutoCommit) {
    QPropList.onCalcFields = [this] { QPropListCalcFields(); };
    // One handler serves both events, so a newly opened list is filtered at once by the state
    // already chosen.
    QPropList.afterOpen = RGState.onChange = [this] { RGStateClick(); };
    CBXDepNo.onSelect = CBxAcc0.onSelect = [this] { btnQyClick(); };
    keepToMonths({DpYm1, DpYm2});
}

void TFAcDepValueList::FormCreate() {
    TFQ0::FormCreate();
    DpYm1.setValue(session().giThisYm);
    DpYm2.setValue(session().giThisYm);
    GPAddComboBox(CBXDepNo, "JACPROPM", "DEPNO");
    GPAddComboBox(CBxAcc0, "JACPROPM", "ACCNO");
}

void TFAcDepValueList::btnQyClick() {
    gpOpenQuery(QPropList, {DpYm1.value(), DpYm2.value(), gfLikeParam(Ed0Prodno.text()),
                            gfLikeParam(CBXDepNo.text()), gfLikeParam(CBxAcc0.text())});
    session().rpdate_date = DpYm1.inputText() + "-" + DpYm2.inputText();
}

// Unlike the asset form's proposal, the salvage value here counts the improvements in.
void TFAcDepValueList::QPropListCalcFields() {
    const Currency cost = QPropList["INITVALUE"].num() + QPropList["ADDVALUE"].num();
    const Currency salvage = salvageValue(cost, QPropList["USEYY"].integer());
    // If a cost of 66000 has a salvage value of 11000, INIT_REVALUE is 55000.
    QPropList["REVALUE"] = salvage;
    QPropList["INIT_REVALUE"] = cost - salvage;
}

void TFAcDepValueList::RGStateClick() {
    session().rpttl1 = RGState.itemText();
    filterAssets(QPropList, RGState.index());
}

} // namespace zumis
