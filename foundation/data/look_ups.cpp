/*
 * Runs the shared look-ups by adding conditions to prepared queries. Most searches take the same
 * path: clear the conditions of the last call, add one for each text that was given, set dates and
 * parameters, then open. The queries outlive the call, and callers read the results from them, so
 * a search replaces what the previous one found. Stock rows are also copied into MtItInv, which
 * FilterItInv narrows afterwards.
 */
#include "foundation/data/look_ups.h"

#include "foundation/routines.h"
#include "platform/core/text.h"
#include "platform/dataset/living_module.h"

namespace zumis {
namespace {

// "isempty" is what FindCustPartno returns for an unknown number, so its result can be handed on
// to FindItem and counts there as no number. A lone "%" does count as given.
bool isGiven(const QString& text) {
    return !text.trimmed().isEmpty() && text != "isempty";
}

using Conditions = std::initializer_list<std::pair<const char*, QString>>;

/// Adds what the user typed for each column.
void narrow(Query& query, Conditions conditions) {
    for (const auto& [column, typed] : conditions)
        if (isGiven(typed))
            gpAddWhere(query, column, typed);
}

// Clears first because a query keeps its conditions from one call to the next. Code that has
// already added conditions of its own must call narrow instead.
void search(Query& query, Conditions conditions) {
    query.clearConditions();
    narrow(query, conditions);
}

// The pattern is used as typed, apart from outer blanks: "steel" matches just that whole text,
// "%steel%" finds it anywhere.
void addLike(Query& query, const QString& condition, const QString& pattern) {
    if (isGiven(pattern))
        query.addCondition(condition, {pattern.trimmed()});
}

bool openItems(Query& items, const QString& custNo) {
    items.setParam("custno", custNo);
    items.open();
    return !items.isEmpty();
}

} // namespace

// The setting is a list of name fragments separated by semicolons, and one match is enough:
// "filter;pump" covers an item called "oil filter".
bool isMaintenanceItem(const QString& itemName) {
    return std::ranges::any_of(session().gsMaintItemNames.split(u';'),
                               [&](const QString& fragment) { return occursIn(fragment, itemName); });
}

// V16 is the interval in days, and 0 means none, which blanks both dates with noDate. An interval
// of 90 and shipment on 1 January 2023 give 1 April 2023. The next date also needs a maintenance
// item's name, while the last date is shown for any line with an interval.
void calcMaintenanceDates(DataSet& line, QDate shipDate) {
    const bool hasInterval = line["V16"].num() != 0;
    const bool due = hasInterval && isMaintenanceItem(line["ITNAME"].text());
    line["nextmaintaindt"] = due ? shipDate.addDays(line["V16"].integer()) : noDate;
    line["cal_lastmainindt"] = hasInterval ? line["LASTMAINTAINDT"].value() : Value(noDate);
}

TFHalvaneDm& FHalvaneDm() {
    return theLiving<TFHalvaneDm>();
}

// C++ initialises members in the order of their declaration, not of this list. HQDB must therefore
// stay declared before TRHQAutoCommit, which is bound to it, and that before qHQShipRec.
TFHalvaneDm::TFHalvaneDm()
    : DataModule("FHalvaneDm"), qItData(addQuery("qItData", "item")),
      QHalvaneCustPartno(addQuery("QHalvaneCustPartno", "customer_part")),
      QShipdata(addQuery("QShipdata", "goods_lines")), QCuHisItem(addQuery("QCuHisItem", "item_history")),
      QItLastShip(addQuery("QItLastShip", "last_shipment")), QIoItRec(addQuery("QIoItRec", "items_to_count")),
      QCuTel(addQuery("QCuTel", "contact_log")), QPfItCost(addQuery("QPfItCost", "profit_lines")),
      StCuPrf(addQuery("StCuPrf", "profit_by_customer")), QItInv(addQuery("QItInv", "stock_status")),
      MtItInv(add<MemTable>("MtItInv")), QIdleItno(addQuery("QIdleItno", "idle_items")),
      TRHQAutoCommit(add<Transaction>("TRHQAutoCommit", HQDB, Transaction::AutoCommit)),
      qHQShipRec(add<Query>("qHQShipRec", TRHQAutoCommit, "foundation/look_ups/head_office_lines.sql")) {
    designItems();
    designShipdata();
    designProfit();
    designStock();
}

// HQDB is a member and is destroyed before the DataModule base, to which the transaction and query
// that use it were added.
TFHalvaneDm::~TFHalvaneDm() {
    dismantle(); // before the head-office connection goes
}

Query& TFHalvaneDm::addQuery(const QString& name, const QString& file) {
    return add<Query>(name, session().TRAutoCommit, "foundation/look_ups/" + file + ".sql");
}

// Item number and descno are compared exactly, while itemNo2 goes through the typed-text search.
// With none of the three given the query still opens, but without rows, so the result is false.
bool TFHalvaneDm::FindItem(const QString& custNo, const QString& itemNo, const QString& itemNo2,
                           const QString& descNo) {
    search(qItData, {{"it.itemno2", itemNo2}});
    if (isGiven(itemNo))
        qItData.addCondition("and it.itemno = ?", {itemNo.trimmed()});
    if (isGiven(descNo))
        qItData.addCondition("and it.descno = ?", {descNo.trimmed()});
    // A cleared item number must not take on the first item's name and price.
    if (!isGiven(itemNo) && !isGiven(itemNo2) && !isGiven(descNo))
        qItData.addCondition("and 1 = 0");
    // Without coalesce, a null itemno2 would make the test unknown and drop items that have no
    // category.
    qItData.addCondition("and coalesce(it.itemno2, '') not like '%停用%'");
    return openItems(qItData, custNo);
}

bool TFHalvaneDm::FindItemByBarcode(const QString& custNo, const QString& code) {
    qItData.clearConditions();
    // The outer brackets keep the two alternatives together beside the query's other conditions.
    // The test for '' stops an empty code from matching the items that have no descno. Unlike
    // FindItem, this adds no condition against disabled categories.
    qItData.addCondition("and (it.itemno = ? or it.descno = ? and it.descno <> '')", {code, code});
    return openItems(qItData, custNo);
}

QString TFHalvaneDm::FindCustPartno(const QString& custNo, const QString& custPartNo, Field* price) {
    QHalvaneCustPartno.openWith({custNo, custPartNo});
    const QString itemNo = QHalvaneCustPartno.isEmpty() ? "isempty" : QHalvaneCustPartno["ITEMNO"].text();
    // Written whether or not a row was found, so the caller cannot count on the field keeping its
    // old value.
    if (price)
        *price = QHalvaneCustPartno["SAPRICE"];
    return itemNo;
}

// Level "2" reads itprice2; if that field is missing or 0, ITPRICE is used. A price of 200 at 90
// percent gives 180, while 0 percent means no percentage and leaves 200. Without `items` the price
// comes from the current row of qItData, so an item must have been looked up first.
Currency TFHalvaneDm::GetCustPrice(const QString& priceLevel, Currency percent, DataSet* items) {
    DataSet& item = items ? *items : qItData;
    const Field* level = item.findField("itprice" + priceLevel);
    const Currency price = level && level->num() != 0 ? level->num() : item["ITPRICE"].num();
    return percent == 0 ? price : price.mulDiv(percent, 100);
}

void TFHalvaneDm::FindShipdata(const ShipSearch& s) {
    // A filter left on the previous result would also hide rows of the new one.
    QShipdata.setFilter({});
    search(QShipdata, {{"sm.custno", s.custNo},
                       {"cu.custnames", s.custName},
                       {"sm.shiptype", s.shipType},
                       {"sd.itemno", s.itemNo},
                       {"sd.cargono", s.cargoNo},
                       {"sd.sdrmk", s.sdRmk},
                       {"sm.dest", s.dest},
                       {"sd.wkno", s.wkNo},
                       {"om.custpo", s.custPo},
                       {"od.orderno", s.orderNo},
                       {"sm.transer", s.carrier},
                       {"sd.wkdesc1", s.wkDesc1},
                       {"cu.salesname1", s.salesName},
                       {"sd.tocustno", s.toCustNo},
                       {"sm.shipto", s.shipTo}});
    gpAddWhereDate(QShipdata, "sm.shipdt", s.from, s.to);
    // The sign in sm.io tells the directions apart: 1 asks for io = 1 and 2 for io = -1. Other
    // values add no condition and list both.
    if (s.direction == 1 || s.direction == 2)
        QShipdata.addCondition("and sm.io = ?", {s.direction == 1 ? 1 : -1});
    addLike(QShipdata, "and od.itmtra like ?", s.material);
    addLike(QShipdata, "and it.itname like ?", s.itemName);
    if (isGiven(s.extraCondition))
        QShipdata.addCondition(s.extraCondition);
    QShipdata.open();
}

void TFHalvaneDm::FindCuHisItem(const HistorySearch& s) {
    search(QCuHisItem, {{"sm.custno", s.custNo},
                        {"sm.shiptype", s.shipType},
                        {"it.itemno2", s.itemNo2},
                        {"it.itname", s.itName},
                        {"sd.itemno", s.itemNo},
                        {"sd.wkdesc1", s.wkDesc1}});
    gpAddWhereDate(QCuHisItem, "sm.shipdt", s.from, s.to);
    QCuHisItem.open();
}

void TFHalvaneDm::OpenPartnerHistory(const QString& custNo, const QString& shipType) {
    search(QCuHisItem, {{"sm.shiptype", shipType}});
    // Added directly, because search would leave out an empty number and so list the lines of
    // other partners.
    QCuHisItem.addCondition("and sm.custno = ?", {custNo});
    gpAddWhereDate(QCuHisItem, "sm.shipdt", session().gdtoday.addMonths(-24), session().gdtoday);
    QCuHisItem.open();
}

void TFHalvaneDm::OpenItLastShip(const QString& custNo, const QString& custPartNo, const QString& itemNo,
                                 const QString& shipType) {
    QItLastShip.clearConditions();
    for (const auto& [column, value] : Conditions{{"sm.custno", custNo},
                                                  {"sd.custpartno", custPartNo},
                                                  {"sd.itemno", itemNo},
                                                  {"sm.shiptype", shipType}})
        if (value != "%")
            QItLastShip.addCondition(QString("and %1 = ?").arg(column), {value});
    QItLastShip.open();
}

void TFHalvaneDm::OpenIoItRec(const QString& itemNo, const QString& itemNo2, QDate since,
                              const QString& mode) {
    search(QIoItRec, {{"it.itemno", itemNo}, {"it.itemno2", itemNo2}});
    // Either a goods line or a stock movement since the date is enough, hence the date is passed
    // twice. Adding 0 to shipdt does not change the date, but keeps Firebird from using an index
    // on that column. Modes other than "onlyio" add nothing.
    if (mode == "onlyio")
        QIoItRec.addCondition(
            "and (exists (select 1 from jpkshipd sd join jpkshipm sm on sm.shipno = sd.shipno"
            "              where sd.itemno = it.itemno and sm.shipdt + 0 >= ?)"
            "  or exists (select 1 from jinitemiom io where io.itemno = it.itemno and io.iodt >= ?))",
            {since, since});
    QIoItRec.open();
}

void TFHalvaneDm::OpenCuTel(const QString& remark, const QString& rowType, QDate from, QDate to) {
    search(QCuTel, {{"d.telrmk", remark}, {"d.tp_cud", rowType}});
    if (!isGiven(remark) && !isGiven(rowType))
        gpAddWhereDate(QCuTel, "d.teldt", from, to);
    QCuTel.open();
}

void TFHalvaneDm::OpenItInv(const StockSearch& s) {
    constexpr int pickingDays = 30;
    search(QItInv, {{"it.itemno", s.itemNo},
                    {"it.itmtra", s.itMtra},
                    {"it.itemno2", s.itemNo2},
                    {"it.itname", s.itName},
                    {"it.itplace", s.itPlace},
                    {"it.descno", s.descNo}});
    // Picking counts from 30 days back: on 31 March the parameter is 1 March.
    QItInv.setParam("pickedsince", session().gdtoday.addDays(-pickingDays));
    QItInv.open();
    MtItInv.empty();
    MtItInv.load(QItInv);
}

void TFHalvaneDm::FilterItInv(int state) {
    // The position in the list is the state that callers pass, so new filters belong at the end.
    // State 0 clears the filter, and a number outside the list leaves the present one in force.
    static const QStringList filters{
        "", "ITTHISQTY > 0", "ITTHISQTY = 0", "ITTHISQTY < 0", "ITTHISQTY<ITLASTQTY", "freeqty<ITLASTQTY"};
    if (state >= 0 && state < filters.size())
        gfSetFilter(MtItInv, filters[state]);
}

void TFHalvaneDm::FindIdleItems(const IdleSearch& s) {
    QIdleItno.clearConditions();
    // An item is idle when no goods line of the given type falls in the period, both end days
    // included; one that moved only before or after it is still listed. This condition brings in
    // :shiptype, :dt1 and :dt2, so it must be added before the parameters are set.
    QIdleItno.addCondition(
        "and not exists (select 1 from jpkshipd sd join jpkshipm sm on sm.shipno = sd.shipno"
        "                 where sd.itemno = it.itemno and sm.shiptype like :shiptype"
        "                   and sm.shipdt + 0 between :dt1 and :dt2)");
    gpSetQueryParams(QIdleItno, {s.shipType, s.from, s.to});
    addLike(QIdleItno, "and it.itemno not like ?", s.notLike);
    // narrow and not search, which would clear the conditions added above.
    narrow(QIdleItno, {{"it.itemno", s.itemNo}, {"it.itemno2", s.itemNo2}});
    if (s.inStockOnly)
        QIdleItno.addCondition("and it.itthisqty > 0");
    QIdleItno.open();
}

} // namespace zumis
