// The accounting data module: lists of voucher lines, open items, templates and invoice lines.
#include "finance/ledger/accounts.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "platform/io/files.h"

namespace zumis {
namespace {

// A template is "1101_現金&summary;4101_銷貨收入&summary".
const QString itemSeparator = ";";
const QString nameMark = "_";
const QString summaryMark = "&";

// The lists don't all select the same columns; a missing one reads as null, so the shared
// calculations can treat it as having no value.
Value valueOrNull(DataSet& row, const char* name) {
    const Field* field = row.findField(name);
    return field ? field->value() : Value();
}

void calcLineFields(DataSet& row, bool withDetailCodes = false) {
    row["ACLEGNO"] = TFDmPuB::GetLegNoText(row);
    row["DNO"] = TFAcDm::GetDnoText(row);
    TFAcDm::CalcLegRmk(row, withDetailCodes);
}

// Replaces the conditions of the previous scope. The book is a LIKE pattern, so one scope can
// cover several kinds of voucher.
void restrictTo(Query& lines, const LineScope& scope) {
    lines.clearConditions();
    lines.addCondition("and lm.legdt between ? and ? and lm.fintx like ? and ld.accno = ?",
                       {scope.from, scope.to, scope.book, scope.account});
    // An unset detail adds no condition, while an empty one finds the lines without a code,
    // whether stored as null or as empty text.
    if (scope.detail)
        lines.addCondition(scope.detail->isEmpty() ? "and coalesce(ld.accdno, '') = ?" : "and ld.accdno = ?",
                           {*scope.detail});
    if (!scope.detail1.isEmpty())
        lines.addCondition("and ld.accdno1 = ?", {scope.detail1});
    if (!scope.detail2.isEmpty())
        lines.addCondition("and ld.accdno2 = ?", {scope.detail2});
}

} // namespace

void TFAcDm::wireLists() {
    for (Query* list : {&qACDaily, &QchkLeg, &qToLegDtl})
        list->onCalcFields = [list] { calcLineFields(*list); };
    QaccLeg.onCalcFields = [this] {
        calcLineFields(QaccLeg, true);
        QaccLeg["LEGYM"] = formatDate("yyyy/mm", QaccLeg["LEGDT"].date());
    };
    qLegQY.onCalcFields = [this] {
        calcLineFields(qLegQY);
        // Only accounts beginning with 5, 6, 7 or 8 count as cost: 5101 with a debit of 300 and a
        // credit of 100 gives 200, and 1101 gives 0.
        const bool isCost = occursIn(qLegQY["ACCNO"].text().left(1), "5678");
        qLegQY["accno_amt"] = isCost ? qLegQY["DBAMT"].num() - qLegQY["CRAMT"].num() : 0;
    };
    qLegUnEven.onCalcFields = [this] { qLegUnEven["ACLEGNO"] = TFDmPuB::GetLegNoText(qLegUnEven); };
    QUnBln.onCalcFields = [this] { CalcUnBln(QUnBln); };
    QLegSmp.afterScroll = [this] { LoadLegSmp(); };
    QInvoRec.onCalcFields = [&line = QInvoRec] {
        // Pricing by quantity and by weight add up: 2 at 50 and 1.5 kg at 30 give 145. The sign is
        // dropped before rounding, so a quantity of -2 at 50 shows 100.
        const Currency amount =
            line["INVOQTY"].num() * line["INVOPRICE"].num() + line["INVOKG"].num() * line["KGPRICE"].num();
        line["itemamt"] = amount.abs().rounded();
    };
}

void TFAcDm::openLedgerLines(const LineScope& scope) {
    restrictTo(QaccLeg, scope);
    QaccLeg.open();
}

void TFAcDm::openOpenItems(Query& items, const LineScope& scope, bool onlyWithDueDate) {
    restrictTo(items, scope);
    // A line that settles another voucher isn't an open item itself.
    items.addCondition("and coalesce(ld.fromlegno, 0) = 0");
    // BETWEEN fails on null, so lines without a check date drop out as well as those outside the
    // range.
    if (onlyWithDueDate)
        items.addCondition("and ld.checkdt between '2000/01/01' and '8888/08/08'");
    // These parameters belong to the query's own text and are set apart from the conditions; both
    // must be in place before it opens.
    items.setParam("leg3dt", scope.to);
    items.setParam("settlebook", scope.book);
    items.open();
}

void TFAcDm::CalcLegRmk(DataSet& row, bool withDetailCodes) {
    const auto value = [&](const char* name) { return valueOrNull(row, name); };
    QString text = row["LEGRMK"].text();
    // The text is trimmed before each addition, so the blanks that end the pieces don't pile up.
    const auto append = [&](const QString& more) { text = text.trimmed() + u' ' + more; };
    for (const char* code : {"ACCDNO1", "ACCDNO2"})
        if (withDetailCodes && !value(code).isEmpty())
            append(value(code).text() + u' ');

    // The currency code is shown only for a rate other than 1, and only if the remark doesn't
    // already mention it. This is settled before the amounts are added, so a debit and a credit
    // amount are treated alike.
    const Currency rate = value("LEGEXRATE").num();
    const QString currency =
        rate != 1 && !occursIn(value("LEGCURR").text(), text) ? value("LEGCURR").text() : "";
    const auto foreign = [&](const char* amount) {
        return currency + gfCurrText(2, false, 0, value(amount).num()) + " * " + rate.toString();
    };
    if (value("LEGQTY") != 0)
        append(value("LEGQTY").num().toString() + value("LEGUNIT").text() + u' ');
    if (value("DBCURR") != 0)
        append(foreign("DBCURR") + u' ');
    if (value("CRCURR") != 0)
        append(u'(' + foreign("CRCURR") + u')');
    if (!value("CHECKNO").isEmpty())
        append(value("CHECKNO").text());
    // A date can be missing in two ways, as null or as noDate, and neither is to be printed.
    if (!value("CHECKDT").isNull() && value("CHECKDT").date() != noDate)
        append(formatDate("yy/mm/dd", value("CHECKDT").date()));
    row["RMK"] = text;
}

QString TFAcDm::GetDnoText(DataSet& row) {
    QStringList codes{row["ACCDNO"].text(), row["ACCDNO1"].text(), row["ACCDNO2"].text()};
    // Only trailing empty codes go, so a gap keeps its place: "A", "", "2" gives "A..2", while
    // "A", "", "" gives "A". The first code stays even when it is empty.
    while (codes.size() > 1 && codes.last().isEmpty())
        codes.removeLast();
    return codes.join(u'.');
}

void TFAcDm::CalcUnBln(DataSet& row) {
    // A line is open on the side that has its amount, and what was booked on the other side
    // reduces it: DBAMT 1000 with SUMCR 400 leaves 600. The foreign amounts follow the side chosen
    // here, even if they are zero.
    const bool debit = row["DBAMT"].num() != 0;
    row["BLNAMT"] = row[debit ? "DBAMT" : "CRAMT"].num() - row[debit ? "SUMCR" : "SUMDB"].num();
    row["blnamtcurr"] = row[debit ? "DBCURR" : "CRCURR"].num() - row[debit ? "SUMCURRCR" : "SUMCURRDB"].num();
    calcLineFields(row);
}

// Runs on each move in QLegSmp, so MtLegList always follows the current template.
void TFAcDm::LoadLegSmp() {
    std::vector<Values> lines;
    for (const QString& item : gfStrToList(decodeText(QLegSmp["GRIDDATA"].bytes()), itemSeparator)) {
        const QString account = item.section(summaryMark, 0, 0);
        // "1101_現金&summary" gives 1101, 現金 and summary. The name and the summary are taken to the
        // end, so a further "_" in the name or "&" in the summary is kept.
        lines.push_back({account.section(nameMark, 0, 0).trimmed(), account.section(nameMark, 1),
                         item.section(summaryMark, 1)});
    }
    MtLegList.setRows(std::move(lines));
}

QString TFAcDm::templateItem(DataSet& line) {
    QString item =
        line["ACCNO"].text() + nameMark + line["ACCNAME"].text() + summaryMark + line["LEGRMK"].text();
    // A semicolon inside a name or summary would split the item on loading, so a full-width one
    // takes its place. All blanks go, also those between words.
    return item.remove(u' ').replace(itemSeparator, "；");
}

void TFAcDm::saveTemplate(const QString& name, const QStringList& items) {
    // The same converted key is used to store the template and to find it again after the
    // reopening.
    const Value key = QLegSmp["FORMGRID"].converted(name);
    QLegSmp.transaction().execute("update or insert into jmisgrid (empno, formgrid, griddata)"
                                  " values ('[傳票範本]', ?, ?) matching (empno, formgrid)",
                                  {key, items.join(itemSeparator).toUtf8()});
    QLegSmp.reopen();
    QLegSmp.locate("FORMGRID", key);
}

void TFAcDm::OpenInvoRec(const InvoiceLineSearch& search) {
    gpClearWhere(QInvoRec);
    const std::pair<const char*, QString> conditions[] = {
        {"iv.rcvno", search.buyerId},   {"iv.rcvname", search.buyerName},     {"iv.custno", search.partnerNo},
        {"iv.invostate", search.state}, {"id.invoitemname", search.itemName}, {"iv.taxname", search.company},
        {"iv.invono", search.invoiceNo}};
    // "isempty" is filtered out here, ahead of gpAddWhere.
    for (const auto& [field, value] : conditions)
        if (value != "isempty")
            gpAddWhere(QInvoRec, field, value);
    gpAddWhereDate(QInvoRec, "iv.invodt", search.from, search.to);
    // Blank invoices carry noDate or a date up to ten days after it in initdt; issued ones end ten
    // days before it. A null date fits neither range and is found only with Any, which adds no
    // condition.
    if (search.issue != InvoiceLineSearch::Any)
        QInvoRec.addCondition("and iv.initdt between ? and ?",
                              search.issue == InvoiceLineSearch::Issued
                                  ? Values{session().GDSYSBEGIN, noDate.addDays(-10)}
                                  : Values{noDate, noDate.addDays(10)});
    gpOpenQuery(QInvoRec);
}

} // namespace zumis
