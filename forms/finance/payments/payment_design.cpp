/*
 * Lays out two forms, money collected from customers and money paid to suppliers, on top of one
 * shared design. DocumentPaymentDesign creates the common controls and builds captions from the
 * verb, goods and partner it is given. CollectionDesign or SupplierPaymentDesign then sets the SQL
 * of form.qMain and calls designDocuments, designEditPage and designPaymentSearch with its own
 * columns and texts, so the shared object must be complete before either of them starts. Ticked
 * documents are settled as a batch, a single document through the payment rows of form.qDtl.
 */
#include "forms/finance/payments/payment_design.h"

namespace zumis {

using namespace ui;

namespace {
// Put last in a column's braces, it marks the column as display only.
constexpr auto shown = GridColumn::ReadOnly;
}

// In this body the names goods and partner mean the parameters, whose text has already been moved
// into the members. Code added here that needs them has to write this->goods or this->partner.
DocumentPaymentDesign::DocumentPaymentDesign(EditFormDesign& form, const PaymentMeans& means, QString goods,
                                             QString partner)
    : form(form), means(means), goods(std::move(goods)), partner(std::move(partner)) {
    form.qMain.tag = 1000; // a settled document leaves the list when it is saved
    form.qMain.calculated("amtandtax", FieldType::Number);
    form.qMain.calculated("unPayAmt", FieldType::Number);
    // The test for an empty number keeps payments without a document number from showing when no
    // document is selected. Payments of the same day stay in the order of their key.
    form.qDtl.setSql(
        "select * from jpkshippayd where shipno = :shipno and shipno<>'' order by paydt, pk_shippay");
    form.qDtl.tag = 1;
    // Documents are settled on this form, not created or removed, so both buttons go.
    form.BtnAdd.hide();
    form.BtnDlt.hide();
    // A new row proposes all that is owed, so only the button may start one: never a key too many.
    DBGSel.addsRows = DBGDtl.addsRows = SMGMain.addsRows = false;
}

// Runs while the members are still being initialised, for amountCheque and taxCheque, so it may
// use only members declared before those two.
ChequeBoxes DocumentPaymentDesign::addCheque(const char* bank, const char* number, const char* dueDate,
                                             const char* remark) {
    // Made ahead of the return because the placeholder, which tells the user that an empty due
    // date means cash, needs a statement of its own. The braces below follow the member order of
    // ChequeBoxes.
    Edit& due = form.add<Edit>(dueDate).chars(11);
    due.setPlaceholderText("空白為現金");
    return {form.add<Edit>(bank).chars(16), form.add<Edit>(number).chars(14), due,
            form.add<Edit>(remark).tagged(1000)};
}

// The same columns serve the grid for ticking and the list on the search page, with the caller's
// extra ones at the end. With 客戶, 出貨 and 收 the headings read 客戶編號, 出貨單號 and 應收合計; with 廠商, 進貨 and
// 付 they read 廠商編號, 進貨單號 and 應付合計.
void DocumentPaymentDesign::designDocuments(const std::vector<GridColumn>& more) {
    const auto columns = joined({{"CUSTNO", partner + "編號", 9, shown},
                                 {"CUSTNAMES", partner + "簡稱", 11, shown},
                                 {"ARYM", "帳期", 7, "0"},
                                 {"SHIPDT", goods + "日", 11, shown},
                                 {"SHIPNO", goods + "單號", 12, shown},
                                 {"TTLNTARAMT", "金額", 11, mask::amount, shown},
                                 {"TAXAMT", "稅額", 9, mask::amount},
                                 {"amtandtax", "應" + means.verb + "合計", 11, mask::amount},
                                 {"CUTAMT4", "已" + means.verb + "金額", 11, mask::amount, shown},
                                 {"unPayAmt", "未" + means.verb + "金額", 11, mask::amount},
                                 {"TERMS", "發票方式", 10},
                                 {"INVONO", "發票號碼", 12},
                                 {"PDT1", "發票日期", 11},
                                 {"TEXRATE", "稅率", 5},
                                 {"SMRMK", "備註", 20}},
                                more);
    DBGSel.hinted("應" + means.verb + "帳款").design(columns);
    // Set after design, since the column has to exist before it can be looked up.
    DBGSel.column("TERMS").pickList = QStringList{"批次外加", "批次含稅", "隨貨外加", "隨貨含稅", "空白"};
    // The hint is taken over from DBGSel, which must therefore get its own first.
    SMGMain.hinted(DBGSel.hint).design(columns);
    form.TabNewQy.setContent(Grow{SMGMain});
}

void DocumentPaymentDesign::designEditPage(const QString& batchHelp, const QString& singleHelp,
                                           const Item& extra, const std::vector<GridColumn>& more) {
    // A row has ten cells in pairs of label and box. The first label is blank because the title
    // takes the place of a box: a plain label for the goods, the check box CBAddTaxRec for the
    // tax. That way the two rows line up.
    const auto cheque = [&](const Item& title, const ChequeBoxes& boxes) {
        return Row{"",           title,    "銀行",        boxes.bank, "票號",
                   boxes.number, "到期日", boxes.dueDate, "備註",     boxes.remark};
    };
    PNBatBln.setContent(Column{
        Row{Grow{form.add<Label>({}, batchHelp).note()}, LTtlamt},
        Row{Grow{Fields{cheque(form.add<Label>({}, "貨款"), amountCheque), cheque(CBAddTaxRec, taxCheque)}},
            Column{BtnBatOP, extra}}});

    // paymentColumns also declares discamt on qDtl, so the call does more than list columns. The
    // caller's columns follow the eleven common ones.
    DBGDtl.design(withAuditColumns(joined(paymentColumns(form.qDtl, means), more)));
    TabPayDtl.setContent(Column{Row{form.pndtl, Grow{form.add<Label>({}, singleHelp).note()}}, Grow{DBGDtl}});
    // The grid is given its data set at creation because designDocumentLines declares calculated
    // fields on that set.
    Grid& lines = form.add<Grid>("DBGShipDtl", qShipDtl);
    designDocumentLines(lines);
    TabShipDtl.setContent(lines);
    // The weights 5 and 3 give the documents with the batch boxes the larger upper part, and the
    // payments and lines the lower one.
    form.Ts1.setContent(Grow{SplitDown{Grow{Column{Grow{DBGSel}, PNBatBln}, 5}, Grow{PGDtl, 3}}});
}

void DocumentPaymentDesign::designPaymentSearch(const Item& extra, const std::vector<GridColumn>& more) {
    PnPayments.setContent(
        Row{partner + "編號", Ed1CUNO, extra, "查詢期間", RGDT, dt11, "～", dt12, Stretch{}});
    Grid& grid = form.add<Grid>("DBGPayments", QPKPay).hinted(means.verb + "款明細");
    // Three columns name the document, eleven describe the payment, then come the caller's, then
    // six more of the document. That makes twenty for collections and twenty-one for suppliers,
    // who add the transfer date.
    grid.design(joined(joined({{"CUSTNO", partner + "編號", 9},
                               {"CUSTNAMES", partner + "簡稱", 11},
                               {"SHIPNO", goods + "單號", 12}},
                              joined(paymentColumns(QPKPay, means), more)),
                       {{"ARYM", "帳期", 7, "0"},
                        {"SHIPDT", goods + "日", 11},
                        {"TTLNTARAMT", "金額", 11, mask::amount},
                        {"TAXAMT", "稅額", 9, mask::amount},
                        {"CUTAMT4", "已" + means.verb + "金額", 11, mask::amount},
                        {"INVONO", "發票號碼", 12}}));
    TabSheet1.setContent(Column{PnPayments, Grow{grid}});
}

CollectionDesign::CollectionDesign(EditFormDesign& form, DocumentPaymentDesign& shared, DataSet& sales)
    : form(form) {
    // The shared design leaves the SQL of qMain to this class. ardt and TTLUNPAY are declared
    // before designDocuments names them as columns.
    form.qMain.setSql("finance/payments/shipments.sql");
    form.qMain.calculated("ardt", FieldType::Date);
    form.qMain.calculated("TTLUNPAY", FieldType::Number);
    shared.designDocuments({{"ardt", "結帳日", 11},
                            {"TTLUNPAY", "累計前期未收款", 15, mask::amount},
                            {"TTLCHKAMT", "實收合計", 11, mask::amount, shown},
                            {"TTLDISCOUNTAMT", "折讓合計", 10, mask::amount, shown},
                            {"SALESNAME1", "業務員", 8, shown},
                            {"APACCOUNTNAME", "付款條件", 14, shown}});
    shared.designEditPage(
        "批次沖帳: 1勾選此次收款之出貨單紀錄  2KEY入支票票號到期日或相關收款備註  3按[選定紀錄批次沖帳] ",
        "單張出貨單沖帳: 1用滑鼠點取欲沖帳之出貨單紀錄  2 按[新增明細]  3 於下方收款紀錄輸入支票紀錄及相關之收款備註",
        BtnSelectToCustRp, {{"COLEBANK", "代收銀行", 16}});
    shared.PGDtl.setCornerWidget(&form.add<Label>({}, "客戶編號[紅色] : 一年內累計前期未收款>0"));
    shared.designPaymentSearch(Row{}, {});

    // Collections can be ticked in the search list as well; the supplier form leaves SMGMain
    // without ticks.
    shared.SMGMain.tickable();
    // The shared design creates CBAll with an empty caption because the wording differs between
    // sales and purchases.
    shared.CBAll.setText("含已付訖之銷貨紀錄");
    form.PnQry.setContent(Column{
        Row{"客戶編號", form.QQ1, "區域", CBArea, "業務員", CB0Sales, shared.period.layout(), Stretch{}},
        Row{shared.CBAll, CbApplyRecAll, form.La0, Stretch{}, BtnBatTax, Btn1Tax}});

    PnSales.setContent(Row{"客戶編號", Ed2Cu, "品號", Ed2it, "帳期", SpYm21, "～", SpYm22, Stretch{}});
    Grid& grid = form.add<Grid>("DBGSales", sales).hinted("帳期別出貨統計");
    grid.design({{"ARYM", "帳期", 7, "0"},
                 {"CUSTNO", "客戶編號", 10},
                 {"CUSTNAMES", "客戶簡稱", 14},
                 {"ITEMNO", "品號", 16},
                 {"ITNAME", "品名", 24},
                 {"ITSIZE", "規格", 18},
                 {"TTLQTY", "數量", 12, mask::number},
                 {"TTLAMT", "金額", 13, mask::amount}});
    TabSheet2.setContent(Column{PnSales, Grow{grid}});
}

SupplierPaymentDesign::SupplierPaymentDesign(EditFormDesign& form, DocumentPaymentDesign& shared)
    : form(form) {
    form.qMain.setSql("finance/payments/receipts.sql");
    // These controls were created under the names of the shared design. Only their object names
    // change here, so a lookup by name on this form has to use the new ones, while the members of
    // shared stay as they are.
    shared.PGDtl.setName("pag1");
    shared.TabPayDtl.setName("tab1");
    shared.TabShipDtl.setName("tab2");
    shared.SMGMain.setName("SMDBGrid4");

    // Used in both the payment rows and the payment search, so the transfer date has the same
    // heading, width and format in each.
    const GridColumn transferDate{"RESRVDT", "預約轉帳日", 11, "yyyy/mm/dd"};
    shared.designDocuments({{"whname", "倉庫", 10, shown}});
    shared.designEditPage(
        "批次沖帳: 1勾選此次付款之進貨單紀錄  2KEY入支票票號到期日或相關付款備註  3按[選定紀錄批次沖帳] ",
        "單張進貨單沖帳: 1用滑鼠點取欲沖帳之進貨單紀錄  2 按[新增明細]  3 於下方付款紀錄輸入支票紀錄及相關之付款備註",
        Stretch{}, {transferDate, {"RCVTTL", "支票抬頭", 20}});
    shared.TabPayDtl.setContent(addBankListNote(form));
    shared.designPaymentSearch(Row{"進項發票號碼", Ed1INVO}, {transferDate});

    shared.CBAll.setText("含已付訖的進貨單紀錄");
    form.PnQry.setContent(Column{Row{"廠商編號", form.QQ1, RGType, Stretch{}, form.La0},
                                 Row{shared.period.layout(), shared.CBAll, Stretch{}}});
}

} // namespace zumis
