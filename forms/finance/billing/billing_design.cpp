/*
 * Lays out the two forms that bundle goods documents into one account: billings to customers and
 * settlements with suppliers. BundleDesign holds what they have in common; BillingDesign and
 * SettlementDesign set their own SQL and hand it their extra fields, filters and columns. A
 * BundleDesign has to be complete, on the same form, before either is built on it. The header is
 * designed before the details, because both go on Ts1 and the later one lands below.
 */
#include "forms/finance/billing/billing_design.h"

namespace zumis {

using namespace ui;

// In the body, words means the parameter, which has been moved from, so its texts are to be read
// only in the methods below.
BundleDesign::BundleDesign(EditFormDesign& form, const PaymentMeans& means, Words words)
    : form(form), means(means), words(std::move(words)) {
    // 1000 is 0 plus 1000: field 0 alone is the key, and no box appears when a saved record is not
    // found.
    form.qMain.tag = 1000;
    form.qDtl.tag = 1;
    form.qMain.calculated("SUMTTL", FieldType::Number, "應" + means.verb + "總計", mask::amount);
    // A key, not an amount, so no thousands are grouped: 12345 stays 12345.
    form.qMain.declare("AR_PK", {}, "0");
    for (const char* amount : {"SALESAMT", "ARAMT", "TAX", "INVOAMT", "TTLPAY", "TTLDISCOUNT"})
        form.qMain.declare(amount, {}, mask::amount);
    // A new payment proposes all that is owed, so only the button may start one.
    DBGLinks.addsRows = DBGDtl.addsRows = false;
}

Item BundleDesign::adjustments() const {
    const Bound main(form, form.qMain);
    // The return type is written out because a deduced one would make the lambda return a copy
    // instead of the box on the form.
    const auto amount = [&](const QString& field) -> Edit& {
        form.qMain.declare(field, {}, mask::amount);
        return main.edit(field).chars(13);
    };
    // The number picks the fields: 2 gives P2NAME and P2AMT for the addition, C2NAME and C2AMT for
    // the deduction.
    const auto line = [&](const QString& n) {
        return Row{"加項說明" + n, main.edit("P" + n + "NAME"), "加項金額" + n, amount("P" + n + "AMT"),
                   "減項說明" + n, main.edit("C" + n + "NAME"), "減項金額" + n, amount("C" + n + "AMT")};
    };
    return Column{line("1"), line("2"), line("3")};
}

void BundleDesign::designDetails(const QString& linkedNumber) {
    // linkedNumber is an SQL expression, not a value: arg() puts it into the statement in place of
    // the marker, so it has to be valid SQL there.
    form.qDtl.setSql(sqlFile("finance/billing/links.sql").arg(linkedNumber));
    DBGLinks.design({{"SHIPDT", words.goods + "日", 11},
                     {"SHIPNO", words.goods + "單號", 12},
                     {"TTLNTARAMT", "金額", 11, mask::amount},
                     {"TAXAMT", "稅額", 9, mask::amount},
                     {"INVONO", "發票號碼", 12},
                     {"SMRMK", "備註", 16},
                     {"HBNO", "手開傳票號碼", 13}});
    // Has to follow design(), which sets the columns. The figures belong to the goods documents
    // and are not to be typed over in this grid.
    for (GridColumn& column : DBGLinks.columns())
        column.readOnly = true;
    Grid& lines = form.add<Grid>("DBGSdDtl", qSdDtl);
    designDocumentLines(lines);
    TabLinks.setContent(Split{Grow{DBGLinks}, Grow{lines}});

    DBGDtl.design(withAuditColumns(paymentColumns(qPayDtl, means)));
    TabPayDtl.setContent(DBGDtl);
    // pndtl stands outside PGDtl, so its buttons stay in view whichever page of details is open.
    form.Ts1.setContent(Column{Row{form.pndtl, Stretch{}}, Grow{PGDtl}});
}

// The figures go between the columns that identify the bundle and its partner and those for
// discount, invoice and remark, so a form chooses only the middle of the grid. An empty Row as
// filter means no further condition.
void BundleDesign::designList(const Item& filter, Button& post, const std::vector<GridColumn>& figures) {
    form.PnQry.setContent(Column{Row{words.partner + "編號", form.QQ1, words.act + "日", Dt01, "～", DT02,
                                     filter, Stretch{}, post, dtleg},
                                 form.La0});
    DBGSelA.hinted(words.act + "單")
        .design(joined(joined({{"AR_PK", words.act + "單號", 9},
                               {"MADT", words.act + "日", 11},
                               {"CUSTNO", words.partner + "編號", 9},
                               {"CUSTNAMES", words.partner + "簡稱", 12}},
                              figures),
                       {{"TTLDISCOUNT", "折讓金額", 9}, {"INVONO", "發票號碼", 12}, {"ARRMK1", "備註", 24}}));
    form.TabNewQy.setContent(Grow{DBGSelA});
}

void BundleDesign::designWaiting(const Item& filter) {
    PnWaiting.setContent(Column{Row{words.partner + "編號", Ed9Cu, filter, period.layout(), Stretch{}},
                                Row{RGAction, BtnSelToCuAr, BtnAllToCuAr, Stretch{}, LTtlamt}});
    DBGSel.hinted("待" + words.act + words.goods + "單")
        .design({{"CUSTNO", words.partner + "編號", 10},
                 {"CUSTNAMES", words.partner + "簡稱", 14},
                 {"ARYM", "帳期", 7, "0"},
                 {"SHIPDT", words.goods + "日", 11},
                 {"SHIPNO", words.goods + "單號", 12},
                 {"TTLNTARAMT", "金額", 12, mask::amount},
                 {"TAXAMT", "稅額", 10, mask::amount},
                 {"TERMS", "發票方式", 10},
                 {"INVONO", "發票號碼", 12},
                 {"SMRMK", "備註", 30}});
    TabSheet1.setContent(Column{PnWaiting, Grow{DBGSel}});
}

BillingDesign::BillingDesign(EditFormDesign& form, BundleDesign& shared) : form(form) {
    form.qMain.setSql("finance/billing/billings.sql");
    form.qMain.calculated("PriorUnPayAmt", FieldType::Number, "前期未收款", mask::amount);
    form.qMain.calculated("AppDate_Date", FieldType::Text, "結帳期間");
    form.qMain.declare("SELARAMT", {}, mask::amount);
    form.qMain.declare("TTLSELPAY", {}, mask::amount);
    // A bundle without a number finds no payments: shipno<>'' keeps out rows that would match an
    // empty parameter. The key after the date gives payments of one day a fixed order.
    shared.qPayDtl.setSql("select * from jpkshippayd where shipno = :shipno and shipno<>''"
                          " and paytype = :paytype order by paydt, pk_shippay");
    designHeader(shared);
    // The prefix [SHIPM] has 7 characters, so the number begins at the 8th: [SHIPM]A123 gives
    // A123. Any other remark gives null, which equals no document number.
    shared.designDetails("iif(rd.ariormk starting with '[SHIPM]', substring(rd.ariormk from 8), null)");
    shared.designList(Row{}, btnSendtoLeg,
                      {{"ARRMK", "請款期間", 15},
                       {"SALESAMT", "銷售金額", 11},
                       {"ARAMT", "應收合計", 11},
                       {"TAX", "稅額", 9},
                       {"TTLPAY", "已收金額", 11},
                       {"SUMTTL", "本期應收餘額", 13},
                       {"LEGDT", "傳票日", 11},
                       {"PriorUnPayAmt", "前期未收款", 11}});
    shared.designWaiting(Row{"客戶名稱", Ed9CuName});
    designCommission();
}

void BillingDesign::designHeader(BundleDesign& shared) {
    const Bound main(form, form.qMain);
    // The button stands where the label of SALESAMT would be, so its caption names the amount and
    // tells where the sum comes from.
    shared.BtnSumSales.setCaption("銷貨金額(下方出貨單金額合計)");
    form.qMain.declare("SALESAMT", "銷售金額");
    form.qMain.declare("ARAMT", "應收合計");
    form.qMain.declare("TAX", "稅額");
    // What can be entered is an edit or a date, and the rest is text. The label of ARAMT gives its
    // rule: sales of 1,000 with 50 added and 20 deducted make 1,030.
    form.Ts1.setContent(
        Column{Row{"請款單號", main.text("AR_PK").chars(9), "客戶編號", main.edit("CUSTNO").chars(11),
                   main.text("CUSTNAMES"), "請款日", main.date("MADT"), "請款期間",
                   main.edit("ARRMK").chars(24), shared.BtnSumSales, main.edit("SALESAMT").chars(13)},
               shared.adjustments(),
               Row{"發票號碼", main.edit("INVONO").chars(13), "發票抬頭", main.edit("INVONAME"), "發票統編",
                   main.edit("INVOID").chars(10), "發票金額", main.edit("INVOAMT").chars(13), BtnSetTaxAmt,
                   main.edit("TAX").chars(13)},
               Row{"備註", shared.DBEdit9, "應收合計(銷貨金額+加項-減項)", main.text("ARAMT").chars(13)},
               Row{"傳票日", main.text("LEGDT").chars(11), "累計應收金額", main.text("SELARAMT").chars(13),
                   "累計已收", main.text("TTLSELPAY").chars(13), Stretch{}, "已收金額",
                   main.text("TTLPAY").chars(13), "本期應收餘額", main.text("SUMTTL").chars(13)}});
}

void BillingDesign::designCommission() {
    qPkSalesFee.calculated("salesearn", FieldType::Number);
    // feePeriod is separate from the period of the waiting page, so each keeps its own dates.
    PnSalesFee.setContent(Row{"客戶編號", Ed11Custno, "業務員", Cb11Sales, feePeriod.layout(), Stretch{}});
    Grid& grid = form.add<Grid>("DBGSalesFee", qPkSalesFee).hinted("業務抽傭統計");
    grid.design({{"SALESNAME1", "業務員", 12},
                 {"CUSTNO", "客戶編號", 10},
                 {"CUSTNAMES", "客戶簡稱", 16},
                 {"CUSTAMT", "客戶銷售額", 14, mask::amount},
                 {"SALEAMT", "對業務報價", 14, mask::amount},
                 {"salesearn", "專案損益", 14, mask::amount}});
    TabSalesFee.setContent(Column{PnSalesFee, Grow{grid}});
}

SettlementDesign::SettlementDesign(EditFormDesign& form, BundleDesign& shared) : form(form) {
    form.qMain.setSql("finance/billing/settlements.sql");
    form.qMain.calculated("legApDate", FieldType::Date);
    // Takes payments of any kind, as there is no condition on paytype, so shipno is the only
    // parameter to set before it opens.
    shared.qPayDtl.setSql(
        "select * from jpkshippayd where shipno = :shipno and shipno<>'' order by paydt, pk_shippay");
    form.BtnAdd.hide();
    // In this form the three go by other names than in the billing form, so a look-up by name has
    // to tell the two apart.
    shared.waiting.setName("QunApPchin");
    shared.BtnSelToCuAr.setName("BtnSel2ApRec");
    shared.BtnAllToCuAr.setName("BtnAll2ApRec");

    designHeader(shared);
    // The linked number has a column of its own here, so no prefix has to be cut off.
    shared.designDetails("rd.fk_str");
    shared.designList(RG0FN, btnLeg,
                      {{"ARRMK", "結帳單期間", 15},
                       {"SALESAMT", "進貨金額", 11},
                       {"ARAMT", "應付合計", 11},
                       {"TAX", "TAX額", 9},
                       {"TTLPAY", "已沖帳金額", 11},
                       {"SUMTTL", "應付總計", 11},
                       {"INVODT", "轉傳票日", 11},
                       {"legApDate", "傳票-應付日期", 14}});
    shared.designWaiting(Row{});
}

void SettlementDesign::designHeader(BundleDesign& shared) {
    const Bound main(form, form.qMain);
    shared.BtnSumSales.setCaption("進貨金額");
    form.qMain.declare("ARRMK1", "備註");
    // The label of DBEdit9 tells the user that a double click closes the settlement, so the label
    // and that action have to change together.
    form.Ts1.setContent(
        Column{Row{"結算單號", main.text("AR_PK").chars(9), "廠商編號", main.edit("CUSTNO").chars(11),
                   main.text("CUSTNAMES"), "結算日", main.date("MADT"), "結帳單期間",
                   main.edit("ARRMK").chars(24), shared.BtnSumSales, main.edit("SALESAMT").chars(13)},
               shared.adjustments(),
               Row{"發票號碼", main.edit("INVONO").chars(13), "備註 雙擊:結案", shared.DBEdit9, "應付合計",
                   main.text("ARAMT").chars(13), "TAX額", main.edit("TAX").chars(13)},
               Row{"入貨(成本)科目編號", main.text("APACCNO").chars(9), "月數", main.text("APMONTH").chars(3),
                   "日", main.text("APDATE").chars(3), "傳票-應付日期", main.text("legApDate").chars(11),
                   "轉傳票日", main.text("INVODT").chars(11), Stretch{}, "已沖帳金額",
                   main.text("TTLPAY").chars(13), "應付總計", main.text("SUMTTL").chars(13)}});
}

} // namespace zumis
