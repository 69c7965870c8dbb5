/*
 * Searches items into MtItInv, filters them by the choice in RGQty and passes ticked items to a
 * new stock adjustment. Search, filter and cell marks all work on the set held by FHalvaneDm, not
 * on one of this form's own.
 */
#include "stock/inventory/status_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/main_window.h"
#include "foundation/routines.h"
#include "stock/inventory/movement_form.h"

namespace zumis {

TFInItInvSt::TFInItInvSt() : TFQ0("FInItInvSt", "庫存狀況查詢"), StatusDesign(*this, FHalvaneDm().MtItInv) {
    RGQty.onChange = [this] { RGQtyClick(); };
    MGRID.onCellStyle = MGRIDDrawColumnCell;
    BtnSendToItio.onClick = [this] { BtnSendToItioClick(); };
    offerItems({Ed0Itno});
}

void TFInItInvSt::FormCreate() {
    TFQ0::FormCreate();
    GPAddComboBox(CB0Ittype, "jsaitemm", "itemno2");
}

void TFInItInvSt::btnQyClick() {
    FHalvaneDm().OpenItInv({.itemNo = Ed0Itno.text(),
                            .itemNo2 = CB0Ittype.text(),
                            .itName = Ed0itname.text(),
                            .itPlace = Ed0ItPlace.text(),
                            .descNo = Ed0Desc.text()});
    // The filter is set anew after loading, so the list matches the choice still shown in RGQty.
    RGQtyClick();
}

void TFInItInvSt::RGQtyClick() {
    FHalvaneDm().FilterItInv(RGQty.index());
}

void TFInItInvSt::MGRIDDrawColumnCell(const GridColumn& column, CellStyle& style) {
    DataSet& item = FHalvaneDm().MtItInv;
    // Marks a quantity below the item's ITLASTQTY: 3 against 5 is marked, 5 against 5 is not.
    if (column.field == "freeqty" || column.field == "ITTHISQTY")
        gpDrawGridCell(item[column.field].num() < item["ITLASTQTY"].num(), style, markColors[1]);
}

void TFInItInvSt::BtnSendToItioClick() {
    const Records ticked = MGRID.tickedRows();
    if (ticked.empty())
        refuse("目前沒有勾選紀錄 請先勾選要拋轉的紀錄");
    auto& movements = mainWindow().open<TFINItemioEdit>("FINItemioEdit");
    // AddFromItemList adds a line for whatever this list holds, so items of an earlier hand-over
    // must go first.
    session().gslShare.clear();
    for (const Record& item : ticked)
        session().gslShare << item["ITEMNO"].text();
    movements.AddFromItemList(gfRadioText(RGIoType, 1), "庫存狀況查詢轉入", 1, today());
}

} // namespace zumis
