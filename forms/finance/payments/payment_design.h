// The layouts of the collection and payment forms, and what the two have in common.
#pragma once

#include "forms/finance/payments/payment_parts.h"

namespace zumis {

/// The boxes that describe one cheque of a batch; without a due date it is cash.
struct ChequeBoxes {
    // Being references, the boxes are bound once and cannot be pointed at other controls later.
    Edit &bank, &number, &dueDate, &remark;
};

// The controls and layout steps that collecting and paying have in common. form, means, goods and
// partner stand first because the initialisers after them build queries and captions from them,
// and members are initialised in the order of declaration, whatever order the constructor's list
// has.
class DocumentPaymentDesign {
    EditFormDesign& form;

public:
    /// `goods` is 出貨 or 進貨, `partner` 客戶 or 廠商.
    DocumentPaymentDesign(EditFormDesign& form, const PaymentMeans& means, QString goods, QString partner);

    // Held by reference, so the object passed in has to live as long as the design. moneyReceived
    // and moneyPaid do, being global constants.
    const PaymentMeans& means;
    const QString goods, partner;

    Query& qShipDtl = form.add<Query>("qShipDtl", form.TR1, "finance/payments/document_lines.sql");
    Query& QPKPay = form.add<Query>("QPKPay", form.TR1, "finance/payments/payment_search.sql");

    // Its ticks pick the documents that BtnBatOP settles together.
    Grid& DBGSel = form.add<Grid>("DBGSel", form.qMain).tagged(1001).tickable();
    Label& LTtlamt = form.add<Label>("LTtlamt");
    Pages& PGDtl = form.add<Pages>("PGDtl");
    // With 收 the caption becomes 收款紀錄, with 付 it becomes 付款紀錄.
    Page& TabPayDtl = PGDtl.addPage("TabPayDtl", means.verb + "款紀錄");
    Page& TabShipDtl = PGDtl.addPage("TabShipDtl", goods + "明細");
    Grid& DBGDtl = form.addEditableGrid("DBGDtl", form.qDtl);

    Panel& PNBatBln = form.add<Panel>("PNBatBln").banded();
    ChequeBoxes amountCheque = addCheque("Ed0BANK", "Ed0Chkno", "Ed0ChkDt", "Ed0Rmk");
    // Asks for the tax to be settled with a cheque of its own, described by taxCheque, apart from
    // the one for the goods.
    CheckBox& CBAddTaxRec = form.add<CheckBox>("CBAddTaxRec", "稅額部份另沖票據");
    ChequeBoxes taxCheque = addCheque("Ed1Bank", "ED1Chkno", "Ed1ChkDt", "Ed1Rmk");
    Button& BtnBatOP = form.add<Button>("BtnBatOP", "選定紀錄批次沖帳", "ok");

    // The month range has to be the first choice, because byMonth tests for index 0. The braces
    // follow the member order of PeriodChoice, months before days.
    PeriodChoice period{form.add<RadioGroup>("RGRange", "", QStringList{"帳期", goods + "日期"}),
                        form.add<Spin>("spmn1"), form.add<Spin>("Spmn2"), form.add<DatePicker>("Dt01"),
                        form.add<DatePicker>("Dt02")};
    CheckBox& CBAll = form.add<CheckBox>("CBAll", "");
    /// The search page's list of the documents.
    Grid& SMGMain = form.add<Grid>("SMGMain", form.qMain);

    Page& TabSheet1 = form.PgCtl.addPage("TabSheet1", "1" + means.verb + "款明細查詢", 1);
    Panel& PnPayments = form.add<Panel>("PnPayments").banded();
    Edit& Ed1CUNO = form.add<Edit>("Ed1CUNO").chars(14);
    // Chooses which date the range dt11 to dt12 applies to, that of the payment or the due date of
    // the cheque.
    RadioGroup& RGDT = form.add<RadioGroup>("RGDT", "", QStringList{means.verb + "款日期", "支票到期日"});
    DatePicker& dt11 = form.add<DatePicker>("dt11");
    DatePicker& dt12 = form.add<DatePicker>("dt12");

    void designDocuments(const std::vector<GridColumn>& more);
    /// `extra` stands below the batch button.
    void designEditPage(const QString& batchHelp, const QString& singleHelp, const ui::Item& extra,
                        const std::vector<GridColumn>& more);
    void designPaymentSearch(const ui::Item& extra, const std::vector<GridColumn>& more);

private:
    ChequeBoxes addCheque(const char* bank, const char* number, const char* dueDate, const char* remark);
};

// Adds what only collections need: area and salesman filters, tax buttons, envelope printing and
// the sales summary. Its constructor fills in the controls of the shared design but keeps no
// reference to it.
class CollectionDesign {
    EditFormDesign& form;

public:
    /// `sales` is the summary by accounting month.
    CollectionDesign(EditFormDesign& form, DocumentPaymentDesign& shared, DataSet& sales);

    /// The ticked documents, while they are printed.
    MemTable& MtMain = form.add<MemTable>("MtMain");
    Button& BtnSelectToCustRp = form.add<Button>("BtnSelectToCustRp", "勾選轉信封列印紀錄", "send");

    Combo& CBArea = form.add<Combo>("CBArea").chars(10);
    Combo& CB0Sales = form.add<Combo>("CB0Sales").chars(10);
    CheckBox& CbApplyRecAll = form.add<CheckBox>("CbApplyRecAll", "含轉到[選取出貨單請款]之銷貨紀錄");
    // The two buttons differ in the base of the tax: the whole batch here, the single document
    // with Btn1Tax.
    Button& BtnBatTax = form.add<Button>("BtnBatTax", "稅額以整批出貨金額計算", "sum");
    Button& Btn1Tax = form.add<Button>("Btn1Tax", "稅額以個別出貨單計算", "sum");

    Page& TabSheet2 = form.PgCtl.addPage("TabSheet2", "2帳期別出貨統計", 2);
    Panel& PnSales = form.add<Panel>("PnSales").banded();
    Edit& Ed2Cu = form.add<Edit>("Ed2Cu").chars(14);
    Edit& Ed2it = form.add<Edit>("Ed2it").chars(18);
    Spin& SpYm21 = form.add<Spin>("SpYm21").chars(6);
    Spin& SpYm22 = form.add<Spin>("SpYm22").chars(6);
};

// The supplier side of the shared design. It adds a choice between purchased and subcontracted
// goods and a search by invoice number, and like CollectionDesign it keeps only the form.
class SupplierPaymentDesign {
    EditFormDesign& form;

public:
    SupplierPaymentDesign(EditFormDesign& form, DocumentPaymentDesign& shared);

    RadioGroup& RGType = form.add<RadioGroup>("RGType", "", QStringList{"採購進貨", "委外進貨"});
    Edit& Ed1INVO = form.add<Edit>("Ed1INVO").chars(14);
};

} // namespace zumis
