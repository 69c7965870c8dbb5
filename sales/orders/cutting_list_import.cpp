// The order form's import of a customer's cutting list: panels, priced by their area in 才.
#include "sales/orders/sales_order_form.h"

#include "foundation/routines.h"
#include "foundation/spreadsheets.h"

namespace zumis {
namespace {

/// The columns of the sheet.
enum Cell {
    // The values are the zero-based column positions, so their order must match the sheet;
    // CellCount comes out as 15.
    ExternalNo,
    Reference,
    Name,
    Material,
    Width,
    Height,
    Thickness,
    Pieces,
    AreaEach,
    Area,
    AreaPrice,
    ProcessingPrice,
    EdgePrice,
    RowTotal,
    Remark,
    CellCount
};

// For cells that a line cannot do without: an unreadable one throws and names its text, whereas
// optional cells go through amountIn() directly.
Currency numberIn(const QString& cell, int decimals = 4) {
    if (const auto number = amountIn(cell, decimals))
        return *number;
    throw Error("「" + cell + "」不是正確的數值");
}

} // namespace

void TFSaItOrdEdit::BtnOpenExcelClick() {
    if (qMain.isEmpty())
        refuse("請先新增訂單 選擇客戶");
    gfOpenExcelFile(AdoDs);
}

void TFSaItOrdEdit::BtnExcelTranODClick() {
    if (AdoDs.isEmpty())
        refuse("請先開啟訂單檔案");
    for (const Record& row : AdoDs.records()) {
        QStringList cells;
        for (const Value& value : row.values())
            cells << value.text().trimmed();
        // Pads a short row with empty cells, so that each Cell can be used as an index.
        cells.resize(CellCount);
        // Only a row with a numeric total and a reference is a panel; headings, blank rows and sum
        // rows without a reference are passed over. The total serves for this test alone.
        if (!gfIsCurrency(cells[RowTotal]) || cells[Reference].isEmpty())
            continue;
        // A panel gives one to three order lines. With 2 pieces, an area of 12.5 and both extra
        // prices, they are 12.5 才, then 2 pcs for processing and 2 pcs for the edge.
        addCuttingLine(cells, Area, AreaPrice, "才", "");
        if (!cells[ProcessingPrice].isEmpty())
            addCuttingLine(cells, Pieces, ProcessingPrice, "pcs", "-加工");
        if (!cells[EdgePrice].isEmpty())
            addCuttingLine(cells, Pieces, EdgePrice, "pcs", "-封邊");
    }
}

void TFSaItOrdEdit::addCuttingLine(const QStringList& cells, int quantityCell, int priceCell,
                                   const QString& unit, const QString& suffix) {
    // The first choice of RgSqQty means one decimal, the second two, and so on.
    const int decimals = RgSqQty.index() + 1;
    // Used only in the description, so an unreadable area shows as 0 instead of stopping the
    // import.
    const QString areaEach = amountIn(cells[AreaEach], decimals).value_or(0).toString();
    std::vector<Match> line{
        {"ITEMNO", "*"},
        {"QCTOOLNO", cells[ExternalNo]},
        {"WKDESC1", QString("%1(%2pcs*%3才)%4").arg(cells[Name], cells[Pieces], areaEach, suffix)},
        {"WKDESC2",
         QString("%1(W%2*H%3*T%4)").arg(cells[Material], cells[Width], cells[Height], cells[Thickness])},
        {"ODRMK", QString("(%1)%2").arg(cells[Reference], cells[Remark])},
        {"ORDQTY", numberIn(cells[quantityCell], decimals)},
        {"ORDUNIT", unit},
        {"CUSTITINFO01", cells[Reference]},
        {"CUSTITINFO02", cells[Name]},
        {"CUSTITINFO03", cells[Material]},
        {RGPriceField.index() == 0 ? "ODP4" : "ORDPRICE", numberIn(cells[priceCell])}};
    // A size that is blank or not a number leaves its field out of the row; the text in WKDESC2
    // still shows the cell as it was.
    for (const auto& [field, cell] : {std::pair{"ODP1", Width}, {"ODP2", Height}, {"ODP3", Thickness}})
        if (const auto size = amountIn(cells[cell]))
            line.push_back({field, *size});
    qDtl.appendRow(line);
}

} // namespace zumis
