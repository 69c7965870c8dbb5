// Voucher entry: lines from the offset entry, open items, the account tree and templates.
#include "finance/ledger/accounts.h"
#include "finance/ledger/voucher_form.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

const QStringList detailCodes{"accdno", "accdno1", "accdno2"};
const QStringList particulars{"legrmk", "legcurr", "legexrate", "checkno"};

/// Appends a line and leaves it pending; it is dropped again when `fill` is refused.
void startLine(DataSet& lines, const Handler& fill) {
    lines.append();
    auto drop = qScopeGuard([&] { quietly([&] { lines.cancel(); }); });
    fill();
    drop.dismiss();
}

/// Sets both sides, because choosing a tax account has proposed an amount on one of them.
void setAmount(DataSet& line, bool debit, Currency amount, Currency foreignAmount = {}) {
    line["DBAMT"] = debit ? amount : 0;
    line["CRAMT"] = debit ? 0 : amount;
    line[debit ? "DBCURR" : "CRCURR"] = foreignAmount;
}

} // namespace

void TFACTvLegEdit::wireAids() {
    BTNcash.onClick = [this] { BTNcashClick(); };
    QUnBln.onCalcFields = [this] { TFAcDm::CalcUnBln(QUnBln); };
    Panel4.onDblClick = [this] { Panel4DblClick(); };
    for (Edit* box : {&EdACCNO, &EdACCDNO})
        box->onReturn = [this, box] {
            // The search reads the boxes, so it has to run before the box is cleared.
            Panel4DblClick();
            gpClearQueryEdit(*box);
        };
    DBGrid4.onDblClick = [this] { DBGrid4DblClick(); };
    VTVAccno.onDblClick = [this] { VTVAccnoDblClick(); };
    BtnAddNewSmpName.onClick = [this] { BtnAddNewSmpNameClick(); };
    DBGLegSmp.onDblClick = DBGLegList.onDblClick = [this] { DBGLegSmpDblClick(); };
}

void TFACTvLegEdit::BTNcashClick() {
    if (Edit6.trimmed().isEmpty())
        refuse("請輸入欲對切分錄之科目編號");
    // Brings a line still being edited to an end before the lines are read and new ones appended.
    qDtl.settle();
    const auto offset = [&](const Record& source, bool debit, Currency amount) {
        startLine(qDtl, [&] {
            qDtl["ACCNO"] = Edit6.trimmed();
            // Without the tick the list of fields is empty and no detail codes are copied.
            gpCopyFields(source, qDtl, cbAccDno.isChecked() ? detailCodes : QStringList(), true);
            qDtl["LEGRMK"] = source["LEGRMK"];
            setAmount(qDtl, debit, amount);
        });
        qDtl.post();
    };
    // One line evens out the whole voucher, with summary and codes from the current line. A
    // difference of -300 gives a debit of 300.
    if (CBTtl.isChecked())
        return offset(qDtl.record(), difference() < 0, difference().abs());
    // The lines are fetched once, before the loop, so the offsets appended in it are not offset in
    // turn. A line with 500 in credit gets one with 500 in debit.
    for (const Record& line : qDtl.records())
        offset(line, line["CRAMT"] != 0, line["DBAMT"].num() + line["CRAMT"].num());
}

void TFACTvLegEdit::Panel4DblClick() {
    const auto addRange = [&](const QString& field, const CheckBox& given, DatePicker& from, DatePicker& to) {
        // An unticked range still puts in its condition with two values, only with fixed limits in
        // place of the pickers.
        QUnBln.addCondition("and " + field + " between ? and ?", given.isChecked()
                                                                     ? Values{from.date(), to.date()}
                                                                     : Values{session().GDSYSBEGIN, noDate});
    };
    QUnBln.clearConditions();
    // Leaves out lines that themselves settle another one; a null counts as 0, so ordinary lines
    // remain.
    QUnBln.addCondition("and coalesce(ld.fromlegno, 0) = 0");
    addRange("lm.legdt", cb01Leg, dt01, dt02);
    addRange("ld.checkdt", cb01Chk, Dt03, Dt04);
    gpAddWhere(QUnBln, "ld.accno", EdACCNO.text());
    gpAddWhere(QUnBln, "ld.accdno", EdACCDNO.text());
    QUnBln.setParam("leg3dt", noDate);
    QUnBln.setParam("settlebook", "%");
    QUnBln.open();
}

