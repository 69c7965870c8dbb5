/*
 * Arranges the controls, grid columns and queries of three forms that deal with payments and
 * cheques. The cash book and the cheque register both build on a PaymentListDesign, which must
 * exist first: it sets the SQL of the main query and owns the date pickers and the grid that they
 * place on the search page. Cheque cashing stands apart, on a query form with its own transaction
 * and query. The named controls are created by member initialisers in the classes, so a
 * constructor body finds them ready and mainly places them.
 */
#include "forms/finance/cash/cash_design.h"

#include "forms/finance/payments/payment_parts.h"

#include <QTabBar>

namespace zumis {

using namespace ui;

namespace {

// Short name for the flag of columns that are only looked at. It may follow the width directly or
// come after a mask, as in the columns of MGRID.
constexpr auto shown = GridColumn::ReadOnly;
/// Blank for 0, so that the eye finds the side of a row.
const QString side = "#,###.##";

/// These forms do not keep a document's CUTAMT4, so what makes it up is neither typed nor copied here.
void protectSettlement(DataSet& payments) {
    // Set on the data set and not on single columns, so it holds for any grid that shows the set.
    // That is why DBGMain and MGRID can list SHIPNO without `shown`.
    payments.declare("PAYAMT").readOnly = payments.declare("SHIPNO").readOnly = true;
}

// Moves the tab to the last index: with four pages, to index 3. It counts only the pages that
// exist at the time of the call, so call it after the others have been added.
void putLast(Page& page) {
    page.pages().tabBar()->moveTab(page.pages().indexOf(&page), page.pages().count() - 1);
}

} // namespace

// The common base of the cash book and the cheque register. Each of them adds its own captions,
// search boxes and columns to the grid created here, and the register its own order too.
PaymentListDesign::PaymentListDesign(EditFormDesign& form) : form(form) {
    form.qMain.setSql("finance/cash/payments.sql");
    form.qMain.tag = 1000; // a saved row may lie outside the period shown
    protectSettlement(form.qMain);
}

CashBookDesign::CashBookDesign(EditFormDesign& form, PaymentListDesign& list) : form(form) {
    // The balance carried forward: receipts less payments of the days before :pay1dt, that day
    // itself excluded. Earlier receipts of 500 and payments of 200 give 300. Without earlier rows
    // the sum is null, not 0.
    form.qDtl.setSql(
        "select sum(pd.cashin-pd.cashamt) as opening from jpkshippayd pd where pd.paydt < :pay1dt");
    // The query returns one computed sum, which has no row in the table to be written back to.
    form.qDtl.readOnly = true;
    designRows(list);
    designCheques();
    designHelp();
}

// Places the controls of the shared list together with those of the cash book. CASHIN and CASHAMT
// use the mask that blanks zero, so a receipt of 500 shows 500 on the left and nothing on the
// right.
void CashBookDesign::designRows(PaymentListDesign& list) {
    form.TabNewQy.setCaption("收支紀錄");
    form.PnQry.setContent(
        Column{Row{"收支期間", list.Dt01, "～", list.Dt02, "收支備註", form.QQ1, "入帳銀行", CB0ColeBank,
                   "收支類別", Ed0PayType, Stretch{}},
               Row{form.La0, Stretch{}, "對切分錄科目", EdToAccno, CBTtl, BtnCashToLeg, DtLeg}});
    list.DBGMain.hinted("現金流水帳")
        .design({{"PAYDT", "日期", 11},
                 {"PAYTYPE", "收支類別", 11},
                 {"ACCNO", "科目編號", 9},
                 {"CASHIN", "實收現金", 11, side},
                 {"CASHAMT", "實付現金", 11, side},
                 {"PAYRMK", "收支摘要", 30},
                 {"INVONO", "發票號碼", 12},
                 {"TAXAMT", "發票TAX", 8, side},
                 {"SHIPNO", "進銷貨單號", 13},
                 {"SHIPRMK", "進銷日期", 18, shown},
                 {"CHECKRMK", "支票備註", 12},
                 {"CHECKBANK", "入帳銀行帳號(現金)", 18},
                 {"COLEBANK", "入帳銀行", 16}});
    PNBln.setAlignment(Qt::AlignRight);
    form.TabNewQy.setContent(Column{Grow{list.DBGMain}, PNBln});
}

void CashBookDesign::designCheques() {
    // Sorted by due date for cashing. The payment day and then pk_shippay settle the order of
    // cheques that fall due on the same day.
    qSaChk.setOrder("pd.checkdt, pd.paydt, pd.pk_shippay");
    PnCheques.setContent(Row{"票據到期日", Dt11, "～", Dt12, "票號", Ed1Chkno, "入帳銀行", CB1ColeBank,
                             CBOnlyUnPay, Stretch{}, BtnChkPay});
    DBGSel.hinted("票據查詢")
        .design({{"CHECKDT", "到期日", 11},
                 {"CHECKCRLDT", "兌現日", 11},
                 {"CHECKNO", "票號", 12},
                 {"CHECKBANK", "付款行", 14},
                 {"CHECKAMT", "應收支票金額", 13, side},
                 {"CHECK_PAY", "應付支票金額", 13, side},
                 {"PAYAMT", "沖帳金額", 11, side},
                 {"PAYTYPE", "類別說明", 10},
                 {"SHIPRMK", "進銷客戶+日期", 20},
                 {"PAYDT", "付款日", 11},
                 {"CHECKRMK", "票據備註", 14},
                 {"PAYRMK", "付款備註", 28}});
    TabSheet1.setContent(Column{PnCheques, Grow{DBGSel}});
}

void CashBookDesign::designHelp() {
    form.Ts1.setCaption("使用說明");
    // TabSheet1 is already there, since member initialisers run before the constructor body, so
    // the help ends up behind it.
    putLast(form.Ts1);
    // The text states rules of the cash book for its users, such as one side per row and double
    // vouchers on a second transfer. Keep it in step when the captions it quotes or the behaviour
    // change.
    Label& help = form.add<Label>(
        {},
        "1. 出貨單沖帳、進貨單付款及請款、結算所收付的現金會自動列在[收支紀錄]，其他收支請按[新增]輸入。\n"
        "2. 每筆紀錄只能輸入實收現金或實付現金其中之一；沖帳紀錄請回沖帳畫面刪除。\n"
        "3. 支票到期時，在[1票據查詢及兌現]勾選後按兌現，會以到期日產生收支紀錄。\n"
        "4. 拋轉傳票：先查詢期間，輸入對切分錄科目(現金或銀行存款)，再按[拋轉傳票]。\n"
        "    只有填了科目編號的紀錄會轉出；勾選[彙總對切]時，對切科目的收入與支出各只列一筆。\n"
        "5. 同一期間重複拋轉會產生重複的傳票。");
    form.Ts1.setContent(Column{help, Stretch{}});
}

ChequeRegisterDesign::ChequeRegisterDesign(EditFormDesign& form, PaymentListDesign& list) : form(form) {
    form.qMain.setOrder("pd.checkdt, pd.paytype, pd.crdt, pd.pk_shippay");
    form.TabNewQy.setCaption("紀錄查詢");
    // Moving Ts1 to the end brings the search page to the front. The page is then hidden, as the
    // register works in the list alone and puts no content on it.
    putLast(form.Ts1);
    form.Ts1.setShown(false);
    form.PnQry.setContent(
        Column{Row{RG0Dt, list.Dt01, "～", list.Dt02, RGChkArAp, "支票備註", form.QQ1, Stretch{}, form.La0},
               Row{"代收銀行+帳號", CBColeBank, "收支類別", CBPayType, Grow{addBankListNote(form)}}});
    list.DBGMain.hinted("支票清單")
        .design({{"PAYDT", "收(開)票日", 11},
                 {"PAYTYPE", "收支類別", 10},
                 {"CHECKNO", "支票號碼", 12},
                 {"CHECKDT", "支票到期日", 11},
                 {"CHECKAMT", "支票金額", 11, side},
                 {"CHECK_PAY", "應付支票金額", 13, side},
                 {"CHECKRMK", "支票備註", 16},
                 {"CHECKBANK", "發票銀行", 14},
                 {"COLEBANK", "代收銀行+帳號", 18},
                 {"SHIPNO", "進銷貨單號", 13},
                 {"SHIPRMK", "進銷客戶+日期", 20, shown},
                 {"CHECKCRLDT", "兌現日", 11},
                 {"CASHIN", "實收現金", 10, side},
                 {"CASHAMT", "實付現金", 10, side},
                 {"INVONO", "發票號碼", 12},
                 {"TAXAMT", "發票TAX", 8, side}});
    form.TabNewQy.setContent(Grow{list.DBGMain});
}

// TRChk is created in the initialiser list because it needs the connection, which is not kept as a
// member. qSaChk is initialised after it and runs on it.
ChequeCashingDesign::ChequeCashingDesign(QueryFormDesign& form, db::Connection& connection)
    : form(form), TRChk(form.add<Transaction>("TRChk", connection)) {
    // This form has no PaymentListDesign to protect the two fields, so its own query needs the
    // same call.
    protectSettlement(qSaChk);
    form.TabSheet1.setCaption("帳務票據查詢");
    form.Panel3.setContent(
        Column{Row{"客戶(廠商)編號", Ed0Cuno, "票據到期日", dt01, "～", dt02, "票號", Ed0Chkno, Stretch{}},
               Row{"類別", RG0Type, CBOnlyUnPay, Stretch{}, BtnChkPay}});
    // The grid belongs to the query form and is pointed at the cheque query here. New rows are
    // switched off, and the columns that describe the customer or the document are marked `shown`,
    // which leaves the cheque and payment columns for typing.
    form.MGRID.setDataSet(&qSaChk);
    form.MGRID.addsRows = false;
    form.MGRID.tagged(1)
        .hinted("帳務票據")
        .tickable()
        .design({{"SHIPTYPE", "類別", 5, shown},
                 {"CHECKDT", "到期日", 11},
                 {"CHECKCRLDT", "兌現日", 11},
                 {"CHECKNO", "票號", 12},
                 {"CHECKBANK", "付款行", 14},
                 {"PAYAMT", "沖帳金額", 11, side},
                 {"CHECKAMT", "實付金額", 11, side},
                 {"CHECK_PAY", "應付支票金額", 13, side},
                 {"CUSTNO", "客戶(廠商)編號", 14, shown},
                 {"CUSTNAMES", "客戶(廠商)名稱", 14, shown},
                 {"SHIPNO", "銷(進)貨單號", 13},
                 {"SHIPDT", "銷(進)貨日期", 13, shown},
                 {"ARYM", "帳期", 7, "0", shown},
                 {"TTLNTARAMT", "金額合計", 11, mask::amount, shown},
                 {"SHIPTAX", "TAX", 9, mask::amount, shown},
                 {"CHECKRMK", "票據備註", 14},
                 {"PAYDT", "付款日", 11},
                 {"PAYRMK", "付款備註", 24},
                 {"SMRMK", "銷(進)貨備註", 20, shown}});
    form.TabSheet1.setContent(Grow{form.MGRID});
}

} // namespace zumis
