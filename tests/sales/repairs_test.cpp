/*
 * Takes a repair order through entry, correction, copying, printing and hand-over to a shipment.
 * The start helper fills in a header but leaves out the delivery date, so a caller must enter it
 * before saving succeeds.
 */
#include "tests/driver/trading_test.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

class Repairs : public TradingTest {
protected:
    Repairs() { setDiagnostics(); }

    FormDriver start() {
        return open("報修接單作業")
            .press("BtnAdd")
            .enter({{"CUSTNO", "C1"},
                    {"MTORDDT", "2023/1/5"},
                    {"CUSTPO", "R-7"},
                    {"MTITEMNO", "KIT"},
                    {"MTITSERNO", "SN001"},
                    {"NGRMK", "螺紋滑牙"}});
    }
};

TEST_F(Repairs, AnOrderNeedsItsDeliveryDateAndIsFoundCopiedAndPrinted) {
    // This row has another mttype and must stay out of the form's list, which is compared in full
    // below.
    insert("jmtorderm",
           {{"pk_mtord", -1}, {"mtordno", "X1"}, {"mttype", "OTHER"}, {"mtorddt", QDate(2024, 3, 1)}});
    auto form = start();
    boxes.expect("請輸入 預定交期 之值");
    form.press("BtnSav").enter({{"MTDVDT_P", "2024/3/20"}}).press("BtnSav");
    // A saved order stays open to correction: the second save changes the date without creating
    // another order.
    form.enter({{"MTDVDT_P", "2024/3/22"}}).press("BtnSav").picture("repair");

    boxes.type("報修單號", Boxes::proposal);
    form.press("BtnCopyAdd").press("BtnSav");
    // The numbers carry 2403 although the order is dated January 2023, so they do not follow
    // MTORDDT.
    EXPECT_EQ(form.rows("qMain", "MTORDNO,MTTYPE,MTITSERNO,EX_RATIO"),
              QStringList({"MT24030001|[MTRP]|SN001|1", "MT24030002|[MTRP]|SN001|1"}));

    ReportCatcher reports;
    form.enter({{"CBQRD", "報修單"}}).press("BtnRfh");
    EXPECT_THAT(reports.text(), testing::HasSubstr("螺紋滑牙"));
    reports.savePictures("repair");
}

TEST_F(Repairs, AShipmentStartsWithTheHeaderAndNoLines) {
    start().enter({{"MTDVDT_P", "2024/3/20"}}).press("BtnSav").press("btnSendToShip");
    auto shipment = form("FPkItShip");
    // The item under repair does not become a shipment line, so the nut is added by hand. Customer
    // and reference come from the repair order.
    EXPECT_TRUE(shipment.set("qDtl").isEmpty());
    shipment.addLine({{"ITEMNO", "NUT"}, {"SHIPQTY", 2}}).press("BtnSav");
    EXPECT_EQ(rows("select custno, custpo, curr from jpkshipm"), QStringList("C1|R-7|NTD"));
}

} // namespace
} // namespace zumis::test
