/*
 * Lists cheques by due date and stamps the chosen ones as cashed. Edits made in the grid are
 * committed row by row, whereas the button cashes its whole selection in one unit of work on the
 * same TRChk; cashing_ tells the afterPost handler which of the two is going on. Searching,
 * closing and cashing each post a pending row first.
 */
#include "finance/cash/cheque_cashing_form.h"

#include "finance/cash/cheques.h"
#include "finance/payments/payment_rules.h"
#include "foundation/routines.h"

namespace zumis {
namespace {
constexpr int cashedColor = 15977976;
}

TFSaChkQy::TFSaChkQy() : TFQ0("FSaChkQy", "帳務票據兌現作業"), ChequeCashingDesign(*this, session().gDbMain) {
    qSaChk.declare("SHIPTYPE").onGetText = debtKindText;
    qSaChk.beforeInsert = silentAbort;
    qSaChk.afterEdit = [this] { gpSetAuditFields(qSaChk, false); };
    qSaChk.afterPost = [this] {
        // cashCheque posts row by row, so without this test the first cheque would be committed
        // alone and a failure at a later one could not undo it.
        if (!cashing_)
            TRChk.commit();
    };
    MGRID.onExit = [this] { qSaChk.post(); };
    markCashed(MGRID, cashedColor);
    CBOnlyUnPay.onChange = RG0Type.onChange = [this] { btnQyClick(); };
    BtnChkPay.onClick = [this] { BtnChkPayClick(); };
    offerCustomers({Ed0Cuno});
}

void TFSaChkQy::FormCreate() {
    TFQ0::FormCreate();
    dt01.setDate(today());
    dt02.setDate(today().addMonths(3));
}

void TFSaChkQy::FormClose() {
    qSaChk.post();
    TFQ0::FormClose();
}

void TFSaChkQy::btnQyClick() {
    qSaChk.post();
    selectCheques(qSaChk, {dt01.date(), dt02.date(), Ed0Chkno.text(), CBOnlyUnPay.isChecked()});
    qSaChk.addCondition(" and sm.custno like ? and sm.shiptype like ?",
                        {gfLikeParam(Ed0Cuno.text()), gfRadioText(RG0Type, 2)});
    gpOpenQuery(qSaChk);
}

void TFSaChkQy::BtnChkPayClick() {
    requireRight(ChangeRight);
    qSaChk.post();
    const std::vector<Bookmark> cheques = chosenRows(MGRID);
    if (cheques.empty())
        return;
    const Raised together(cashing_);
    db::UnitOfWork work(TRChk);
    for (const Bookmark cheque : cheques) {
        qSaChk.goToBookmark(cheque);
        cashCheque(qSaChk);
    }
    work.commit();
    gpWarning("勾選之票據紀錄兌現完成");
}

} // namespace zumis
