/*
 * Lists ledger lines of the notes or the plain payable and receivable accounts, shows what each
 * still has open, and settles chosen rows with a posted voucher. The active tab decides through
 * list() which of two queries is searched, scrolled and settled. Calculated fields derive the open
 * balance from the line's amount less PAYAMT, and settle() later writes that balance into the
 * voucher. Since the rows may be old by then, settle() first compares each with the books under a
 * lock, and the list is reopened after a posting.
 */
#include "finance/ledger/notes_form.h"

#include "finance/ledger/accounts.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

constexpr int settledColor = 16572644;

// Takes the first name that is filled: CKTTL when the option is on, then ACCDNAME, then a name
// typed into CHECKNO. A number such as AB123 starts with A, which does not sort after Z, so it
// gives an empty string, while a text whose first character sorts after Z is returned whole.
QString payeeOf(DataSet& item) {
    if (FAcDm().gbGetCheckTtlFromJsacustm && !item["CKTTL"].isEmpty())
        return item["CKTTL"].text();
    if (!item["ACCDNAME"].isEmpty())
        return item["ACCDNAME"].text();
    const QString number = item["CHECKNO"].text(); // or a name that was written in its place
    return compareText(number.left(1), u"Z") > 0 ? number : QString();
}

/// Whether the item is still as open as the list shows it. Its line stays locked until the posting ends, so
/// that two clerks cannot both settle it.
bool lockUnchanged(const Record& item) {
    // The line is locked before its settlements are summed, so that another settlement waiting for
    // the same lock cannot come between the two reads.
    db::Transaction& books = ledger().ledgerTransaction();
    const Records line =
        books.select("select dbamt, cramt from jaclegd where legsno = ? with lock", {item["LEGSNO"]});
    // A sum without grouping gives one row even when nothing matches, so front() has a row to
    // return for an item not yet settled.
    const Record settled = books
                               .select("select sum(dbamt) as dbamt, sum(cramt) as cramt from jaclegd"
                                       " where fromlegsno = ?",
                                       {item["LEGSNO"]})
                               .front();
    // Settlements stand on the side opposite to the item. A line with CRAMT 1000 listed with
    // PAYAMT 300 passes while the debits that settle it still add up to 300; after a further 200
    // they make 500 and the check fails. A line deleted meanwhile fails too.
    return !line.empty() && line[0]["DBAMT"].num() == item["DBAMT"].num() &&
           line[0]["CRAMT"].num() == item["CRAMT"].num() &&
           settled[item["CRAMT"].num() > 0 ? "DBAMT" : "CRAMT"].num() == item["PAYAMT"].num();
}

// Exactly one side receives the balance and the other stays 0, because settle() passes both on. A
// payable of 1000 with 300 paid gets BlnCrAmt 700 and BlnDbAmt 0.
void calcNoteFields(DataSet& item, bool payable) {
    const Currency amount = item[payable ? "CRAMT" : "DBAMT"].num();
    item["ACLEGNO"] = TFDmPuB::GetLegNoText(item);
    item["chkdt"] = item["CHECKDT"];
    item["chkamt"] = amount.whole();
    item["custckttl"] = payeeOf(item);
    item["BlnCrAmt"] = item["BlnDbAmt"] = 0;
    item[payable ? "BlnCrAmt" : "BlnDbAmt"] = amount - item["PAYAMT"].num();
}

} // namespace

TFAcCheckQy::TFAcCheckQy() : TFQ0("FAcCheckQy", "票據資料查詢"), NotesDesign(*this, FAcDm()) {
    qApCheck.onCalcFields = [this] { calcNoteFields(qApCheck, true); };
    qArCheck.onCalcFields = [this] { calcNoteFields(qArCheck, false); };
    // A change of tab changes what list() returns, so the settlements must be loaded again then,
    // just as after a scroll.
    qApCheck.afterScroll = qArCheck.afterScroll = PgLists.onChange = [this] { showSettlements(); };
    markRows(MGRID, settledColor, [this] { return qApCheck["BlnCrAmt"].num() == 0; });
    markRows(ArGrid, settledColor, [this] { return qArCheck["BlnDbAmt"].num() == 0; });
    BitBtn2.onClick = [this] { BitBtn2Click(); };
}

void TFAcCheckQy::FormCreate() {
    TFQ0::FormCreate();
    for (DatePicker* picker : {&dtleg, &DT02, &DT11, &DT12})
        picker->setDate(today());
    DT01.setDate(today().addMonths(-1));
    FAcDm().OpenAccList(true);
    FAcDm().LoadAcConst();
    FAcDm().qToLegDtl.close();
}

