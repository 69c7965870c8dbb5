/*
 * Enters and approves stock adjustment documents, each a header in qMain with its lines in qDtl. A
 * document is begun by the clerk, by a scanned employee or by another form's hand-over through
 * startDocument, and all of them go through the same Save. There qMainBeforePost checks the header
 * and draws its number, and beforeCommit copies the stored direction and date to the lines. Where
 * approval is in use, quantities wait in CTNERQTY until BtnTranToIoQtyClick moves them to IOQTY.
 */
#include "stock/inventory/movement_form.h"

#include "foundation/client_profile.h"
#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "sales/documents/line_entry.h"
#include "stock/inventory/inventory_data.h"

namespace zumis {
namespace {

const QStringList shownItemFields{"ITNAME", "ITUNIT", "ITTHISQTY", "ITLASTQTY", "ITPLACE"};

} // namespace

TFINItemioEdit::TFINItemioEdit()
    : TFA0("FINItemioEdit", "產品庫存調整作業"), MovementDesign(*this, FINDM().QInLotedit) {
    qMain.declare("M_ITEMIONO").enterPasses = true; // given at Save
    // The line number is the clerk's to give when the lines are to be listed otherwise; most leave it blank.
    qDtl.declare("RCTN4").enterPasses = true;
    qMain.declare("IOTYPE").onValidate = [this] { qMainIOTYPEValidate(); };
    qDtl.declare("ITEMNO").onValidate = [this] { qDtlITEMNOValidate(); };
    for (const char* name : {"INWT", "IOKG"})
        qDtl.declare(name).onValidate = [this] { qDtlINWTValidate(); };

    BtnTranToIoQty.onClick = [this] { BtnTranToIoQtyClick(); };
    BtnGoto.onClick = [this] { BtnGotoClick(); };
    edbar.upperCase = true;
    wireScanBox(edbar, [this](const QString& text) { edbarKeyPress(text); });
    offerItems({Editno1});
    offerPhrases({inputOf(qMain, "IORMK")});
    searchFrom(PnLines);
}

void TFINItemioEdit::FormCreate() {
    TFA0::FormCreate();
    DT00.setDate(firstRecentDay());
    showRecentDays(dt11, dt12);
    if (!gfUseIoApproval())
        gpHideGridColumns(DBGDtl, "ctnerqty");
}

// The header.

void TFINItemioEdit::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    qMain.setParam("iodt", DT00.date());
}

void TFINItemioEdit::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    gpOpenQuery(qDtl, {qMain["M_ITEMIONO"]});
    DBText2.setVisible(!qMain["IORMK2"].isEmpty());
    BtnTranToIoQty.setVisible(session().gbIoApproval && qMain["IORMK2"].isEmpty());
}

void TFINItemioEdit::QMainNewRecord() {
    TFA0::QMainNewRecord();
    qMain["IODT"] = today();
    qMain["IOTYPE"] = "K";
}

void TFINItemioEdit::qMainIOTYPEValidate() {
    // -1 takes stock out and 1 brings it in: types O, D and K give -1, while R and J give 1.
    qMain["IO"] = occursIn(qMain["IOTYPE"].text(), "O;D;K") ? -1 : 1;
}

// Every row key comes from the same generator, so its last four digits may come round within a month.
QString TFINItemioEdit::nextNumber() {
    constexpr int attempts = 100;
    QString number;
    // A candidate starts with the letter M and the type, so MK for type K, and one that jinitemio
    // already holds is passed over. The bound keeps Save from looping without end.
    for (int i = 0; i < attempts; ++i) {
        number = nextDocumentNo(u'M' + qMain["IOTYPE"].text(), "MIS_SNO");
        if (TR1.select("select 1 from jinitemio where m_itemiono = ?", {number}).empty())
            break;
    }
    return number;
}

