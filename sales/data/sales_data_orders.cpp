// The order lines: searching them, changing them, and the detail sets of the current one.
#include "forms/sales/data/sales_data_design.h"
#include "foundation/data/document_routines.h"
#include "foundation/routines.h"
#include "sales/data/order_line_figures.h"
#include "sales/data/sales_data.h"

namespace zumis {
namespace {

// Runs after each opening of QitOrd. A column added to the query stays read-only until it is named
// here. CUSTITINFO10 has to remain in the list, because the price log is written to it.
void protectAllButProgress(DataSet& lines) {
    static const QStringList changeable{"ODDVDT",       "ODWKDT",   "ORDERNO",  "ITEMNO",
                                        "ORDQTY",       "ORDFN",    "ORDPRICE", "CUSTITINFO09",
                                        "CUSTITINFO10", "QCTOOLNO", "QCSTATE"};
    for (Field* field : lines.fields())
        if (!changeable.contains(field->name(), Qt::CaseInsensitive))
            field->readOnly = true;
}

void calcShipmentFigures(DataSet& line) {
    line["NTPrice"] = line["SHIPPRICE"].num() * line["EX_RATIO"].num();
    line["NTAmt"] = line["SHIPAMT"].num() * line["EX_RATIO"].num();
    DocumentRoutines::CalcCtnStr(line);
}

// The shop floor reports pieces; the plan counts in thousands.
void calcProcessFigures(DataSet& process) {
    // 30000 reported pieces make 30, and with an FNQTY of 5 and a plan of 50 the ratio is 70
    // percent. Without a plan the ratio is not written.
    if (const Currency planned = process["WKPDCQTY"].num(); planned > 0)
        process["fnratio"] = (process["PRDQTY"].num() / 1000 + process["FNQTY"].num()).mulDiv(100, planned);
}

QString dateColumn(int basis) {
    switch (basis) {
    case OrderSearch::DeliveryDate:
        return "od.oddvdt";
    case OrderSearch::WorkStartDate:
        return "cast(od.odwkdt as date)"; // it has a time, and the last day counts to its end
    case OrderSearch::PlannedDeliveryDate:
        return "om.omplandvdt";
    // Also catches an index outside the enumeration, such as -1 from a radio group with nothing
    // chosen.
    default:
        return "om.orderdt";
    }
}

void addTypedConditions(Query& lines, const OrderSearch& s) {
    // The second half of each pair refers to a text inside `s` and is not a copy, so this table
    // must not outlive the call.
    const std::pair<const char*, const QString&> conditions[] = {{"om.orderno", s.orderNo},
                                                                 {"om.custno", s.custNo},
                                                                 {"om.custpo", s.custPo},
                                                                 {"om.ordtype", s.kind},
                                                                 {"om.om3no", s.om3No},
                                                                 {"od.itemno", s.itemNo},
                                                                 {"od.custpartno", s.custPartNo},
                                                                 {"od.pictno", s.pictNo},
                                                                 {"od.wkno", s.wkNo},
                                                                 {"od.wkdesc1", s.wkDesc1},
                                                                 {"od.wkdesc2", s.wkDesc2},
                                                                 {"od.odsize", s.odSize},
                                                                 {"om.terms", s.terms},
                                                                 {"od.boxmtra", s.boxMtra},
                                                                 {"od.ctnmtra", s.ctnMtra},
                                                                 {"od.bagmtra", s.bagMtra},
                                                                 {"od.odrmk", s.odRmk},
                                                                 {"od.pkrmk", s.pkRmk},
                                                                 {"od.itmtra", s.itMtra},
                                                                 {"om.omcucontact", s.contact},
                                                                 {"pm.itname", s.itemName},
                                                                 {"cu.salesname1", s.custSalesName},
                                                                 {"om.SALESNAME", s.salesName}};
    for (const auto& [column, typed] : conditions)
        gpAddWhere(lines, column, typed);
    if (!s.sourceCustNo.trimmed().isEmpty())
        lines.addCondition(" and srcm.custno like ?", {s.sourceCustNo.trimmed()});
    gpAddWhereDate(lines, dateColumn(s.dateBasis), s.from, s.to);
}

void addExclusions(Query& lines, const OrderSearch& s) {
    // An empty kind sorts before "Z" and hides the repair orders, and so does "A". A kind such as
    // "Z1" does not, so asking for repair orders shows them.
    if (compareText(s.kind, u"Z") < 0)
        lines.addCondition(" and om.ordtype < 'Z'");
    if (s.excludedLine != 0)
        lines.addCondition(" and od.ordsno<>?", {s.excludedLine});
    // A line never marked may hold null, and comparing null would drop it from the open lines;
    // coalesce turns it into an empty text, which sorts before 'Y' just as 'N' does.
    if (s.openOnly)
        lines.addCondition(" and coalesce(od.ordfn, '') < 'Y'");
    // The kinds are patterns, so "B%" hides all that begin with B. Each one adds its own
    // condition, and a line must pass them all.
    for (const QString& kind : s.excludedKinds)
        lines.addCondition(" and om.ordtype not like ?", {kind});
}

} // namespace

void TFSADM::wireOrderLines() {
    designOrderLines(QitOrd);
    QitOrd.live("JSAORDERD");
    QitOrd.onCalcFields = [this] { calcOrderLineFigures(QitOrd); };
    QitOrd.afterOpen = [this] { protectAllButProgress(QitOrd); };
    QitOrd.afterScroll = [this] { QitOrdAfterScroll(); };
    // Lines are added and deleted in their own order's form.
    QitOrd.beforeInsert = QitOrd.beforeDelete = silentAbort;
    QitOrd.beforePost = [this] { gpSetFieldDefaults(QitOrd); };
    QitOrd.declare("ORDPRICE").onChange = [this] { QitOrdORDPRICEChange(); };

    designOrderStatistics(MtOrdSt);
    designLineShipments(qOrdShipdata);
    qOrdShipdata.onCalcFields = [this] { calcShipmentFigures(qOrdShipdata); };
    designLineProcesses(QOrdPdc);
    QOrdPdc.onCalcFields = [this] { calcProcessFigures(QOrdPdc); };
}

void TFSADM::FindItOrd(const OrderSearch& search) {
    // Without this the details of the line shown before would stay open beside the new result.
    closeDetailSets();
    // The query keeps its conditions between searches, so the old ones must go before new ones are
    // added.
    gpClearWhere(QitOrd);
    addTypedConditions(QitOrd, search);
    addExclusions(QitOrd, search);
    for (const QString& condition : search.extraConditions)
        gpAddWhere(QitOrd, "cmd", condition);
    gpOpenQuery(QitOrd);
}

void TFSADM::SetDetailTab(int tab) {
    DetailTab = tab;
    // Changing the tab moves no row, so the scroll handler is called by hand. With NoDetails it
    // closes the sets and opens none.
    QitOrdAfterScroll();
}

void TFSADM::LendDetailSet(Details tab, Query* set) {
    // The pointer is borrowed. The lender must take it back before its query is destroyed, because
    // closeDetailSets closes all lent sets, whichever tab is shown. A set lent for Shipments,
    // OutsourcingIssues, Batches or Processes is never opened here, since those tabs have their
    // own query.
    if (set)
        lentDetailSets_[tab] = set;
    else
        lentDetailSets_.erase(tab);
}

void TFSADM::closeDetailSets() {
    for (Query* set : {&qOrdShipdata, &qMaD, &QOrdIssu, &qItLot, &QOrdPdc})
        set->close();
    for (const auto& [tab, set] : lentDetailSets_)
        set->close();
}

void TFSADM::QitOrdAfterScroll() {
    // During a hand-over the detail sets are neither closed nor read anew, however often the
    // current row changes.
    if (session().gbHandOver)
        return;
    // Closed before the test for an empty result, so that a search without hits leaves no details
    // of an earlier line.
    closeDetailSets();
    if (QitOrd.isEmpty())
        return;
    const Value line = QitOrd["ORDSNO"];
    switch (DetailTab) {
    case Shipments:
        gpOpenQuery(qOrdShipdata, {line});
        return gpOpenQuery(qMaD, {QitOrd["MANO"]});
    case OutsourcingIssues:
        return gpOpenQuery(QOrdIssu, {line});
    case Batches:
        // Batches belong to the item, so lines with the same item show the same ones.
        return gpOpenQuery(qItLot, {QitOrd["ITEMNO"], "%"});
    case Processes:
        return gpOpenQuery(QOrdPdc, {line});
    default:
        // Reached by Receipts and PackingIssues, which have no query of their own; nothing opens
        // until another module lends one.
        if (const auto lent = lentDetailSets_.find(DetailTab); lent != lentDetailSets_.end())
            gpOpenQuery(*lent->second, {line});
    }
}

void TFSADM::QitOrdORDPRICEChange() {
    Field& log = QitOrd["CUSTITINFO10"];
    // Each price change adds the user and the new price: "amy$12" followed by bob's 13 becomes
    // "amy$12 bob$13". The three texts go into one arg call, so a "%1" inside the old log is not
    // taken for a placeholder.
    log = QString("%1 %2$%3").arg(log.text(), session().gsuser, QitOrd["ORDPRICE"].text());
}

void TFSADM::ToggleOrdFn() {
    // The new state is worked out from the row as it was read, which is why the caller has to
    // search again before toggling once more. Anything but "Y", null included, counts as open and
    // becomes "Y".
    if (!QitOrd.isEmpty())
        gfUpdateByKey("jsaorderd", "ordsno", "ordfn", QitOrd["ORDSNO"],
                      QitOrd["ORDFN"].text() == "Y" ? "N" : "Y");
}

void TFSADM::SetOrdPeriod(int kind, QDate from, QDate to) {
    // Both ranges are reset first, so that a period set earlier does not go on narrowing the other
    // date. With any kind but 0 and 1 both stay wide and the report's period text is left as it
    // was.
    OrdDtFrom = DvDtFrom = session().GDSYSBEGIN;
    OrdDtTo = DvDtTo = noDate;
    const QString period = formatDate("yyyy/mm/dd", from) + u'~' + formatDate("yyyy/mm/dd", to);
    if (kind == OrderSearch::OrderDate) {
        OrdDtFrom = from;
        OrdDtTo = to;
        session().rpdate_date = "訂單日 查詢期間：" + period;
    } else if (kind == OrderSearch::DeliveryDate) {
        DvDtFrom = from;
        DvDtTo = to;
        session().rpdate_date = "訂單交期 查詢期間：" + period;
    }
}

} // namespace zumis
