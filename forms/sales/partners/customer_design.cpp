/*
 * Lays out the customer form: the record page with its tabs, the search pane, and the numbered
 * pages for labels, contact-log search and CSV import. The constructor sets the SQL of the master
 * and detail queries, then runs three steps that mostly place controls already created as members
 * of this class or of PartnerDesign. Both classes work on the same form and the same qMain, so
 * PartnerDesign has to be built first. The tabs of partner.PGDtl are added over the first two
 * steps, in call order.
 */
#include "forms/sales/partners/partner_design.h"

namespace zumis {

using namespace ui;

// The member initialisers have run before this body, so the combos and detail queries exist and
// are attached to the form before qMain gets its SQL. CUSTTYPE holds the sales price basis here;
// the supplier form keeps its purchase price basis in the same field.
CustomerDesign::CustomerDesign(EditFormDesign& form, PartnerDesign& partner, DataSet& calls)
    : form(form),
      DBRGCuPriceType(form.add<RadioGroup>("DBRGCuPriceType", "售價基礎",
                                           QStringList{"0:牌價", "1:定價1", "2:定價2", "3:定價3", "4:定價4",
                                                       "5:定價5", "6:主檔最後售價", "7:主檔最後進價",
                                                       "8:主檔標準成本", "9:歷史單價"},
                                           -1, 5)
                          .bind(form.qMain, "CUSTTYPE")) {
    form.qMain.setSql("sales/partners/customers.sql");
    // Several kinds of rows share jsacustdtel. This upper bound keeps the address rows, which
    // QAddDtl selects by teldt 8888-08-09, out of the contact log: a row dated 8888-08-08 still
    // passes, one dated a day later does not. Change the two queries together.
    form.qDtl.setSql("select * from jsacustdtel where custno = :custno and teldt <= '8888-08-08'"
                     " order by teldt desc, pk_custd desc");
    form.QQ1.tag = -1;
    designRecord(partner);
    designDetails(partner);
    designOtherPages(partner, calls);
}

void CustomerDesign::designRecord(PartnerDesign& partner) {
    const Bound main(form, form.qMain);
    form.Ts1.setContent(Column{Fields{{"客戶編號", main.edit("CUSTNO").chars(14), "客戶名稱",
                                       main.edit("CUSTNAME"), "客戶簡稱", main.edit("CUSTNAMES")},
                                      {"母公司", main.edit("SYSNO").chars(14), "負責人",
                                       main.edit("CUSTBOSS"), "聯絡人", main.edit("CUSTCONTACT")},
                                      {"英文名稱", main.edit("CUSTENAME")}},
                               Grow{partner.PGDtl}, Row{form.pndtl, Stretch{}}});

    // radios() is given the field name, so named() sets the control's own name afterwards.
    auto& DBRGTerms =
        main.radios("INVOTYPE", "發票方式", {"批次外加", "批次含稅", "隨貨外加", "隨貨含稅", "空白"}, 3)
            .named("DBRGTerms");
    // APDATE is the maintenance cycle in days for a customer, while the supplier form labels the
    // same field as the days of a payment term. What a stored number means depends on the kind of
    // partner.
    partner.PGDtl.addPage({}, "基本資料")
        .setContent(Column{Fields{{"TEL1", main.edit("CUSTTEL1"), "TEL2", main.edit("CUSTTEL2"), "手機",
                                   main.edit("CUSTGSM")},
                                  {"FAX1", main.edit("CUSTFAX1"), "FAX2", main.edit("CUSTFAX2"), "E-mail",
                                   main.edit("CUSTEMAIL")},
                                  {"公司地址", main.edit("CUSTADD")},
                                  {"公司地址(續)", Grow{main.edit("CUSTADD2")}, Grow{main.edit("CUSTADD3")}},
                                  {"送貨地址", main.edit("CUSTDVADD")},
                                  {"統一編號", main.edit("CUSTID"), "發票抬頭", main.edit("CUSTINVTTL"),
                                   "支票抬頭", main.edit("CUSTCKTTL")},
                                  {"業務員", CBSales, "區域", DBCxArea, "國別", DBCxNation},
                                  {"幣別", DBCCurr, "保養週期(天)", main.edit("APDATE").chars(6), ""},
                                  {"備註", main.edit("CUSTREM")}},
                           Stretch{}});
    partner.PGDtl.addPage({}, "售價設定 帳期 發票")
        .setContent(Column{DBRGCuPriceType, DBRGTerms,
                           Row{"帳期切換日(月底設為31)", main.edit("CUSTPAY").chars(5), "報價(出貨)單價折數%",
                               main.edit("MTRARATIO").chars(8), Stretch{}},
                           Stretch{}});
}

void CustomerDesign::designDetails(PartnerDesign& partner) {
    partner.PGDtl.addPage({}, "通聯明細").setContent(partner.DBGLog);
    // Address rows reuse the log's columns: CUSTCONTACT holds a description, TELRMK the delivery
    // address and TP_CUD the phone. The settings grid below reuses them again, with TELRMK and
    // CUDRMK as its two values.
    partner.PGDtl.addPage({}, "地址明細", 1)
        .setContent(
            form.addEditableGrid("DBGAddress", QAddDtl)
                .design(
                    {{"CUSTCONTACT", "說明", 18}, {"TELRMK", "送貨地址", 60}, {"TP_CUD", "明細TEL", 18}}));
    partner.PGDtl.addPage({}, "說明文件").setContent(Bound(form, form.qMain).memo("CUBLOB"));
    partner.PGDtl.addPage({}, "特別設定")
        .setContent(Column{
            Row{RgEinvoType, "發票公司別", CbTaxChoose, BtnAddEinvoSetup, Stretch{}},
            form.addEditableGrid("DBGSetUp", QSetUpDtl)
                .design(
                    {{"CUSTCONTACT", "設定別", 16}, {"TELRMK", "設定值1", 40}, {"CUDRMK", "設定值2", 30}})});
}

void CustomerDesign::designOtherPages(PartnerDesign& partner, DataSet& calls) {
    form.PnQry.setContent(Column{Row{"客戶編號", form.QQ1, "簡稱", partner.EDnm, "手機", EdGsm, "TEL", Edtel,
                                     "FAX", Edfax, "聯絡人", Edcont, Stretch{}},
                                 Row{"國別", CBNA, "業務員", CB0Sales, partner.cbPay, RGOD, SpNoShipMn,
                                     "月無出貨", Stretch{}, form.La0}});
    form.TabNewQy.setContent(partner.DBGList);
    partner.designLists("客戶");

    // The label fields have no fixed meaning: here data1 is the number and barvalue the name,
    // while the supplier form has them the other way round. Code that fills the label list must
    // follow the mapping of its own form.
    partner.DBGLabels.design({{"data1", "編號", 11},
                              {"barvalue", "名稱", 24},
                              {"BarStr", "地址", 30},
                              {"data2", "聯絡人", 10},
                              {"data3", "電話", 14}});
    TabCuPrint.setContent(Column{
        partner.labelPicker(),
        Group{"信封", Row{"收件人:", Grow{Ed1Cuname}, "收件地址:", Grow{Ed1ADD, 2}, "TEL:", Grow{Ed1Tel}}}});

    PnCalls.setContent(
        Row{"事項", Ed2TelRmk, "明細TEL", Ed2TelDtl, "日期", dt21, "～", dt22, Stretch{}, Btn1goto});
    TabCalls.setContent(Column{PnCalls, form.add<Grid>("DBGCalls", calls)
                                            .design({{"TELDT", "日期", 11},
                                                     {"CUSTNO", "客戶編號", 11},
                                                     {"CUSTNAMES", "簡稱", 14},
                                                     {"CUSTCONTACT", "接洽人", 12},
                                                     {"TELRMK", "事項", 60},
                                                     {"TP_CUD", "明細TEL", 16}})});

    // The grid gets no column list here, so the label is where this page states the column order
    // of the file.
    TabCsv.setContent(Column{
        Row{BtnOpenCuCsv, BtnInputCsv,
            Grow{form.add<Label>({}, "欄位順序：客戶編號(數字)、客戶名稱、統一編號、公司地址、送貨地址")
                     .note()}},
        form.add<Grid>("DBGCsv", MtCsv)});
}

} // namespace zumis