// Date and type are required like the key, but unlike it they stay changeable.
void TFINItemioEdit::qMainBeforePost() {
    // The checks stand before nextNumber, so a refused header uses up no number; the inherited
    // step comes last and finds the key filled in.
    if (qMain["IO"].integer() == 0 || qMain["IOTYPE"].isEmpty())
        refuse("請點選正確的調整別(加，減..)");
    if (qMain["IODT"].isNull() || qMain["IODT"].date() == noDate)
        refuse("請輸入 " + qMain["IODT"].displayLabel() + " 之值");
    if (qMain["M_ITEMIONO"].isEmpty())
        qMain["M_ITEMIONO"] = nextNumber();
    TFA0::qMainBeforePost();
}

// In the order of the items, so that two clerks who save at once take the items' locks in the same order.
void TFINItemioEdit::beforeCommit() {
    // As stored: a colleague may have changed the type or the date since the header was read.
    for (const Record& header :
         TR1.select("select io, iodt, m_itemiono from jinitemio where m_itemiono = ?", {qMain["M_ITEMIONO"]}))
        TR1.execute("update jinitemiom set io = :io, iodt = :iodt"
                    " where wkissuno = :wkissuno and iotype in ('O', 'R', 'J', 'K', 'D')"
                    "   and (io <> :io or iodt <> :iodt) order by itemno, itemiono",
                    header.values());
}

// The lines.

void TFINItemioEdit::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    gpSetGenKey(qDtl["ITEMIONO"]);
    qDtl["WKISSUNO"] = qMain["M_ITEMIONO"];
    qDtl["IODT"] = qMain["IODT"];
    qDtl["IOTYPE"] = qMain["IOTYPE"];
    // Zero, so that a line with only CTNERQTY filled passes the check made at approval.
    qDtl["IOQTY"] = 0;
}

void TFINItemioEdit::qDtlITEMNOValidate() {
    if (skipsLookUps())
        return;
    if (!FHalvaneDm().FindItem({}, qDtl["ITEMNO"].text()))
        refuse(ZuConst::unknownItem);
    takeItemFields(qDtl, FHalvaneDm().qItData, shownItemFields);
}

void TFINItemioEdit::qDtlINWTValidate() {
    const Currency weight = qDtl["IOKG"].num(), unitWeight = qDtl["INWT"].num();
    // Without both weights the typed quantity stands: 10 kg with a unit weight of 0 gives a
    // product of 0 and leaves IOQTY alone.
    if (weight * unitWeight > 0)
        qDtl["IOQTY"] = FDmPuB().QtyFromKg(qDtl["ITUNIT"].text(), weight, unitWeight);
}

void TFINItemioEdit::BtnTranToIoQtyClick() {
    if (qDtl.isEmpty())
        refuse(ZuConst::headerWithoutLines);
    // Looks at every line before changing one, so a refusal leaves the document as it was. The
    // next pass would overwrite a quantity already in IOQTY.
    qDtl.forEach([this] {
        if (qDtl["IOQTY"].num() != 0)
            refuse("已有異動數 請修正資料後 再核准");
    });
    gpGetServerTime(true);
    qDtl.changeEach([this] {
        qDtl["IOQTY"] = qDtl["CTNERQTY"].num();
        qDtl["CTNERQTY"] = 0;
    });
    qMain["IODT"] = today();
    qMain["IORMK2"] = "[核准:" + session().gsuser + u'@' + gfDateTimeText(false, session().gtnow) + u']';
    BtnSavClick();
}

// Hand-overs.

void TFINItemioEdit::startDocument(const QString& type, const QString& remark, QDate date) {
    // Must come first: QMainNewRecord presets today's date and type K, which the lines below then
    // replace.
    BtnAddClick();
    qMain["IODT"] = date;
    qMain["IORMK"] = remark;
    qMain["IOTYPE"] = type;
}

void TFINItemioEdit::AddFromItemList(const QString& type, const QString& remark, Currency quantity,
                                     QDate date) {
    const QStringList items = session().gslShare;
    startDocument(type, remark, date);
    const DataSet::Frozen frozen(qDtl);
    // gbHandOver is not raised here, because the rows bring only number and quantity and need the
    // look-up for name and unit.
    for (const QString& item : items)
        qDtl.appendRow({{"ITEMNO", item}, {"IOQTY", quantity}});
}

