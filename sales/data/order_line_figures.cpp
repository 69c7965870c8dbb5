/*
 * Fills the calculated fields of one order line from its stored columns, keeping the results in
 * the record itself. Each step writes figures into that record, and some later steps read what an
 * earlier one has just written, so the order of the calls at the end matters. Divisions by a
 * column run only after a check that it is above zero; otherwise the figure is set to null or not
 * written.
 */
#include "sales/data/order_line_figures.h"

#include "foundation/data/shared_data.h"
#include "foundation/routines/calendar.h"
#include "foundation/routines/texts.h"

namespace zumis {
namespace {

// A LOTKG of exactly 40 sends the drum count to KG40; any other value sends it to KG80.
constexpr int smallDrumClass = 40;
/// An in-house due date means the end of that working day.
const QTime dueTime(18, 0);

/// Rounded once: a quotient that is first rounded to four decimals can land on the wrong side of a half.
qint64 roundedQuotient(Currency dividend, Currency divisor) {
    // Multiplying by the raw unit 0.0001 leaves the whole quotient in the raw digits: 5200 / 2000
    // gives 0.00026, held as 0.0003, raw value 3. The divisor must not be zero.
    return dividend.mulDiv(Currency::fromRaw(1), divisor).raw();
}

qint64 quotientRoundedUp(Currency dividend, Currency divisor) {
    // 4200 / 2000 is rounded to 2, and as 2 * 2000 falls short of 4200 the answer is 3; 5200 /
    // 2000 is already rounded to 3 and stays.
    const qint64 nearest = roundedQuotient(dividend, divisor);
    return divisor * nearest < dividend ? nearest + 1 : nearest;
}

/// How many containers `quantity` fills; null when it is not known what one holds.
Value containersFor(Currency quantity, const Field& capacity) {
    return capacity.num() > 0 ? Value(roundedQuotient(quantity, capacity.num())) : Value();
}

/// Each candidate begins with its time, so the one that sorts last is the latest.
QString lastStatus(DataSet& line) {
    // The stored texts must begin with the same YY-MM-DD hh:mm layout, or their sort order says
    // nothing about time. With MAXPRD "24-05-02 09:30" and PS_ISSU "24-05-03 08:00" the issue
    // wins; a due date of 3 May, taken as 18:00, then replaces it.
    QString status = line["MAXPRD"].text();
    if (compareText(line["PS_ISSU"].text(), status) > 0)
        status = line["PS_ISSU"].text() + " 委外";
    if (compareText(line["PS_ISSUIN"].text(), status) > 0)
        status = line["PS_ISSUIN"].text() + " 委入";
    if (const Field& due = line["QCDT"]; !due.isNull() && due.date() != noDate) {
        const QString time = formatDate("YY-MM-DD hh:mm", due.date(), dueTime);
        if (compareText(time, status) >= 0)
            status = time + u' ' + line["QCSTATE"].text() + line["BAGMTRA"].text();
    }
    return status;
}

void calcTexts(DataSet& line) {
    line["Ver_cuPict"] = gfPictRev(line["ODPICTNO"].text());
    line["psBarcode"] = "WK" + line["ORDSNO"].text();
    line["OdBarcode"] = "OD" + line["ORDSNO"].text();
    line["Itno5"] = leftCharacters(line["ITEMNO"].text(), 5);
    line["lastOdPcd"] = lastStatus(line);
    line["str_cal_oddvdt"] = gffielddatetext(line["ODDVDT"]);
}

void calcMonths(DataSet& line) {
    line["yyord"] = line["ORDERDT"].date().year();
    line["mmord"] = line["ORDERDT"].date().month();
    line["yydv"] = line["ODDVDT"].date().year();
    line["mmdv"] = line["ODDVDT"].date().month();
}

// A receipt line carries the opposite sign of a shipment line.
void calcOpenQuantities(DataSet& line) {
    const Currency ordered = line["ORDQTY"].num();
    const Currency shipped = line["SHIPEDQTY"].num();
    line["unshipqty"] = ordered - shipped;
    line["unshipkg"] = line["INKG"].num() - line["SHIPEDKG"].num();
    line["pchInQty"] = -shipped;
    line["pchInKg"] = -line["DOCUMENTKG"].num();
    // With 100 ordered and 30 received SHIPEDQTY is -30, so adding it leaves 70 still to come.
    line["UnInQty"] = ordered + shipped;
    if (ordered > 0)
        line["Ratio_ord_Pkin"] = line["PKINQTY"].num().mulDiv(100, ordered);
}

qint64 orderedPieces(DataSet& line, int unitFactor) {
    const Currency ordered = line["ORDQTY"].num();
    // A factor of 2 or more is the number of pieces in the order unit: 2.5 at 1000 makes 2500.
    // Below that the item's own two factors are multiplied, and if either is zero the quantity
    // itself counts as pieces.
    if (unitFactor >= 2)
        return (ordered * unitFactor).whole();
    const Currency piecesPerUnit = line["UNIT_ITUNIT"].num() * line["PC_ITUNIT"].num();
    return (piecesPerUnit > 0 ? ordered * piecesPerUnit : ordered).whole();
}

void calcOrderedPacking(DataSet& line, int unitFactor) {
    const qint64 pieces = orderedPieces(line, unitFactor);
    line["ordpc"] = pieces;
    // UNITCTN counts in order units, so cartons come from ORDQTY and not from the pieces.
    line["ordctn"] = containersFor(line["ORDQTY"].num(), line["UNITCTN"]);
    line["ordbox"] = containersFor(pieces, line["PCBOX"]);
    line["ordbag"] = containersFor(pieces, line["PCBAG"]);
    line["Barrel80"] = containersFor(pieces, line["LOTQTY"]);
    // A drum that is only begun counts here, unlike in Barrel80: 4200 pieces at 2000 give 2 there
    // and 3 here.
    if (line["LOTQTY"].integer() > 0)
        line[line["LOTKG"].num() == smallDrumClass ? "KG40" : "KG80"] =
            quotientRoundedUp(pieces, line["LOTQTY"].num());
    if (line["CUUNITCTN"].num() > 0)
        line["OrdCtnCust"] = line["ORDQTY"].num().mulDiv(unitFactor, line["CUUNITCTN"].num());
}

// Boxes and bags hold pieces, and the open quantity counts in thousands of them.
void calcOpenPacking(DataSet& line) {
    // Needs unshipqty from calcOpenQuantities. An over-shipped line has a negative open quantity,
    // which is carried through and not cut off at zero.
    const Currency open = line["unshipqty"].num();
    line["unshipbox"] = containersFor(open * 1000, line["PCBOX"]);
    line["unshipbag"] = containersFor(open * 1000, line["PCBAG"]);
    line["unshipctn"] = containersFor(open, line["UNITCTN"]);
    if (line["CTNPLT"].num() > 0)
        line["unshipplt"] = line["unshipctn"].num() / line["CTNPLT"].num();
}

void calcWeights(DataSet& line) {
    const Currency perCarton = line["UNITCTN"].num();
    const Currency weighed = line["WT3"].num();
    line["ORDWT"] = line[line["WT2"].num() > 0 ? "WT2" : weighed > 0 ? "WT3" : "WT1"].num();
    line["nw_ctn"] = (perCarton * weighed).rounded(2);
    // The weight of one carton is rounded before it is multiplied: 5 * 1234 / 1000 becomes 6.17,
    // and 6.25 cartons weigh 38.5625.
    line["OrdKgCust"] = line["OrdCtnCust"].num() * perCarton.mulDiv(weighed, 1000).rounded(2);
}

Currency priceAtDelivery(DataSet& line) {
    // Only a null CUPRICE falls back to ITPRICE; a customer price of 0 stands. A DT_PRICE such as
    // "5/2$12.5" overrides both with what follows its first "$".
    const Currency agreed = line[line["CUPRICE"].isNull() ? "ITPRICE" : "CUPRICE"].num();
    return amountIn(line["DT_PRICE"].text().section(u'$', 1).trimmed()).value_or(agreed);
}

void calcAmounts(DataSet& line) {
    const Currency ordered = line["ORDQTY"].num();
    const Currency price = line["ORDPRICE"].num();
    const Currency rate = line["EX_RATIO"].num();
    // Without an exchange rate the amount is taken to be in home currency already.
    const auto inHomeCurrency = [&](Currency amount) { return rate > 0 ? amount * rate : amount; };
    const Currency amount = ordered * price;
    line["ordamt"] = amount;
    line["OrdAmtRnd"] = amount.rounded(FDmPuB().GetCurrDecimals(line["CURR"].text()));
    line["OrdNtAmt"] = inHomeCurrency(amount);
    line["shipntamt"] = inHomeCurrency(line["SHIPEDQTY"].num() * price);
    line["unshipntamt"] = line["OrdNtAmt"].num() - line["shipntamt"].num();
    // With rate 30, price 2 and ODP1 50 this is 3000 * 2 / 50 - 100, so 20 percent above ODP1.
    if (line["ODP1"].num() > 0)
        line["Ratio_pf"] = (rate * 100).mulDiv(price, line["ODP1"].num()) - 100;

    line["Dvdt_Price"] = priceAtDelivery(line);
    line["Dvdt_Amt"] = ordered * line["Dvdt_Price"].num();
    line["Dvdt_NtAmt"] = line["Dvdt_Amt"].num() * rate;
}

void calcPackingCharge(DataSet& line) {
    const auto charge = [&](const char* price, const char* units) {
        return line[price].num() * line[units].num();
    };
    line["Amt_PkOrd"] =
        (charge("CTNPRICE", "ordctn") + charge("KGPRICE", "ORDKG_PMWT1") + charge("BOXPRICE", "ordbox") +
         charge("BAGPRICE", "ordbag") + charge("MPCPRICE", "ORDQTY"))
            .rounded();
}

} // namespace

// calcOpenPacking needs unshipqty, calcWeights needs OrdCtnCust, and calcPackingCharge needs the
// cartons, boxes and bags from calcOrderedPacking.
void calcOrderLineFigures(DataSet& line) {
    calcTexts(line);
    calcMonths(line);
    calcOpenQuantities(line);
    calcOrderedPacking(line, ParameterGroups::GetUnitFactor(line["ORDUNIT"].text()));
    calcOpenPacking(line);
    calcWeights(line);
    calcAmounts(line);
    calcPackingCharge(line);
}

} // namespace zumis