// Settles the chosen open item in the voucher being entered. A debit item with 400 still open
// gives a credit of 400 on its own account and, when a balancing account is entered, a debit of
// 400 there.
void TFACTvLegEdit::DBGrid4DblClick() {
    if (qMain.isEmpty() || QUnBln.isEmpty())
        return;
    const Record item = QUnBln.record();
    const bool openDebit = item["DBAMT"] != 0;
    const auto takeOver = [&](const QString& account, bool withCodes, bool debit) {
        qDtl["ACCNO"] = account;
        gpCopyFields(item, qDtl, (withCodes ? detailCodes : QStringList()) + particulars, true);
        if (item["LEGEXRATE"] == 0 && qDtl["LEGCURR"].text() == "NTD") // postings name no currency
            qDtl["LEGEXRATE"] = 1;
        setAmount(qDtl, debit, item["BLNAMT"].num(), item["blnamtcurr"].num());
    };
    startLine(qDtl, [&] {
        takeOver(item["ACCNO"].text(), true, !openDebit);
        // Only the line on the item's own account refers back to it; the balancing line does not.
        qDtl["FROMLEGNO"] = item["LEGNO"];
        qDtl["FROMLEGSNO"] = item["LEGSNO"];
    });
    // With no balancing account the other line is left to the user, and the tab is changed
    // instead.
    if (EdBlnAccno.trimmed().isEmpty())
        TabSheet6.activate();
    else
        startLine(qDtl, [&] { takeOver(EdBlnAccno.trimmed(), IncluAccdno.isChecked(), openDebit); });
    showTotals();
}

void TFACTvLegEdit::VTVAccnoDblClick() {
    if (!VTVAccno.currentNode())
        return;
    const AccountNode node = *VTVAccno.currentNode();
    // On this tab a double click only fills in the search boxes and leaves the voucher alone.
    if (TabSheet7.isActive()) {
        EdACCNO.setText(node.account);
        EdACCDNO.setText(node.detail);
        return;
    }
    if (qMain.isEmpty())
        return;
    // A current line without an amount is overwritten, so an account can be picked again or a
    // template line replaced; once it has an amount, a new line is begun.
    if (qDtl.isEmpty() || qDtl["DBAMT"].num() + qDtl["CRAMT"].num() > 0)
        qDtl.append();
    // Raised before the first field is set, so that it covers all the assignments below.
    const Raised copying(session().gbCopyingRec);
    qDtl["ACCNO"] = node.account;
    qDtl["ACCNAME"] = node.accountName;
    qDtl["ACCDNO"] = node.detail;
    qDtl["LEGRMK"] = node.detailName;
    DBGDtl.focus();
}

void TFACTvLegEdit::BtnAddNewSmpNameClick() {
    // The trimmed name is written back, so a name of blanks counts as empty and the template is
    // saved without outer blanks.
    EDNewSmpName.setText(EDNewSmpName.trimmed());
    if (EDNewSmpName.text().isEmpty())
        refuse("請先輸入範本名稱");
    FAcDm().saveTemplate(EDNewSmpName.text(), gpFieldToList(qDtl["noandname"]));
}

void TFACTvLegEdit::DBGLegSmpDblClick() {
    const Records items = FAcDm().MtLegList.records();
    // Checked before BtnAddClick(), so that an empty template does not begin a new voucher.
    if (items.empty())
        return;
    if (!Editing)
        BtnAddClick();
    qDtl.settle();
    const Raised copying(session().gbCopyingRec);
    // Only account, name and summary come from the template. The amounts start at 0 and are left
    // for the user to enter.
    for (const Record& item : items)
        qDtl.appendRow({{"ACCNO", item["accno"]},
                        {"ACCNAME", item["accname"]},
                        {"LEGRMK", item["legrmk"]},
                        {"DBAMT", 0},
                        {"CRAMT", 0}});
}

} // namespace zumis
