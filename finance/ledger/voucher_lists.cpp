// Voucher entry: the day's list, the day book, the line search, and printing.
#include "finance/ledger/accounts.h"
#include "finance/ledger/voucher_form.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "foundation/spreadsheets.h"
#include "platform/core/program_folder.h"

#include <QDir>

namespace zumis {

void TFACTvLegEdit::wireLists() {
    dt00.onChange = [this] { dt00CloseUp(); };
    BtnDailyGoto.onClick = [this] { goToVoucherOf(FAcDm().qACDaily); };
    BtnGoto.onClick = [this] { goToVoucherOf(FAcDm().qLegQY); };
    BtnLegToCsv.onClick = [this] { BtnLegToCsvClick(); };
    searchFrom(PnDaily);
    searchFrom(PnSearch);
}

void TFACTvLegEdit::dt00CloseUp() {
    // During an edit the pick is undone: the box goes back to the listed day, so requery() asks
    // for that day again.
    if (Editing)
        dt00.setDate(qMain.param("legdt").date());
    requery();
}

void TFACTvLegEdit::btnQyClick() {
    TFA0::btnQyClick();
    if (TabSheet2.isActive())
        gpOpenQuery(FAcDm().qACDaily, {DT11.date(), DT12.date(), gfRadioText(RGtype, 2)});
    if (TabSheet13.isActive())
        searchLines();
}

void TFACTvLegEdit::searchLines() {
    Values values{DT21.date(), DT22.date()};
    // The values are passed by position, so the boxes must stay in the order of the query's
    // parameters, after the two dates.
    for (const Edit* box : {&EdAcc2, &Edaccd, &edD12, &EdD22, &EdRmk2})
        values.push_back(gfLikeParam(box->text()));
    gpOpenQuery(FAcDm().qLegQY, values);
}

void TFACTvLegEdit::goToVoucherOf(DataSet& line) {
    requireNotEditing();
    if (line.isEmpty())
        return;
    // The list holds one day only, so the voucher's day has to be loaded before its number can be
    // found.
    dt00.setDate(line["LEGDT"].date());
    requery();
    qMain.locate("LEGNO", line["LEGNO"]);
    Ts1.activate();
}

void TFACTvLegEdit::BtnLegToCsvClick() {
    Query& found = FAcDm().qLegQY;
    if (!found.active())
        searchLines();
    std::vector<MemTable::Definition> fields;
    for (const GridColumn& column : exportedColumns())
        fields.push_back({column.field, found[column.field].type(), 0, column.title});
    // The copy limits the file to the exported columns, headed by the grid's titles.
    MemTable exported;
    exported.define(fields).load(found);

    const QString folder = drivePath("D:\\Acc\\");
    // The month is that of the end of the search period: 31 March 2024 gives AC202403.CSV. Another
    // export for that month gets the same name.
    const QString file = QDir::toNativeSeparators(folder + "AC" + formatDate("YYYYMM", DT22.date()) + ".CSV");
    QDir().mkpath(folder);
    gpQueryToCsv(exported, file);
    gpWarning("傳票轉到CSV完成 檔案位置:" + file);
}

void TFACTvLegEdit::BtnRfhClick() {
    // Whichever page is in front: the voucher's format can be chosen on any.
    if (qDtl.active())
        prepareVoucherPrint();
    TFA0::BtnRfhClick();
}

void TFACTvLegEdit::prepareVoucherPrint() {
    Session& report = session();
    // The heading comes from the first line. Its detail code and name go in front of the remark
    // only if the account has that code.
    qDtl.first();
    const QString detail = qDtl["ACCDNO"].text();
    const bool named = !detail.isEmpty() && FAcDm().hasDetailCode(qDtl["ACCNO"].text(), detail);
    report.rpttl1 = (named ? detail + qDtl["ACCDNAME"].text() + "  " : QString()) + qDtl["LEGRMK"].text();
    report.rpsummary = LabelSum.text();

    const int linesPerPage = FAcDm().giLegRow;
    FDmPuB().FillPrintPage(qDtl, linesPerPage, true);
    // Rounded up: 23 records at 10 a page make (23 + 9) / 10 = 3 pages, shown as "/3". The test
    // also keeps a page length of 0 from dividing by zero.
    if (linesPerPage > 0) {
        report.rptotal = (qDtl.recordCount() + linesPerPage - 1) / linesPerPage;
        report.rpsum1 = "/" + report.rptotal.toString();
    }
}

} // namespace zumis
