/*
 * Builds what the customer and supplier forms share, and then the whole supplier layout on top of
 * it. PartnerDesign creates the common controls and gives the contact log its columns, but leaves
 * the two partner lists without columns until a form calls designLists() with its own word for a
 * partner. The form also places the shared controls itself, and gives DBGLabels its columns.
 * SupplierDesign does all of this in its constructor, so it needs a finished PartnerDesign for the
 * same form.
 */
#include "forms/sales/partners/partner_design.h"

namespace zumis {

using namespace ui;

PartnerDesign::PartnerDesign(EditFormDesign& form, DataSet& labels)
    : form(form), DBGLabels(form.add<Grid>("DBGLabels", labels)) {
    form.qDtl.tag = 1;
    // Both lists built in designLists() show fulladd. This call declares the field and its
    // caption; it does not supply the text.
    form.qMain.calculated("fulladd", FieldType::Text, "地址");
    form.PnOwnButtons.setContent(BtnCopyAdd);
    DBGLog.design(
        withAuditColumns({{"TELDT", "日期", 11}, {"CUSTCONTACT", "接洽人", 14}, {"TELRMK", "事項", 60}}));
    BtnAppendAllToMtBar.chars(5).setToolTip("全部加入列印清單");
    BtnClearMtBar.chars(5).setToolTip("清空列印清單");
}

// Each form calls this once. The word is put in front of the captions that name the partner: 客戶
// gives 客戶編號, 客戶簡稱 and 客戶清單, and 廠商 gives the supplier versions.
void PartnerDesign::designLists(const QString& kind) {
    DBGList.hinted(kind + "清單")
        .design(withAuditColumns({{"CUSTNO", kind + "編號", 11},
                                  {"CUSTNAMES", kind + "簡稱", 14},
                                  {"CUSTNAME", kind + "名稱", 32},
                                  {"CUSTCONTACT", "聯絡人", 10},
                                  {"CUSTTEL1", "TEL1", 14},
                                  {"CUSTFAX1", "FAX1", 14},
                                  {"CUSTGSM", "手機", 13},
                                  {"CUSTID", "統一編號", 10},
                                  {"fulladd", "地址", 40},
                                  {"CUAREA", "區域", 8},
                                  {"CUSTPAY", "切換日", 6}}));
    DBGSel.design({{"CUSTNO", kind + "編號", 11}, {"CUSTNAMES", kind + "簡稱", 14}, {"fulladd", "地址", 40}});
}

// Arranges existing members and creates no grids or buttons, so each form places the result once.
// DBGSel needs designLists() and DBGLabels needs its own design() call to get columns.
Item PartnerDesign::labelPicker() const {
    return Grow{Row{Grow{Group{"連按兩下加入列印清單", DBGSel}},
                    Column{Stretch{}, BtnAppendAllToMtBar, BtnClearMtBar, Stretch{}},
                    Grow{Group{"列印清單", DBGLabels}}}};
}

SupplierDesign::SupplierDesign(EditFormDesign& form, PartnerDesign& partner) : form(form) {
    form.qMain.setSql("sales/partners/suppliers.sql");
    // Unlike the customer query this has no upper bound on teldt, so the supplier's log lists
    // every row stored under its number. The supplier form has no separate address grid.
    form.qDtl.setSql("select * from jsacustdtel where custno = :custno order by teldt desc, pk_custd desc");
    const Bound main(form, form.qMain);

    form.Ts1.setContent(Column{Fields{{"廠商編號", main.edit("CUSTNO").chars(14), "廠商簡稱",
                                       main.edit("CUSTNAMES"), "負責人", main.edit("CUSTBOSS")},
                                      {"廠商名稱", main.edit("CUSTNAME"), "TEL1", main.edit("CUSTTEL1"),
                                       "FAX1", main.edit("CUSTFAX1")}},
                               Grow{partner.PGDtl}});
    // Captions and stored values are paired by position: the second caption, B:主檔對應廠商進價, goes with
    // the second entry of setValues() below, "B". Keep both lists in the same order and length.
    auto& priceBasis =
        main.radios("CUSTTYPE", "進價基礎",
                    {"A:相同廠商最後進價", "B:主檔對應廠商進價", "C:產品主檔成本", "D:產品主檔最後進價"});
    partner.PGDtl.addPage({}, "基本資料")
        .setContent(Column{
            Fields{{"統一編號", main.edit("CUSTID"), "區域", DBCBSupArea, "國別", main.edit("CUNATION")},
                   {"聯絡人", main.edit("CUSTCONTACT"), "手機", main.edit("CUSTGSM"), "E-mail",
                    main.edit("CUSTEMAIL")},
                   {"TEL2", main.edit("CUSTTEL2"), "FAX2", main.edit("CUSTFAX2"), ""},
                   {"公司地址", main.edit("CUSTADD")},
                   {"營業地址", main.edit("CUSTDVADD")}},
            priceBasis.setValues({"A", "B", "C", "D"}), Stretch{}});
    partner.PGDtl.addPage({}, "通聯記錄").setContent(Column{Row{form.pndtl, Stretch{}}, partner.DBGLog});
    // APDATE is the days part of the payment term here, next to APMONTH for the months. The
    // customer form uses the same field for a maintenance cycle.
    partner.PGDtl.addPage({}, "帳款資料")
        .setContent(Column{
            Fields{{"帳期切換日(月底設為31)", main.edit("CUSTPAY").chars(5), "入貨(成本)科目編號",
                    main.edit("APACCNO").chars(12)},
                   {"票期月數", main.edit("APMONTH").chars(5), "票期(日)", main.edit("APDATE").chars(5)},
                   {"應付帳款轉帳帳號", main.edit("CUSTBANKNO"), "應付帳款轉帳行庫", main.edit("APBANKNAME")},
                   {"應付帳款轉帳戶名", main.edit("APACCOUNTNAME"), "支票抬頭", main.edit("CUSTCKTTL")},
                   {"母公司", main.edit("SYSNO").chars(14)}},
            Stretch{}});
    partner.PGDtl.addPage({}, "廠商說明文件").setContent(main.memo("CUBLOB"));

    form.PnQry.setContent(
        Row{"廠商編號", form.QQ1, "廠商簡稱", partner.EDnm, partner.cbPay, Stretch{}, form.La0});
    form.TabNewQy.setContent(partner.DBGList);
    partner.designLists("廠商");

    // PartnerDesign has already named these two buttons. The supplier form renames them, so a
    // lookup by name must use BitBtn4 for adding and BitBtn6 for clearing here.
    partner.BtnAppendAllToMtBar.setName("BitBtn4");
    partner.BtnClearMtBar.setName("BitBtn6");
    partner.DBGLabels.design({{"barvalue", "編號", 11},
                              {"data1", "名稱", 24},
                              {"data2", "地址", 30},
                              {"data4", "電話", 14},
                              {"data3", "聯絡人", 10}});
    form.PgCtl.addPage("TabSuppPrint", "1列印紀錄選取", 1).setContent(partner.labelPicker());
}

} // namespace zumis
