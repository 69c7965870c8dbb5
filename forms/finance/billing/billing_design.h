// The layouts of customer billing and supplier settlement, and what the two have in common.
#pragma once

#include "forms/finance/payments/payment_parts.h"

namespace zumis {

/// A bundle is a billing or a settlement: goods documents of one partner that are paid as a whole.
class BundleDesign {
    // Has to stay the first member. Members are initialised in the order they are declared, and
    // the initialisers below already call form.add() and read form.qMain.
    EditFormDesign& form;

public:
    // The nouns from which the captions are composed. With act 請款 and goods 出貨, page 9 is titled
    // 9待請款出貨單 and its buttons send to 請款紀錄; with 結算 and 進貨 the same code gives the settlement
    // captions.
    struct Words {
        /// 請款 or 結算, 出貨 or 進貨, 客戶 or 廠商.
        QString act, goods, partner;
        QString newBundle;
    };

    BundleDesign(EditFormDesign& form, const PaymentMeans& means, Words words);

    // Kept as a reference, so the caller's object must outlive this design, while words is a copy.
    // Both stand above the pages because the captions of TabPayDtl and TabLinks read them during
    // initialisation.
    const PaymentMeans& means;
    const Words words;

    Query& qPayDtl = form.addDetail("qPayDtl", {});
    Query& qSdDtl = form.add<Query>("qSdDtl", form.TR1, "finance/payments/document_lines.sql");

    Edit& DBEdit9 = form.add<Edit>("DBEdit9").bind(form.qMain, "ARRMK1");
    Button& BtnSumSales = form.add<Button>("BtnSumSales", "", "sum");
    Pages& PGDtl = form.add<Pages>("PGDtl");
    Page& TabLinks = PGDtl.addPage("TabLinks", words.goods + "單紀錄");
    Page& TabPayDtl = PGDtl.addPage("TabPayDtl", means.verb + "款紀錄");
    Grid& DBGLinks = form.addEditableGrid("DBGLinks", form.qDtl);
    Grid& DBGDtl = form.add<Grid>("DBGDtl", qPayDtl).tagged(1001);

    DatePicker& Dt01 = form.add<DatePicker>("Dt01");
    DatePicker& DT02 = form.add<DatePicker>("DT02");
    DatePicker& dtleg = form.add<DatePicker>("dtleg");
    // Shares form.qMain with the form, so a tick here marks a record of the main query, whereas
    // DBGSel further down ticks rows of waiting.
    Grid& DBGSelA = form.add<Grid>("DBGSelA", form.qMain).tickable();

    // The documents that wait for a bundle.
    Query& waiting = form.add<Query>("QunArShip", form.TR1, "finance/billing/waiting_documents.sql");
    Page& TabSheet1 = form.PgCtl.addPage("TabSheet1", "9待" + words.act + words.goods + "單", 9);
    Panel& PnWaiting = form.add<Panel>("PnWaiting").banded();
    Edit& Ed9Cu = form.add<Edit>("Ed9Cu").chars(14);
    // Elements in braces are evaluated from left to right, so the controls are created in the
    // order written. Only the second choice depends on words: 出貨日 for billing, 進貨日 for settlement.
    PeriodChoice period{form.add<RadioGroup>("RGYmOrDt", "", QStringList{"帳期", words.goods + "日"}),
                        form.add<Spin>("spmn1"), form.add<Spin>("SPMn2"), form.add<DatePicker>("Dt91"),
                        form.add<DatePicker>("Dt92")};
    // The first choice is a complete caption from the caller; the second is composed here, as
    // 加入目前請款單 for billing.
    RadioGroup& RGAction =
        form.add<RadioGroup>("RGAction", "", QStringList{words.newBundle, "加入目前" + words.act + "單"});
    Button& BtnSelToCuAr = form.add<Button>("BtnSelToCuAr", "勾選轉至" + words.act + "紀錄", "send");
    Button& BtnAllToCuAr = form.add<Button>("BtnAllToCuAr", "整批轉至" + words.act + "紀錄", "send");
    Grid& DBGSel = form.add<Grid>("DBGSel", waiting).tickable();
    Label& LTtlamt = form.add<Label>("LTtlamt");

    /// The three additions beside the three deductions.
    ui::Item adjustments() const;
    /// `linkedNumber` is the expression that gives a link's document number.
    void designDetails(const QString& linkedNumber);
    /// `filter` stands among the search boxes.
    void designList(const ui::Item& filter, Button& post, const std::vector<GridColumn>& figures);
    void designWaiting(const ui::Item& filter);
};

class BillingDesign {
    EditFormDesign& form;

public:
    // Takes a finished BundleDesign, so the shared pages already exist when the initialisers below
    // add page 11. The reference is not kept as a member; designHeader() gets it as an argument.
    BillingDesign(EditFormDesign& form, BundleDesign& shared);

    Button& BtnSetTaxAmt = form.add<Button>("BtnSetTaxAmt", "發票金額*稅率= 稅額");
    Button& btnSendtoLeg = form.add<Button>("btnSendtoLeg", "勾選紀錄轉出傳票", "send");
    Edit& Ed9CuName = form.add<Edit>("Ed9CuName").chars(14);

    Query& qPkSalesFee = form.add<Query>("qPkSalesFee", form.TR1, "finance/billing/commission.sql");
    Page& TabSalesFee = form.PgCtl.addPage("TabSalesFee", "11業務抽傭統計", 11);
    Panel& PnSalesFee = form.add<Panel>("PnSalesFee").banded();
    Edit& Ed11Custno = form.add<Edit>("Ed11Custno").chars(14);
    Combo& Cb11Sales = form.add<Combo>("Cb11Sales").chars(10);
    // The second choice is a fixed 出貨日, unlike BundleDesign::period, because this class serves
    // billing alone and has no words to follow.
    PeriodChoice feePeriod{form.add<RadioGroup>("RG11YmOrDt", "", QStringList{"帳期", "出貨日"}),
                           form.add<Spin>("SPMn111"), form.add<Spin>("SPMn112"),
                           form.add<DatePicker>("Dt111"), form.add<DatePicker>("Dt112")};

private:
    void designHeader(BundleDesign& shared);
    void designCommission();
};

class SettlementDesign {
    EditFormDesign& form;

public:
    // As with billing, the shared design has to be built first and is handed on to designHeader()
    // rather than stored.
    SettlementDesign(EditFormDesign& form, BundleDesign& shared);

    RadioGroup& RG0FN = form.add<RadioGroup>("RG0FN", "", QStringList{"全部", "未結案", "已結案"});
    Button& btnLeg = form.add<Button>("btnLeg", "轉出傳票 日期:", "send");

private:
    void designHeader(BundleDesign& shared);
};

} // namespace zumis
