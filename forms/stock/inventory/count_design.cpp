/*
 * Builds the screen for counting stock: the SQL and fields of two queries, a search page and an
 * edit page. The constructor sets up qMain, designLines then prepares qDtl and its grid, and
 * designSteps places that grid among the numbered steps that lead a user from a new sheet to an
 * adjustment document. The buttons get their place here but no action.
 */
#include "forms/stock/inventory/count_design.h"

namespace zumis {

using namespace ui;

CountDesign::CountDesign(EditFormDesign& form) : form(form) {
    // Both parameters have to be bound before the query runs. The comparison takes in the chosen
    // day itself, and the key decides the order of sheets with the same date, highest key first.
    form.qMain.setSql("select qm.* from jqcwkm qm where qm.qctype = :chktype and qm.qcdt >= :qcdt"
                      " order by qm.qcdt desc, qm.pk_qcwkm desc");
    form.qMain.declare("PK_QCWKM", "盤點單號");
    form.qMain.declare("QCDT", "盤點單日期");
    designLines();
    designSteps();

    form.QQ1.hidden().tag = -1;
    form.La0.hide();
    form.PnQry.setContent(Row{"盤點單日期", Dt00, "以後", form.QQ1, form.La0, Stretch{}});
    form.TabNewQy.setContent(
        form.add<Grid>("DBGMain", form.qMain)
            .hinted("盤點單清單")
            .design(withAuditColumns({{"PK_QCWKM"}, {"QCDT", "", 11}, {"QCRMK", "", 40}})));
}

void CountDesign::designLines() {
    constexpr auto shown = GridColumn::ReadOnly;
    form.qDtl.setSql("stock/inventory/count_lines.sql").tag = 1;
    form.qDtl.calculated("ioqty", FieldType::Number);
    // Going by its title, CUCOST holds the quantity counted and not a cost. THISQTY is the book
    // stock on the count day while ITTHISQTY is the stock in the item master now, so the two can
    // differ once goods have moved.
    DBGDtl.hinted("盤點明細")
        .design({{"PLACENO", "儲位", 8, shown},
                 {"ITEMNO2", "產品類別", 9, shown},
                 {"ITEMNO", "品號", 16},
                 {"ITNAME", "品名", 22, shown},
                 {"THISQTY", "盤點日帳上庫存數", 16, mask::number, shown},
                 {"CUCOST", "盤點日實際庫存數", 16, mask::number},
                 {"ioqty", "計算調整數量", 12, mask::number},
                 {"ITUNIT", "單位", 5, shown},
                 {"ITCURMK", "盤點備註", 18},
                 {"ITTHISQTY", "目前主檔庫存", 12, mask::number, shown},
                 {"ITSIZE", "規格", 14, shown},
                 {"ITDESCNO", "國際條碼", 14, shown}});
}

void CountDesign::designSteps() {
    const Bound main(form, form.qMain);
    // The return type is spelled out because a lambda's deduced type drops the reference and would
    // return the Label by value.
    const auto step = [this](const QString& text) -> Label& { return form.add<Label>({}, text); };

    form.Ts1.setContent(Column{
        Row{step("1.按[新增]，產生一張新的盤點單紀錄"), "盤點基準日", main.date("QCDT"), "說明",
            Grow{main.edit("QCRMK")}},
        Row{Group{
                "2-A.設定挑選此次欲盤點品號的條件，按[新增盤點品號紀錄]，把符合條件的品號紀錄依序加到本盤點單的盤點項目中",
                Column{Row{"品號", Ed0Itno, "產品類別", Ed0Ittype, DtIo, CbOnlyIorec, Stretch{}}, CBQty,
                       Row{BtnAppendItRec, Stretch{}}}},
            Grow{Group{"2-B.貼上[品號,盤點數]格式文字檔",
                       Row{Grow{MMInv.lines(4)}, Column{Stretch{}, BtnAddItInv}}}}},
        Row{step("3.手動輸入各品號之盤點日實際庫存數 "),
            Grow{step("系統自動計算各個品號之庫存調整數").note()}},
        Grow{DBGDtl},
        Row{form.pndtl, Stretch{}, step("4.按"), BtnSendToIoRec,
            step("系統自動根據應盤盈(虧)，產生調整單")}});
}

} // namespace zumis
