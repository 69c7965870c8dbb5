// The ways in which a shipment gets its lines from elsewhere: orders, lists of items, a scanner, a
// spreadsheet.
#include "sales/shipping/shipment_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/routines.h"
#include "foundation/spreadsheets.h"

namespace zumis {

void TFPkItShip::wireSources() {
    orderPage_.offerCloseToggle("PMSetOrdFn", "切換訂單結案(Y<->N)");
    orderPage_.markClosedLines();
    BtnOrdToShip.onClick = [this] { BtnOrdToShipClick(); };

    Query& history = FHalvaneDm().QCuHisItem;
    BtnGetCuHisItem.onClick = [this] {
        // The history is opened for the customer in the header, so it offers what that customer
        // had before.
        FHalvaneDm().OpenPartnerHistory(qMain["CUSTNO"].text(), shipType::salesShipment);
    };
    DBGrid2.onDblClick = DBGrid3.onDblClick = [this, &history] { addOnePiece(history); };
    searchFrom(PnHistory);
    runAfter(PgCtl.onChange, [this, &history] {
        // Both pages use the one history query, so it is closed on turning to either; rows found
        // for the other page would otherwise still show.
        if (Ts1.isActive() || TabSheet4.isActive())
            history.close();
    });

    edqyno.onReturn = CB01type.onSelect = [this] {
        FSADM().ItemSearch(edqyno.trimmed(), CB01type.text());
        FSADM().MtItqy.sort("itemno");
    };
    DBGrid9.onDblClick = [this] {
        // The document has to exist before a line can go into it. If one is being edited already,
        // it is kept and the piece is added there.
        startForWalkIn();
        addOnePiece(FSADM().MtItqy);
    };

    wireScanBox(EDBar, [this](const QString& code) { EDBarKeyPress(code); });
    wireScanBox(EdSernoBC, [this](const QString& serial) { EdSernoBCKeyPress(serial); });
    BtnOpenExcel.onClick = [this] { gfOpenExcelFile(AdoDs); };
    BtnAdo2Qdtl.onClick = [this] { BtnAdo2QdtlClick(); };
}

void TFPkItShip::addForCustomer(const QString& custNo, const std::vector<std::vector<Match>>& lines) {
    BtnAddClick();
    // The customer is entered before the lines, because item entry takes price and remark from the
    // customer in the header.
    qMain["CUSTNO"] = custNo;
    for (const std::vector<Match>& line : lines)
        qDtl.appendRow(line);
}

void TFPkItShip::startForWalkIn() {
    if (!Editing)
        addForCustomer(walkInCustomer, {});
}

void TFPkItShip::addOnePiece(DataSet& itemList) {
    if (!itemList.isEmpty())
        startLine({{"ITEMNO", itemList["ITEMNO"]}, {"SHIPQTY", 1}});
}

void TFPkItShip::BtnOrdToShipClick() {
    const Records ticked = orderPage_.tickedLines();
    if (ticked.empty())
        refuse("請先勾選要拋轉的訂單紀錄");
    // Remembered before startForOrders, which may begin a document and so change Editing. Only a
    // document begun here takes the delivery address of the first ticked order.
    const bool starts = !Editing;
    startForOrders(ticked.front(), EdNewShipNo.trimmed(), CBnewBack.isChecked());
    if (starts && !ticked.front()["DVADD"].isEmpty())
        qMain["SHIPDVADD"] = ticked.front()["DVADD"];
    for (const Record& line : ticked) {
        if (line["CUSTNO"] != qMain["CUSTNO"].value())
            refuse("勾選的訂單紀錄，不是相同客戶的訂單");
        // The quantity offered is what is still to be shipped: of 10 ordered with 4 gone, the line
        // gets 6.
        addOrderLine(line, line["unshipqty"].num(),
                     {{"ORDERNO", line["ORDERNO"]},
                      {"SHIPUNIT", line["ORDUNIT"]},
                      {"SERNO", line["SERNO"]},
                      {"ODRMK", line["ODRMK"]},
                      {"V15", line["ODP4"]}});
    }
    // Reached only when every ticked line was accepted; a refusal above leaves the ticks in place.
    openOrders.grid.clearTicks();
}

void TFPkItShip::EDBarKeyPress(const QString& code) {
    // Comes before the test for an empty code, so Enter in the empty box is enough to begin a
    // counter sale.
    startForWalkIn();
    if (code.isEmpty())
        return;
    // The line in progress is posted first, so that the steps below work on finished rows.
    qDtl.post();
    if (FHalvaneDm().FindItemByBarcode(qMain["CUSTNO"].text(), code)) {
        const QString item = FHalvaneDm().qItData["ITEMNO"].text();
        // An item that countScannedItem does not take care of gets a new line of one piece. Only a
        // code unknown as a barcode is tried as a quantity.
        if (!countScannedItem(item))
            qDtl.appendRow({{"ITEMNO", item}, {"SHIPQTY", 1}});
    } else if (!takeScannedQuantity(code)) {
        refuse("輸入資料既不是商品條碼也不是數量!");
    }
}

void TFPkItShip::EdSernoBCKeyPress(const QString& serial) {
    if (!Editing)
        refuse("請先設定出貨單單頭資料!");
    qDtl.appendRow({{"ITEMNO", "*"}, {"WKNO", serial}, {"SHIPQTY", 1}});
}

// Each row of the sheet holds two items with their quantities, in the columns 1 and 5, 6 and 10.
void TFPkItShip::BtnAdo2QdtlClick() {
    if (qMain.isEmpty())
        refuse("請先新增Excel要轉入的客戶編號");
    if (AdoDs.isEmpty())
        refuse("請先開啟欲轉入的Excel檔案");
    TabLog->activate();
    bool noted = false;
    for (const Record& row : AdoDs.records()) {
        const auto cell = [&](int column) {
            // Columns count from 1 here but from 0 in the record. A row that is too short gives an
            // empty text, which importPair passes over.
            return column <= row.names().size() ? row[column - 1].text().trimmed() : QString();
        };
        for (const int column : {1, 6}) {
            const QString note = importPair(cell(column), cell(column + 4));
            if (note.isEmpty())
                continue;
            // Notes are collected in the document's description, one per line and after any text
            // already there, so the import runs to the end instead of stopping at the first
            // problem.
            qMain["SMBLOB"] = (qMain["SMBLOB"].isEmpty() ? QString() : qMain["SMBLOB"].text() + u'\n') + note;
            noted = true;
        }
    }
    gpWarning(noted ? "轉入過程中 有部份錯誤 請參考[單據詳細說明]" : "轉入完成 請核對後存檔");
}

// Turns one item and its quantity into a line, cut down to the stock. For 10 wanted with 6 in
// stock, the line gets 6 and a note is returned; for 4 wanted, it gets 4 and no note.
QString TFPkItShip::importPair(const QString& itemNo, const QString& quantityText) {
    const auto wanted = amountIn(quantityText);
    if (!wanted && !quantityText.isEmpty())
        return "採購: " + itemNo + " 數量 " + quantityText;
    // An empty quantity, one of 0 or less, or a missing item number is skipped without a note.
    if (!wanted || *wanted <= 0 || itemNo.isEmpty())
        return {};
    const bool known = FHalvaneDm().FindItem(qMain["CUSTNO"].text(), itemNo);
    // An unknown item counts as having no stock, so it gets the same note and no line.
    const Currency stock = known ? FHalvaneDm().qItData["ITTHISQTY"].num() : 0;
    if (stock <= 0)
        return "**無庫存** " + itemNo + u' ';
    qDtl.appendRow({{"ITEMNO", itemNo}, {"SHIPQTY", std::min(*wanted, stock)}});
    return *wanted > stock ? "**庫存不足** " + itemNo + " 庫存= " + stock.toString() + u' ' : QString();
}

} // namespace zumis
