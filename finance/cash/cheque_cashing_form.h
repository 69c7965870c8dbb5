// 帳務票據兌現作業: marks the cheques of goods documents as cashed. It writes no cash row and no voucher.
#pragma once

#include "forms/finance/cash/cash_design.h"
#include "foundation/forms/query_form.h"

namespace zumis {

class TFSaChkQy : public TFQ0, public ChequeCashingDesign {
public:
    TFSaChkQy();
    void FormCreate() override;
    void FormClose() override;
    void btnQyClick() override;

private:
    void BtnChkPayClick();

    /// While it is set, posted rows wait for one commit; otherwise each is committed by itself.
    bool cashing_ = false;
};

} // namespace zumis
