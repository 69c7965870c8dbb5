// The lines that are issued to outside processes, and those that come back.
#include "stock/production/production_data.h"

#include "foundation/data/shared_data.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

using enum FieldType;

/// A team sees its own prices; a head office also those of the suppliers that bear its name.
bool teamSeesPricesOf(const QString& supplierName) {
    // An empty team name sees all prices. For a head office, the first four characters of the team
    // name may stand anywhere in the supplier's name, so a team "ABCD總部" also sees the prices of
    // "ABCD二廠".
    const QString& team = session().gsTeamNo;
    return team.isEmpty() || team == supplierName ||
           (team.contains("總部") && supplierName.contains(team.left(4)));
}

// A null date or the noDate marker counts as no date, and both target fields are then left
// unassigned.
void setYearAndMonth(const Field& date, Field& year, Field& month) {
    if (date.isNull() || date.date() == noDate)
        return;
    year = date.date().year();
    month = gfDateToYM(date.date());
}

} // namespace

void TFPcDm::wireIssues() {
    Query& line = QProcessIssues.live();
    line.declare("ISSUQTY", "發令數");
    line.declare("ISSUKG", "發令KG");
    line.declare("ISSUWT", "單重");
    line.declare("U_COST0", "計價數量");
    for (const char* name :
         {"issuedkg", "uninqty", "uninkg", "onwayqty", "inpercent", "amt", "pricedamt", "freeqty"})
        line.calculated(name, Number);
    for (const char* name : {"yyissu", "ymissu", "yyplan", "ymplan"})
        line.calculated(name, Integer);
    for (const char* name : {"strBarcode", "teamPrice", "teamKgprice", "teamAmt", "teamPricedamt"})
        line.calculated(name, Text);
    line.onCalcFields = [this] { QProcessIssuesCalcFields(); };
    // Whichever of the two is entered last triggers the conversion. While either is zero the
    // quantity is left alone, so one typed by hand stands until both weight and unit weight are
    // known.
    line.declare("ISSUKG").onValidate = line.declare("ISSUWT").onValidate = [&line] {
        if (line["ISSUKG"].num() != 0 && line["ISSUWT"].num() != 0)
            line["ISSUQTY"] =
                FDmPuB().QtyFromKg(line["ITUNIT"].text(), line["ISSUKG"].num(), line["ISSUWT"].num());
    };
}

// The order of the steps matters: uninkg reads issuedkg, and the team's text copies read amt and
// pricedamt, so those must be filled first.
void TFPcDm::QProcessIssuesCalcFields() {
    Query& line = QProcessIssues;
    const Currency issued = line["ISSUQTY"].num(), received = line["INQTY"].num();
    const Currency weighed = line["ISSUKG"].num();
    // A weighed total wins over the estimate. Without one, 5 issued at a unit weight of 2.5 count
    // as 12.5 kg.
    line["issuedkg"] = weighed != 0 ? weighed : issued * line["ISSUWT"].num();
    line["uninqty"] = issued - received;
    line["uninkg"] = line["issuedkg"].num() - line["INKG"].num();
    // Over-delivery shows in uninqty as a negative number but not here: 100 issued and 120
    // received give -20 there and 0 on the way.
    line["onwayqty"] = std::max(issued - received, Currency());
    if (issued > 0)
        line["inpercent"] = received.mulDiv(100, issued);

    // The weight charge uses the entered ISSUKG, not the estimate in issuedkg, so a line without a
    // weight has no charge per kg. With PRICE 2, 100 issued, U_COST0 90, KGPRICE 3 and 10 kg, amt
    // is 230 and pricedamt is 210.
    const Currency byWeight = line["KGPRICE"].num() * weighed;
    line["amt"] = line["PRICE"].num() * issued + byWeight;
    line["pricedamt"] = line["PRICE"].num() * line["U_COST0"].num() + byWeight;
    const bool seen = teamSeesPricesOf(line["CUSTNAMES"].text());
    // These copies are text fields because a hidden price is shown as "X".
    for (const QString name : {"price", "kgprice", "amt", "pricedamt"})
        line["team" + name] = seen ? line[name].num().toString() : "X";

    const bool sample = line["ITEMNO"].text().contains("SAMPLE-");
    line["freeqty"] = sample ? Currency() : line["ITTHISQTY"].num() - line["LOCKQTY"].num();
    setYearAndMonth(line["ISSUDT"], line["yyissu"], line["ymissu"]);
    setYearAndMonth(line["FNDT_P"], line["yyplan"], line["ymplan"]);
    line["strBarcode"] = session().gsissuwk + line["ISSUSNO"].text();
}

void TFPcDm::wireReceipts() {
    Query& line = QProcessReceipts.live();
    line.declare("NEXTPC", "下製程");
    line.calculated("IOKG", Number, "異動KG");
    line.calculated("IOQTY", Number, "異動數量");
    line.calculated("amt", Number, "金額");
    line.calculated("thiskg", Number, "批次重量");
    line.calculated("idctnstr", Text, "入貨桶數");
    line.calculated("subpcname", Text, "子製程");
    line.calculated("yyin", Integer, "入貨年");
    line.calculated("ymin", Integer, "入貨月");
    line.onCalcFields = [this] { QProcessReceiptsCalcFields(); };
    // Aborting before the insert or delete leaves editing as the one way to change these rows;
    // each post then stamps MDFDT.
    line.beforeInsert = line.beforeDelete = [] { silentAbort(); };
    line.beforePost = [&line] { line["MDFDT"] = session().gtnow; };
    line.afterScroll = [this] { showPriceHistory(); };
}

void TFPcDm::QProcessReceiptsCalcFields() {
    Query& line = QProcessReceipts;
    // IO acts as the sign of the movement. With IO -1, 50 received at a PRICE of 3 become -50 and
    // an amount of -150, so that sums over the rows net out.
    const Currency quantity = line["INQTY"].num() * line["IO"].integer();
    const Currency kg = line["INKG"].num() * line["IO"].integer();
    line["IOQTY"] = quantity;
    line["IOKG"] = kg;
    line["amt"] = line["PRICE"].num() * quantity + line["KGPRICE"].num() * kg;
    line["thiskg"] = FDmPuB().GetLotKg(line);
    line["idctnstr"] = FDmPuB().BuildCtnText({&line["CTN1"], &line["CTN2"], &line["CTN3"], &line["CTN4"]});
    line["subpcname"] = gfIfEmpty(line["CATEGORYGROUP"].text(), line["BUYERGROUP"].text());
    setYearAndMonth(line["INDT"], line["yyin"], line["ymin"]);
}

void TFPcDm::showPriceHistory() {
    Query& line = QProcessReceipts;
    if (line.isEmpty())
        return QPriceHistory.close();
    const int days = gfGetConstInt("giIssuHisPriceDays", "365", "委外入貨查詢歷史單價的天數");
    // The plating number narrows the history just for processes whose name contains 電鍍; for others
    // the parameter is an empty Value.
    const Value plating = line["PCNAME"].text().contains("電鍍") ? Value(line["PLATNO"].text()) : Value();
    const QDate received = line["INDT"].date();
    // The period ends on the receipt's own date, not today: with 30 days, a receipt of the 31st
    // looks back to the 1st.
    QPriceHistory.openWith(
        {line["CUSTNO"], line["ITSIZE"].text(), plating, received.addDays(-days), received});
}

} // namespace zumis
