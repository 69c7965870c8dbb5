#include "stock/inventory/inventory_data.h"

#include "foundation/routines.h"
#include "platform/dataset/living_module.h"
#include "stock/inventory/report_sources.h"

namespace zumis {

TFINDM& FINDM() {
    return theLiving<TFINDM>();
}

TFINDM::TFINDM()
    : DataModule("FINDM"),
      QInLotedit(add<Query>("QInLotedit", session().TRAutoCommit, "stock/inventory/movement_search.sql")) {
    labelFields(QInLotedit, {{"M_ITEMIONO", "異動單號"},
                             {"IODT", "異動日"},
                             {"REFNO", "參考編號"},
                             {"IDWKNO", "領料工令"},
                             {"IOEMPNO", "領料人員"},
                             {"IORMK_M", "說明"},
                             {"LOTNO", "批號"},
                             {"ITEMNO", "品號"},
                             {"ITNAME", "品名"},
                             {"IOQTY", "異動數量"},
                             {"IOKG", "異動KG"},
                             {"IORMK", "備註"},
                             {"UNITCOST", "單位成本"},
                             {"IODESC", "異動規格"},
                             {"ITTHISQTY", "目前庫存"},
                             {"ITIOTYPE", "商品序號"},
                             {"TTLLOCKQTY", "總預定領用數"},
                             {"COST_WIP", "WIP成本"}});
    QInLotedit.declare("IOQTY").displayFormat = "#,##0.####";
    showKindText(QInLotedit, "O領出\\R退庫\\J調整加項\\K調整減項\\D報廢");
    addFigure(QInLotedit, "freeqty", "可領用數", [](Figures f) { return f("ITTHISQTY") - f("TTLLOCKQTY"); });
    addFigure(QInLotedit, "ioamt", "異動金額", [](Figures f) { return f("UNITCOST") * f("IOQTY"); });

    addBatchSources(*this);
    addMaterialSources(*this);
}

void TFINDM::FindMovementLines(const MovementSearch& s) {
    gpClearWhere(QInLotedit);
    for (const auto& [column, typed] : {std::pair{"im.iotype", s.type},
                                        {"id.itemno", s.itemNo},
                                        {"pm.itname", s.itemName},
                                        {"pm.h_type", s.headType},
                                        {"im.iormk", s.headerRemark},
                                        {"id.iormk", s.lineRemark},
                                        {"im.refno", s.refNo},
                                        {"pm.inv_yn", s.keptInStock},
                                        {"id.wkno", s.wkNo},
                                        {"id.iodesc", s.description}})
        gpAddWhere(QInLotedit, column, typed);
    gpAddWhereDate(QInLotedit, "im.iodt", s.from, s.to);
    QInLotedit.open();
}

} // namespace zumis
