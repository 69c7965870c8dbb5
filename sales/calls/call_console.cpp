#include "sales/calls/call_console.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/main_window.h"
#include "foundation/routines.h"
#include "sales/documents/line_entry.h"
#include "sales/partners/partner_form.h"
#include "sales/shipping/shipment_form.h"

namespace zumis {
namespace {

/// A call is announced as "SS11", the number, and an "X" before whatever else the box has to say.
const QByteArray callMark = "SS11";
/// A line that never ends is noise.
constexpr int longestLine = 250;

} // namespace

TFSaTelCsCenter::TFSaTelCsCenter()
    : TFBarA0("FSaTelCsCenter", "來電客服主控台"),
      CallConsoleDesign(*this, session().TRAutoCommit, FDmPuB().qCudata, FHalvaneDm().QCuHisItem) {
    cpTel3_Sw.onChange = [this] { cpTel3_SwClick(); };
    cpTel3.onChunk = [this](const SerialChunk& chunk) { cpTel3ReceiveData(chunk); };
    cpTel3.onLost = [this] { cpTel3_Sw.setChecked(false); };
    qMain.afterScroll = qMain.declare("ALLOWVALUE").onValidate = [this] { showHistory(); };
    // A remark without a call would be logged as one.
    DataSource& calls = add<DataSource>("DsMain", qMain);
    calls.onDataChange = calls.onStateChange = [this] { EdRemark.setEnabled(!qMain.isEmpty()); };
    EdRemark.onExit = [this] { qMain.post(); };
    qDtl.onNewRecord = [this] { gpSetAuditFields(qDtl, true); };
    qDtl.beforePost = [this] { gpSetFieldDefaults(qDtl); };

    for (Edit* box : {&Ed0Cuno, &ED0Cunm, &Ed0CuContact, &Ed0Cutel})
        box->onReturn = [this] {
            FDmPuB().FindCust(Ed0Cuno.text(), ED0Cunm.text(), {}, Ed0Cutel.text(), Ed0CuContact.text());
        };
    DBGrid1.onDblClick = [this] { DBGrid1DblClick(); };
    DBGCuRec.onDblClick = [this] { DBGCuRecDblClick(); };
    BtnSel2Ship.onClick = [this] { BtnSel2ShipClick(); };
}

void TFSaTelCsCenter::FormActivate() {
    TFBarA0::FormActivate();
    openTodaysCalls();
    showHistory(); // other forms use the same query
}

void TFSaTelCsCenter::FormClose() {
    qMain.post();
    cpTel3.close();
    TFBarA0::FormClose();
}

void TFSaTelCsCenter::cpTel3_SwClick() {
    line_.clear();
    if (cpTel3_Sw.isChecked())
        cpTel3_Sw.setChecked(cpTel3.connect());
    else
        cpTel3.close();
}

void TFSaTelCsCenter::cpTel3ReceiveData(const SerialChunk& chunk) {
    for (const char byte : chunk.bytes) {
        if (static_cast<unsigned char>(byte) > ' ' && line_.size() < longestLine)
            line_ += byte;
        if (byte != '\r' && byte != '\n')
            continue;
        // Guarded, so that a call that cannot be stored does not take the next one with it.
        if (const QByteArray line = std::exchange(line_, {}); line.startsWith(callMark))
            guarded([&] {
                logCall(QString::fromLatin1(line.mid(callMark.size())).section(u'X', 0, 0), chunk.arrived);
            });
    }
}

void TFSaTelCsCenter::openTodaysCalls() {
    gpGetServerTime();
    if (qMain.active() && qMain.param(0) == Value(today()))
        return;
    qMain.post();
    qMain.openWith({today()});
}

void TFSaTelCsCenter::qMainNewRecord() {
    TFBarA0::qMainNewRecord();
    gpSetGenKey(qMain["PK_TLCHKD"]);
    qMain["TLCHKTYPE"] = "[CSTEL]";
    qMain["TLCHKDT"] = today();
}

void TFSaTelCsCenter::logCall(const QString& number, const QDateTime& arrived) {
    guarded([&] { qMain.post(); }); // a remark in progress
    ShowBarMsg({});
    openTodaysCalls();
    qMain.first();
    qMain.insert();
    // It may have waited behind a message box.
    qMain["CRDT"] = qMain["CRDT"].dateTime().addMSecs(workstationNow().msecsTo(arrived));
    qMain["TOOLNO"] = number;
    qMain.post();

    // A withheld number would match every partner who has no telephone.
    if (number.isEmpty())
        return;
    QCuTel.openWith({number});
    if (!QCuTel.isEmpty())
        tieCallTo(QCuTel.record());
}

void TFSaTelCsCenter::tieCallTo(const Record& customer) {
    qMain["ALLOWVALUE"] = customer["CUSTNO"];
    for (const char* shown : {"CUSTNAME", "CUSTNAMES", "CUSTTEL1", "CUSTBOSS", "CUSTADD", "CUSTCONTACT"})
        qMain[shown] = customer[shown];
    qMain.post();
    TabHistory.activate();
}

void TFSaTelCsCenter::showHistory() {
    FHalvaneDm().OpenPartnerHistory(qMain["ALLOWVALUE"].text(), shipType::salesShipment);
}

/// Ends the operation when there is no call, or its number was withheld.
QString TFSaTelCsCenter::callerNumber() {
    if (qMain["TOOLNO"].isEmpty())
        silentAbort();
    return qMain["TOOLNO"].text();
}

void TFSaTelCsCenter::DBGrid1DblClick() {
    const QString number = callerNumber();
    auto& customers = mainWindow().open<TFA0>("FsaCustDtlEdit");
    customers.BtnAddClick();
    customers.qMain["CUSTNO"] = number;
    customers.qMain["CUSTTEL1"] = number;
}

void TFSaTelCsCenter::DBGCuRecDblClick() {
    const QString number = callerNumber();
    if (FDmPuB().qCudata.isEmpty())
        return;
    const Record customer = FDmPuB().qCudata.record();
    tieCallTo(customer);
    qDtl.reopen();
    qDtl.appendRow({{"PK_CUSTD", gfGenId()},
                    {"CUSTNO", customer["CUSTNO"]},
                    {"TELDT", addressRowDate},
                    {"TP_CUD", number}});
}

void TFSaTelCsCenter::BtnSel2ShipClick() {
    const QString customer = qMain["ALLOWVALUE"].text();
    if (customer.isEmpty())
        return;
    // Copies: the shipment form opens the history query for its own ends.
    Records items = DBGSel.tickedRows();
    if (items.empty())
        items = DBGSel.dataSet()->records();
    std::vector<std::vector<Match>> lines;
    QStringList taken; // the history lists an item once for each description that it was shipped under
    for (const Record& item : items) {
        const QString number = item["ITEMNO"].text();
        if (isFreeText(number)) // a line of free text has no other name
            lines.push_back({{"ITEMNO", number}, {"WKDESC1", item["WKDESC1"]}, {"SHIPQTY", 1}});
        else if (!taken.contains(number))
            lines.push_back({{"ITEMNO", number}, {"ITNAME", item["ITNAME"]}, {"SHIPQTY", 1}});
        taken << number;
    }

    auto& shipment = mainWindow().open<TFPkItShip>("FPkItShip");
    if (shipment.Editing)
        refuse("請先將編輯中的出貨紀錄存檔");
    shipment.addForCustomer(customer, lines);
}

} // namespace zumis
