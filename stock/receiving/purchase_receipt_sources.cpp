// The ways in which a purchase receipt gets lines other than by typing or from orders: the supplier's
// history, a scanner, copies with serial numbers, and the head office's shipments.
#include "stock/receiving/purchase_receipt_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/database_name.h"
#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "sales/documents/line_entry.h"

namespace zumis {
namespace {

QString nextSerialNumber() {
    return gfGetDocNo("GN_ISPNO", 5, "YYMM", today());
}

/// A text line is no item, and an item that the head office has dropped keeps its name here.
void adoptItemOf(const Record& line) {
    if (isFreeText(line["ITEMNO"].text()))
        return;
    FSADM().EnsureItem({line["ITEMNO"].text(), line["ITNAME"].text(), line["ITSIZE"].text(),
                        line["ITEMNO2"].text(), line["ITUNIT"].text()},
                       line["ITNAME"].isNull() ? TFSADM::KeepExisting : TFSADM::UpdateExisting);
}

} // namespace

void TFPkItPchIn::wireSources() {
    BtnGetCuHisItem.onClick = [this] {
        FHalvaneDm().OpenPartnerHistory(qMain["CUSTNO"].text(), shipType::purchaseReceipt);
    };
    DBGCuHisItem.onDblClick = [this] {
        if (Query& history = FHalvaneDm().QCuHisItem; !history.isEmpty())
            startLine({{"ITEMNO", history["ITEMNO"]}});
    };
    wireScanBox(EDBar, [this](const QString& code) { EDBarKeyPress(code); });
    EdHQShipno.onReturn = [this] { EdHQShipnoKeyPress(); };
    PMExpendDtlRecWkno.onClick = [this] { PMExpendDtlRecWknoClick(); };
    runAfter(ppmu1.onPopup, [this] {
        // The entry belongs to the detail grid alone, and it needs a line to work on because its
        // handler writes a number into the current line at once.
        PMExpendDtlRecWkno.setVisible(ppmu1.target() == &DBGrid1);
        PMExpendDtlRecWkno.setEnabled(!qDtl.isEmpty());
    });
}

// Tries a scan as a barcode first, then as a quantity, and last, if CBAddPmItno is ticked, as the
// number of a new item. A scan of "12" therefore counts as a quantity only when no item is found
// under that barcode. The header must exist by then, because the lookup takes its CUSTNO.
void TFPkItPchIn::EDBarKeyPress(const QString& code) {
    if (code.isEmpty())
        return;
    if (qMain.isEmpty())
        refuse("請先設定出貨單單頭資料");
    // Lives until the method returns, so the flag also covers the line that receiveScanned
    // appends.
    const Raised handOver(session().gbHandOver);
    qDtl.settle();
    if (FHalvaneDm().FindItemByBarcode(qMain["CUSTNO"].text(), code))
        return receiveScanned(FHalvaneDm().qItData);
    if (takeScannedQuantity(code))
        return;
    if (!CBAddPmItno.isChecked())
        refuse("輸入資料既不是商品條碼也不是數量");
    // The item is stored for good, so the receipt's own refusals come first.
    CheckNoPayments();
    EnterEditMode();
    FSADM().EnsureItem({code}, TFSADM::KeepExisting);
    receiveScanned(FSADM().qItData);
}

void TFPkItPchIn::receiveScanned(DataSet& item) {
    if (countScannedItem(item["ITEMNO"].text()))
        return;
    std::vector<Match> values{{"ITEMNO", item["ITEMNO"]}, {"ITNAME", item["ITNAME"]}};
    // If the box yields no amount, SHIPPRICE is left out of the new line's values instead of being
    // set to zero.
    if (const auto price = amountIn(EdShipprice.trimmed()))
        values.push_back({"SHIPPRICE", *price});
    qDtl.appendRow(values);
}

// Numbers the current line, then adds copies that differ in their number. The answer counts the
// copies and not the lines: "3" leaves four lines, each with its own WKNO. The current line is
// numbered and posted before the question, so it keeps its new number even when the question is
// cancelled.
void TFPkItPchIn::PMExpendDtlRecWknoClick() {
    qDtl["WKNO"] = nextSerialNumber();
    qDtl.post();
    QString answer = "1";
    const bool answered = gfInputBox("詢問", "複製筆數:", false, false, answer) && gfIsInteger(answer);
    // A cancelled box or an answer that is no integer makes no copies, and neither does zero or a
    // negative number.
    for (qint64 copies = answered ? amountIn(answer).value_or(1).whole() : 1; copies > 0; --copies) {
        gpCopyRecord(qDtl, false, true);
        qDtl["WKNO"] = nextSerialNumber();
        if (qDtl["SHIPQTY"].num() != 1) // worked out from the copied weight
            qDtl["SHIPQTY"] = 1;
        qDtl.post();
    }
}

bool TFPkItPchIn::connectHeadOffice() {
    const QString& database = session().gsMis_HD_FBDB;
    try {
        FHalvaneDm().HQDB.connect(databaseNamedBy(database), workstation().account);
        return true;
    } catch (const Error& error) {
        gpShowStatus(error.message().simplified());
        gpWarning("無法連線資料庫 " + database);
        return false;
    }
}

void TFPkItPchIn::EdHQShipnoKeyPress() {
    // The shipment starts a document of its own through BtnAddClick, so a record still being
    // edited has to be finished first.
    if (Editing)
        refuse("請先完成目前紀錄的編輯");
    if (!FHalvaneDm().HQDB.connected() && !connectHeadOffice())
        return;
    const QString &branch = session().gsMisCunoOnHQ, number = EdHQShipno.trimmed();
    gpOpenQuery(FHalvaneDm().qHQShipRec, {branch, number});
    const Records lines = FHalvaneDm().qHQShipRec.records();
    if (lines.empty())
        refuse(QString::asprintf("總公司出貨紀錄中沒有%s 單號:%s 的出貨紀錄", qUtf8Printable(branch),
                                 qUtf8Printable(number)));
    // The query's rows carry the header fields as well as the line fields, so the first row is
    // enough to start the receipt.
    startFromHeadOffice(lines.front());

    const Raised handOver(session().gbHandOver);
    for (const Record& line : lines) {
        // The item has to be on file before the new line gets its number from gpCopyFields.
        adoptItemOf(line);
        qDtl.append();
        gpCopyFields(
            line, qDtl,
            {"sdserno", "itemno", "itname", "wkdesc1", "shipqty", "shipprice", "ctnerqty", "v17", "itsize"},
            true);
        qDtl.post();
    }
}

// BtnAddClick comes first so that the values land in a new record. The supplier is set before the
// shipment's fields, since choosing one brings in the partner's terms and proposes a date, which
// would otherwise replace what the shipment says.
void TFPkItPchIn::startFromHeadOffice(const Record& shipment) {
    BtnAddClick();
    qMain["CUSTNO"] = session().gsMisHQSuppno;
    // Only -1 is carried over; with any other value the receipt keeps the IO that it was started
    // with.
    if (shipment["HEADERIO"].integer() == -1)
        qMain["IO"] = -1;
    gpCopyFields(shipment, qMain, {"curr", "ex_ratio", "shipdt", "smrmk", "terms", "invono", "pdt1"}, true);
    qMain["SHIPDVADD"] = shipment["SHIPNO"];
}

} // namespace zumis
