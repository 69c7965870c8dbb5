// The layouts of the customer and supplier forms, and what the two have in common.
#pragma once

#include "forms/base/edit_form_design.h"

namespace zumis {

// Creates the controls that the customer and supplier forms both use and offers them as public
// references. The form object makes the controls, and this class keeps references to them, so it
// must not be used after the form is gone. CustomerDesign and SupplierDesign take a PartnerDesign
// in their constructors, place its controls in their own layouts and add what is theirs. Members
// are initialised in the order they are declared, so the form reference has to stay first in each
// class.
class PartnerDesign {
    EditFormDesign& form;

public:
    /// `labels` is the shared label list.
    PartnerDesign(EditFormDesign& form, DataSet& labels);

    Button& BtnCopyAdd = form.add<Button>("BtnCopyAdd", "複製新增", "copy");
    Pages& PGDtl = form.add<Pages>("PGDtl");
    Grid& DBGLog = form.addEditableGrid("DBGLog", form.qDtl);

    Edit& EDnm = form.add<Edit>("EDnm").chars(14);
    CheckBox& cbPay = form.add<CheckBox>("cbPay", "帳期切換日>=0", true);
    // DBGList and DBGSel below both show qMain, so one search fills the list on the search page
    // and the picker for labels.
    Grid& DBGList = form.add<Grid>("DBGList", form.qMain);

    Grid& DBGSel = form.add<Grid>("DBGSel", form.qMain);
    Button& BtnAppendAllToMtBar = form.add<Button>("BtnAppendAllToMtBar", ">>");
    Button& BtnClearMtBar = form.add<Button>("BtnClearMtBar", "<<");
    // Has no initialiser here because it needs the constructor's labels argument; the constructor
    // must set it.
    Grid& DBGLabels;

    /// The search result beside the label list, with the buttons between them.
    ui::Item labelPicker() const;
    /// Gives the two lists of partners their columns; `kind` is 客戶 or 廠商.
    void designLists(const QString& kind);
};

// Holds the controls that belong to customers alone. The initialisers create them and the three
// private steps, run from the constructor, put them in place.
class CustomerDesign {
    EditFormDesign& form;

public:
    /// `calls` holds the result of the contact-log search.
    CustomerDesign(EditFormDesign& form, PartnerDesign& partner, DataSet& calls);

    // Addresses are rows of the contact-log table marked by this one reserved date. A new address
    // must carry exactly this teldt, or it will not show here and may turn up in the log.
    Query& QAddDtl = form.addDetail("QAddDtl", "select * from jsacustdtel where custno = :custno"
                                               " and teldt = '8888-08-09' order by custcontact");
    // Settings are rows of the same table, selected by the mark in tp_cud with no test on the
    // date.
    Query& QSetUpDtl =
        form.addDetail("QSetUpDtl", "select * from jsacustdtel where custno = :custno"
                                    " and tp_cud = '[CUSETUP]' order by teldt desc, pk_custd desc");
    MemTable& MtCsv = form.add<MemTable>("MtCsv");

    Combo& CBSales = form.add<Combo>("CBSales").bind(form.qMain, "SALESNAME1");
    Combo& DBCxArea = form.add<Combo>("DBCxArea").bind(form.qMain, "CUAREA");
    Combo& DBCxNation = form.add<Combo>("DBCxNation").bind(form.qMain, "CUNATION");
    Combo& DBCCurr = form.add<Combo>("DBCCurr").bind(form.qMain, "CUSTCURR");
    RadioGroup& DBRGCuPriceType;
    RadioGroup& RgEinvoType =
        form.add<RadioGroup>("RgEinvoType", "", QStringList{"[EXG]交換", "[REC]存證"}, -1);
    Combo& CbTaxChoose = form.add<Combo>("CbTaxChoose").chars(24);
    Button& BtnAddEinvoSetup = form.add<Button>("BtnAddEinvoSetup", "電子發票開立設定");

    // These search boxes are bound to no field, unlike the combos above. CBNA and DBCxNation are
    // both labelled 國別, but the first is a search condition and the second edits the record.
    Edit& EdGsm = form.add<Edit>("EdGsm").chars(14);
    Edit& Edtel = form.add<Edit>("Edtel").chars(14);
    Edit& Edfax = form.add<Edit>("Edfax").chars(14);
    Edit& Edcont = form.add<Edit>("Edcont").chars(14);
    Combo& CBNA = form.add<Combo>("CBNA").chars(11);
    Combo& CB0Sales = form.add<Combo>("CB0Sales").chars(11);
    RadioGroup& RGOD = form.add<RadioGroup>("RGOD", "", QStringList{"全部", "出貨過", "最近"});
    Spin& SpNoShipMn = form.add<Spin>("SpNoShipMn", 6, 1, 999);

    Page& TabCuPrint = form.PgCtl.addPage("TabCuPrint", "1挑選紀錄列印", 1);
    Edit& Ed1Cuname = form.add<Edit>("Ed1Cuname").tagged(1000);
    Edit& Ed1ADD = form.add<Edit>("Ed1ADD").tagged(1000);
    Edit& Ed1Tel = form.add<Edit>("Ed1Tel").tagged(1000);

    Page& TabCalls = form.PgCtl.addPage("TabCalls", "2通聯記錄查詢", 2);
    Panel& PnCalls = form.add<Panel>("PnCalls").banded();
    Edit& Ed2TelRmk = form.add<Edit>("Ed2TelRmk").tagged(1000).chars(24);
    Edit& Ed2TelDtl = form.add<Edit>("Ed2TelDtl").chars(16);
    DatePicker& dt21 = form.add<DatePicker>("dt21");
    DatePicker& dt22 = form.add<DatePicker>("dt22");
    Button& Btn1goto = form.add<Button>("Btn1goto", "GOTO", "send");

    // The digit that starts the caption equals the last argument, as on the other numbered pages
    // of this form. Change both together.
    Page& TabCsv = form.PgCtl.addPage("TabCsv", "4轉入主檔CSV", 4);
    Button& BtnOpenCuCsv = form.add<Button>("BtnOpenCuCsv", "開啟CSV", "open");
    Button& BtnInputCsv = form.add<Button>("BtnInputCsv", "資料轉入", "send");

private:
    void designRecord(PartnerDesign& partner);
    void designDetails(PartnerDesign& partner);
    void designOtherPages(PartnerDesign& partner, DataSet& calls);
};

class SupplierDesign {
    EditFormDesign& form;

public:
    SupplierDesign(EditFormDesign& form, PartnerDesign& partner);

    Combo& DBCBSupArea = form.add<Combo>("DBCBSupArea").bind(form.qMain, "CUAREA");
};

} // namespace zumis