void TFINItemioEdit::AddFromCount(const QString& remark, const Field& item, const Field& quantity,
                                  QDate date) {
    const Records counted = item.dataSet().records();
    startDocument("J", remark, date);
    // Lowered again on leaving, also when a row is refused. The counted rows bring their own item
    // fields, copied below.
    const Raised handOver(session().gbHandOver);
    const DataSet::Frozen frozen(qDtl);
    for (const Record& line : counted) {
        qDtl.append();
        qDtl["ITEMNO"] = line[item.name()];
        qDtl["IOQTY"] = line[quantity.name()];
        gpCopyFields(line, qDtl, shownItemFields, true);
        qDtl.post();
    }
}

void TFINItemioEdit::issueComponents(const QString& remark, const std::vector<ComponentNeed>& needs,
                                     bool pending) {
    // A pending need of 5 goes to CTNERQTY and leaves IOQTY at 0, so nothing moves until it is
    // approved; otherwise it goes straight to IOQTY.
    startDocument("O", remark, today());
    const Raised handOver(session().gbHandOver);
    const DataSet::Frozen frozen(qDtl);
    for (const ComponentNeed& need : needs)
        qDtl.appendRow({{"ITEMNO", need.itemNo},
                        {"ITNAME", need.itemName},
                        {pending ? "CTNERQTY" : "IOQTY", need.quantity}});
}

// Searching the lines.

void TFINItemioEdit::btnQyClick() {
    TFA0::btnQyClick();
    if (TabSheet2.isActive())
        FINDM().FindMovementLines(
            {gfRadioText(RGType, 1), Editno1.text(), Editname1.text(), dt11.date(), dt12.date()});
}

void TFINItemioEdit::BtnGotoClick() {
    DataSet& line = FINDM().QInLotedit;
    if (line.isEmpty())
        return;
    requireNotEditing();
    Ts1.activate();
    // Set before the search, because QMainBeforeOpen reads DT00 whenever the headers are opened.
    DT00.setDate(line["IODT"].date());
    quickSearch(line["M_ITEMIONO"].text());
    QQ1.clear();
}

// The scanner.

void TFINItemioEdit::edbarKeyPress(const QString& text) {
    // Length decides first: more than seven characters is an item label, anything up to seven a
    // two-digit command with its value. 12A015 issues to employee A015, 13A015 takes back from
    // them and 005 sets quantity 5. A command's value can therefore have at most five characters.
    constexpr int longestCommand = 7;
    const QString command = text.left(2), value = text.mid(2);
    if (text.size() > longestCommand) {
        ScanAddItem(text);
    } else if (command == "12" || command == "13") {
        scanEmployee(command == "12" ? "O" : "R", value);
    } else if (command == "00") {
        scanQuantity(value);
    } else if (command == "77") {
        saveIfEditing();
    } else if (command == "99") {
        RollbackEdit();
        closeForm();
    } else {
        refuse("條碼值輸入錯誤!");
    }
}

void TFINItemioEdit::ScanAddItem(const QString& text) {
    if (!Editing)
        refuse("請先刷入領料(退庫)人員條碼!");
    // Text before the first & is the item and the rest its ITIOTYPE, empty without an &. A
    // repeated scan adds another line of 1.
    qDtl.appendRow({{"ITEMNO", text.section(u'&', 0, 0)}, {"ITIOTYPE", text.section(u'&', 1)}, {"IOQTY", 1}});
}

void TFINItemioEdit::scanEmployee(const QString& type, const QString& employee) {
    // A second employee scanned during an edit changes the same document instead of starting
    // another.
    if (!Editing)
        BtnAddClick();
    qMain["IOTYPE"] = type;
    qMain["IOEMPNO"] = employee;
}

void TFINItemioEdit::scanQuantity(const QString& text) {
    // The quantity goes to the current line, so an item has to be scanned first.
    const auto quantity = amountIn(text);
    if (!quantity || qDtl.isEmpty())
        refuse("數量輸入錯誤!");
    qDtl["IOQTY"] = *quantity;
}

} // namespace zumis
