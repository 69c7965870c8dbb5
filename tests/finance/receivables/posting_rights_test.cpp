// Who may post a document to the ledger: whoever may delete it.
#include "tests/finance/receivables/trade_test.h"

namespace zumis::test {
namespace {

class PostingRights : public TradeTest {
protected:
    /// Presses the button when the form offers it, and agrees to post.
    void tryToPost(FormDriver& form, const QString& button) {
        if (!form.offers(button))
            return;
        // The answer is queued before the press, because the question is expected to come up while
        // press() is still running.
        boxes.yes("傳票轉出OK");
        form.press(button);
    }
};

TEST_F(PostingRights, AClerkWhoMayOnlyLookPostsNothing) {
    const QDate today(2024, 3, 15);
    document("OD1", "C1", 1000, 50, today);
    document("PI1", "S1", 500, 25, today);
    document("SU1", "S1", 300, 15, today);
    execute("update jpkshipm set terms = '隨貨外加' where shipno = 'OD1'");
    open("選取出貨單請款作業").showPage("TabSheet1").press("btnQy");
    form("FArShipApp").tick("DBGSel", {{"SHIPNO", "OD1"}}).press("BtnSelToCuAr").press("BtnSav");
    open("選取進貨單付款作業").showPage("TabSheet1").press("btnQy");
    form("FApPchInAmtSum").tick("DBGSel", {{"SHIPNO", "PI1"}}).press("BtnSel2ApRec").press("BtnSav");
    // Counted after the goods have been billed and before any attempt to post. Rows that already
    // exist by then are no fault, so the last check compares with this number and not with zero.
    const Value detailCodes = scalar("select count(*) from jacaccd");

    const struct {
        QString caption, numberBox, number, button;
    } forms[] = {{"銷貨出貨單作業", "Ed0Shipno", "OD1", "BtnSendToLeg"},
                 {"採購進貨單作業", "EdSno", "PI1", "BtnSendToLeg"},
                 {"生產委外進貨作業", "EdSno", "SU1", "BtnSendToLeg"},
                 {"選取出貨單請款作業", {}, "C1", "btnSendtoLeg"},
                 {"選取進貨單付款作業", {}, "S1", "btnLeg"}};
    // The login changes only here, because the billing steps above still have to tick rows and
    // press the save buttons.
    loginLookingOnly(forms);
    for (const auto& entry : forms) {
        SCOPED_TRACE(entry.caption.toStdString());
        auto form = open(entry.caption);
        // An empty numberBox marks the two billing forms. There number holds a partner code, and
        // the row is ticked by CUSTNO instead of a document being looked up.
        if (entry.numberBox.isEmpty())
            form.tick("DBGSelA", {{"CUSTNO", entry.number}});
        else
            form.submit(entry.numberBox, entry.number);
        EXPECT_FALSE(form.offers("BtnDlt"));
        EXPECT_FALSE(form.offers(entry.button));
        // Does nothing while the expectation above holds. EXPECT_FALSE does not end the test, so a
        // button that is offered after all gets pressed here, and the row counts at the end show
        // whether something was posted.
        tryToPost(form, entry.button);
        // The invoice hand-over follows the voucher button.
        EXPECT_TRUE(entry.number != "OD1" || !form.offers("BtnSendToInvoice"));
        form.close();
    }
    EXPECT_EQ(scalar("select count(*) from jaclegm"), 0);
    EXPECT_EQ(scalar("select count(*) from jaclegd"), 0);
    EXPECT_EQ(scalar("select count(*) from jacaccd"), detailCodes);
}

} // namespace
} // namespace zumis::test