void TFAcCheckQy::btnQyClick() {
    const Ledger& accounts = ledger();
    const bool notes = RGtype.index() == Notes;
    Query& items = list();
    // The conditions below are added anew on each click, so those of the previous search have to
    // go first.
    gpClearWhere(items);
    // The amount condition keeps to the side on which an item arises. A debit on a payable
    // account, such as a settlement, is therefore not listed as an item.
    if (TabPayable.isActive())
        items.addCondition("and ld.accno = ? and ld.cramt > 0",
                           {notes ? accounts.gsAccnoNotesPay : accounts.gsAccnoAP});
    else
        items.addCondition("and ld.accno = ? and ld.dbamt > 0",
                           {notes ? accounts.gsAccnoNotesRec : accounts.gsAccnoAR});
    gpAddWhere(items, "ld.accdno", Ed0Dno.text());
    gpAddWhere(items, "ld.accdno1", Ed0Dno1.text());
    gpAddWhere(items, "ld.checkno", EdChkno.text());
    session().rpdate_date.clear();
    if (CBLEGDT.isChecked())
        gpAddWhereDate(items, "lm.legdt", DT01.date(), DT02.date());
    if (Cbchkdt.isChecked())
        gpAddWhereDate(items, "ld.checkdt", DT11.date(), DT12.date());
    // One settling line is enough for Cashed: an item of 1000 with 300 settled is listed there,
    // not among the unsettled ones.
    if (RgCheckPay.index() != AnyState)
        items.addCondition(QString(RgCheckPay.index() == Cashed ? "and" : "and not") +
                           " exists (select 1 from jaclegd fld where ld.legsno = fld.fromlegsno)");
    items.open();
}

void TFAcCheckQy::showSettlements() {
    // An empty list has no LEGSNO to read, so 0 is passed in its place.
    FAcDm().qToLegDtl.openWith({list().isEmpty() ? Value(0) : list()["LEGSNO"]});
}

// forEach() makes one row after another current, and isTicked() is asked about that row. With
// AllRows the ticks are ignored.
Records TFAcCheckQy::chosenRows(const RadioGroup& choice) const {
    const Grid& grid = TabPayable.isActive() ? MGRID : ArGrid;
    Records rows;
    list().forEach([&] {
        if (choice.index() == AllRows || grid.isTicked())
            rows.push_back(list().record());
    });
    return rows;
}

void TFAcCheckQy::BitBtn1Click() {
    // The table is emptied so that cheques of an earlier run do not come along, and it is filled
    // and sorted before the base handler runs.
    MemTable& cheques = FDmPuB().MTCheck;
    cheques.empty();
    gpAppendRecords(cheques, chosenRows(RGRP));
    cheques.sort(TFDmPuB::checkOrder);
    TFQ0::BitBtn1Click();
}

void TFAcCheckQy::BitBtn2Click() {
    requireRight(ChangeRight);
    // The target account and its codes are the same for all rows, so they are checked once, before
    // the question and the posting.
    if (ledger().ChkAccno(EdToAccno.trimmed()) == Ledger::notPostable)
        refuse("科目編號錯誤");
    if (!FAcDm().ChkAccdno(EdToAccno.trimmed(), EdToAccdno.trimmed(), EdToAccD1no.trimmed(),
                           EdToAccd2no.trimmed(), {}, true))
        refuse("明細碼錯誤");
    const Posting posting{.date = dtleg.date(), .question = postingQuestion("沖帳傳票轉出OK", dtleg.date())};
    const bool posted = ledger().post(posting, [&](Voucher& voucher) {
        for (const Record& item : chosenRows(RGGridselectd))
            settle(voucher, item);
    });
    // The rows still hold the old PAYAMT after a posting; without reopening, lockUnchanged() would
    // refuse a further settlement of a partly settled item.
    if (posted)
        list().reopen();
}

void TFAcCheckQy::settle(Voucher& voucher, const Record& item) const {
    const auto text = [&](const char* field) { return item[field].text(); };
    if (!lockUnchanged(item))
        refuse(text("LEGRMK") + " 此筆紀錄已被沖帳或修改 請重新查詢");
    // Takes the open balance back on the item's own account: a payable with 700 open is debited
    // 700 here, and the target account is credited 700 below. Only this line names the voucher and
    // line it settles.
    voucher.add({.account = text("ACCNO"),
                 .detail = text("ACCDNO"),
                 .detail1 = text("ACCDNO1"),
                 .detail2 = text("ACCDNO2"),
                 .summary = text("LEGRMK"),
                 .debit = item["BlnCrAmt"].num(),
                 .credit = item["BlnDbAmt"].num(),
                 .chequeNo = text("CHECKNO"),
                 .settledVoucher = item["LEGNO"].integer(),
                 .settledLine = item["LEGSNO"].integer()});

    // The first choice keeps the item's codes, the second puts the entered code in front and moves
    // the item's along, the third takes the entered ones. Codes A, B, C with X entered become X,
    // A, B under the second; C is dropped.
    const QStringList codesByChoice[] = {
        {text("ACCDNO"), text("ACCDNO1"), text("ACCDNO2")},
        {EdToAccdno.trimmed(), text("ACCDNO"), text("ACCDNO1")},
        {EdToAccdno.trimmed(), EdToAccD1no.trimmed(), EdToAccd2no.trimmed()}};
    const QStringList& codes = codesByChoice[RGDno.index()];
    voucher.add({.account = EdToAccno.trimmed(),
                 .detail = codes[0],
                 .detail1 = codes[1],
                 .detail2 = codes[2],
                 .summary = "沖帳：" + text("LEGRMK"),
                 .debit = item["BlnDbAmt"].num(),
                 .credit = item["BlnCrAmt"].num(),
                 .chequeNo = text("CHECKNO"),
                 .dueDate = item["CHECKDT"].isNull() ? noDate : item["CHECKDT"].date()});
}

} // namespace zumis
