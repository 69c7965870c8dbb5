/*
 * Builds the station that records how fast screws tap through a steel plate. The constructor sets
 * up the queries, the report table and the grid of measured seconds, then joins the parts returned
 * by header and instrument into the edit page, and leaves the list of earlier tests to
 * designSearch. header and instrument create and return layout items but place nothing themselves.
 * Reading the port and counting results are not set up here.
 */
#include "forms/stock/quality/tapping_station_design.h"

namespace zumis {

using namespace ui;

TappingStationDesign::TappingStationDesign(EditFormDesign& form) : form(form) {
    form.qMain.setSql("stock/quality/tapping_tests.sql");
    // The test against 0 keeps a document whose key is still 0 from picking up lines stored under
    // 0; a null key matches nothing either. Sorting by the line's key gives a fixed order on each
    // load. Both parameters must be bound before the query opens.
    form.qDtl.setSql("select * from jqctlchkd where fk_tlchkm = :fk_tlchkm and fk_tlchkm <> 0"
                     " and tlchktype = :tlchktype order by pk_tlchkd");
    form.qDtl.tag = 1;
    form.QQ1.tag = -1;
    // The titled field counter_sec is a number of occurrences, not of seconds.
    MtForRp.define({{"v1", FieldType::Number, 4},
                    {"strctn", FieldType::Text, 100},
                    {"vstr", FieldType::Text, 10},
                    {"counter_sec", FieldType::Integer, 0, "次數"}});
    // The format keeps one decimal, so 7 seconds reads as 7.0, in line with the large display,
    // which starts at 000.0.
    DBGValue.design({{"CHKSTDVALUE", "序號", 8}, {"CHKGETVALUE", "秒數", 12, "##0.0"}});
    form.Ts1.setContent(
        Column{header(),
               Grow{Row{Grow{instrument(), 2}, Grow{Column{Grow{DBGValue}, Row{form.pndtl, Stretch{}}}}}}});
    designSearch();
}

// Several fields hold something other than their names suggest: STD_MIN is the plate thickness in
// mm, OKKG the speed in RPM, BADKG the load, DUTYTEAM the machine number, and QCPROP1 and QCPROP2
// the lot and furnace numbers. Go by the captions before using one of them in a calculation or
// report.
Item TappingStationDesign::header() {
    const Bound main(form, form.qMain);
    // On the page BtnCountOk stands where the caption of STD_MAX would be, and its row therefore
    // starts with an empty caption. The title is declared on the query so that the field has one
    // apart from the button.
    form.qMain.declare("STD_MAX", "秒數上限");
    return Fields{
        {"工令(訂單)", main.edit("WKNO"), "測試日期", main.date("QCDT"), "測試人員", main.edit("QCEMPNO"),
         "攻速機編號", main.edit("DUTYTEAM")},
        {"客戶編號", main.edit("CUSTNO").chars(11), main.text("CUSTNAMES"), "廠商編號",
         main.edit("SUPPNO").chars(11), main.text("SUPPNAMES"), "批號", main.edit("QCPROP1"), "爐號",
         main.edit("QCPROP2")},
        {"品號", main.edit("WKITEMNO"), "品名", main.text("ITNAME"), "規格", main.text("ITSIZE"), "攻速標準",
         main.edit("SMPLEVEL")},
        {"鋼板厚度mm", main.edit("STD_MIN"), "轉速RPM", main.edit("OKKG"), "荷重", main.edit("BADKG"),
         "檢測重量", main.edit("QCKG")},
        {"", BtnCountOk, main.edit("STD_MAX"), "抽樣數", main.edit("SMPQTY"), "合格數", main.edit("OKQTY"),
         "NG數", main.edit("BADQTY")},
        {"檢測總數", main.edit("QCQTY"), "結果", main.edit("QCRESULT"), "備註", main.edit("QCRMK")}};
}

// Returns the large seconds display on the left and, on the right, the port and signal choices
// above the log.
Item TappingStationDesign::instrument() {
    LDrSec.setAlignment(Qt::AlignCenter);
    LDrSec.setStyleSheet("background: #101820; color: #50f080; font: bold 96px; border-radius: 6px");
    MM232.setMaximumBlockCount(1000);
    return Row{Grow{LDrSec}, Grow{Column{Row{RGPort, RGTest}, Grow{MM232}}}};
}

// Fills the form's search panel and the list of tests; the list reads qMain, the same query that
// the edit page is bound to.
void TappingStationDesign::designSearch() {
    form.PnQry.setContent(Row{"工令(訂單)", form.QQ1, "品號", Ed0Itemno, "客戶編號", Ed0Cuno, "測試日期",
                              Dt01, "～", Dt02, Stretch{}, form.La0});
    // The titles for reused fields such as OKKG, BADKG and STD_MIN repeat those in header. Give a
    // field a new meaning in one place and the other must follow.
    form.TabNewQy.setContent(form.add<Grid>("DBGList", form.qMain)
                                 .hinted("螺絲攻速測試")
                                 .design(withAuditColumns({{"QCDT", "測試日期", 11},
                                                           {"WKNO", "工令(訂單)", 14},
                                                           {"CUSTNO", "客戶編號"},
                                                           {"CUSTNAMES", "客戶簡稱", 12},
                                                           {"WKITEMNO", "品號", 14},
                                                           {"ITNAME", "品名", 20},
                                                           {"ITSIZE", "規格", 14},
                                                           {"PLATNO", "表面處理"},
                                                           {"ITMTRA", "材質"},
                                                           {"QCPROP1", "批號"},
                                                           {"QCPROP2", "爐號"},
                                                           {"QCEMPNO", "測試人員"},
                                                           {"QCQTY", "檢測總數", 9, mask::number},
                                                           {"QCKG", "檢測重量", 9, mask::number},
                                                           {"SMPLEVEL", "攻速標準", 12},
                                                           {"SMPQTY", "抽樣數", 6},
                                                           {"OKKG", "轉速RPM", 8},
                                                           {"STD_MIN", "鋼板厚度mm", 8},
                                                           {"BADKG", "荷重", 6},
                                                           {"STD_MAX", "秒數上限", 8},
                                                           {"OKQTY", "OK數", 6},
                                                           {"BADQTY", "NG數", 6},
                                                           {"QCRESULT", "結果", 6},
                                                           {"QCRMK", "備註", 24},
                                                           {"SUPPNO", "廠商編號"},
                                                           {"SUPPNAMES", "廠商簡稱", 12}})));
}

} // namespace zumis
