// The labels and calculated fields of the shared look-ups.
#include "foundation/data/look_ups.h"

#include "foundation/data/shared_data.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

using enum FieldType;

// Groups thousands and shows up to four decimals without trailing zeros: 1234.5 reads 1,234.5.
const QString amountMask = "#,##0.####";

// The keys must be in upper case, because `wordingOf` upper-cases a name before it looks here. The
// table is built on the first call and then kept.
const QHash<QString, QString>& wordings() {
    static const QHash<QString, QString> labels{{"ITEMNO", "品號"},
                                                {"ITEMNO2", "產品類別"},
                                                {"ITNAME", "品名"},
                                                {"ITSIZE", "規格"},
                                                {"ITMTRA", "材質"},
                                                {"ITPLACE", "儲位"},
                                                {"ITMARK", "記號"},
                                                {"DESCNO", "國際條碼"},
                                                {"ITPRICE", "牌價"},
                                                {"ITUNIT", "單位"},
                                                {"PICTNO", "圖號"},
                                                {"PLATNO", "表面處理"},
                                                {"ITTHISQTY", "目前庫存"},
                                                {"ITCOST", "標準成本"},
                                                {"CUSTNO", "客戶編號"},
                                                {"CUSTNAMES", "客戶名稱"},
                                                {"CUSALES", "負責業務"},
                                                {"CUSTPARTNO", "客戶品號"},
                                                {"SHIPDT", "出貨日"},
                                                {"SHIPNO", "單號"},
                                                {"SHIPTYPE", "單據類別"},
                                                {"WKDESC1", "品名規格"},
                                                {"SHIPUNIT", "單位"},
                                                {"SHIPQTY", "數量"},
                                                {"SHIPQ", "出貨數"},
                                                {"INQTY", "進貨數"},
                                                {"SHIPPRICE", "單價"},
                                                {"SHIPAMT", "金額"},
                                                {"INAMT", "進貨金額"},
                                                {"SMRMK", "單據備註"},
                                                {"SDRMK", "備註"},
                                                {"ORDERNO", "訂單號碼"},
                                                {"CUSTPO", "客戶訂單"},
                                                {"TOCUSTNO", "專案編號"},
                                                {"WHCUNAME", "專案名稱"},
                                                {"TRANSNAME", "貨運行"},
                                                {"CURR", "幣別"},
                                                {"ARYM", "帳期"},
                                                {"LASTSALEDT", "最後銷貨日"},
                                                {"LASTINDT", "最後進貨日"},
                                                {"MAXPRICE", "最高單價"},
                                                {"MINPRICE", "最低單價"},
                                                {"MAXKGPRICE", "最高重量單價"},
                                                {"MINKGPRICE", "最低重量單價"},
                                                {"TELDT", "通聯日期"},
                                                {"TELRMK", "通聯事項"},
                                                {"TP_CUD", "電話"},
                                                {"CUSTCONTACT", "聯絡人"},
                                                {"V18", "參考成本"},
                                                {"PMLASTCOST", "最後進價"},
                                                {"SHIPITCOST", "總標準成本"},
                                                {"SHIPSDCOST", "總參考成本"},
                                                {"SHIPLASTINCOST", "最後進價成本"}};
    return labels;
}

/// Labels the columns with their one wording. Amounts are named with a trailing "#".
void label(DataSet& set, const QString& names) {
    // Names are parted by exactly one blank. A literal that runs over several lines therefore ends
    // each piece but the last with a blank, or two names would run together. "ITPRICE#" declares
    // ITPRICE with the amount mask, "ITNAME" declares ITNAME with an empty one.
    for (QString name : names.split(u' ')) {
        // The mark is read before it is removed, and removed before the look-up, since no key in
        // `wordings` carries it.
        const bool isAmount = name.endsWith(u'#');
        name.remove(u'#');
        set.declare(name, wordingOf(name), isAmount ? amountMask : QString());
    }
}

// Takes its captions from the caller instead of `wordings`. The fields hold nothing until the
// `onCalcFields` handler of the set assigns them by these names.
void amounts(DataSet& set, std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (const auto& [name, caption] : fields)
        set.calculated(name, Number, caption, amountMask);
}

// Works out the profit of one line twice, against the standard cost and against the last purchase
// price. With SHIPQ 10, SHIPPRICE 12, ITCOST 8 and PMLASTCOST 9, the first gives 4 a unit and 40
// in all, the second 3 and 30, and AmtItcost is 80.
void calcLineProfit(DataSet& line) {
    const Currency quantity = line["SHIPQ"].num(), price = line["SHIPPRICE"].num(),
                   cost = line["ITCOST"].num();
    // Without a last price above zero the standard cost stands in, so both profits come out equal.
    // Otherwise the whole sales price would count as profit.
    const Currency lastCost = line["PMLASTCOST"].num() > 0 ? line["PMLASTCOST"].num() : cost;
    line["LastCost"] = lastCost;
    line["Pf_unit"] = price - cost;
    line["PfAmt"] = (price - cost) * quantity;
    line["pf_Lunit"] = price - lastCost;
    line["PfLAmt"] = (price - lastCost) * quantity;
    line["AmtItcost"] = cost * quantity;
    // A line without a date gets year 0 and month 0, which is what an invalid QDate returns.
    line["yyship"] = line["SHIPDT"].date().year();
    line["mmship"] = line["SHIPDT"].date().month();
}

} // namespace

// Finds a column's label whatever the case of its name. An unknown column gives an empty string
// and no error, so a new column without an entry in `wordings` simply has no wording. The pick
// lists use this too.
QString wordingOf(const QString& column) {
    return wordings().value(column.toUpper());
}

// Only `qItData` is tied to a table and can be posted here; the other three sets just get their
// labels.
void TFHalvaneDm::designItems() {
    qItData.live("JSAITEMM");
    qItData.beforePost = [this] { gpSetFieldDefaults(qItData); };
    label(qItData, "ITEMNO ITEMNO2 ITNAME ITSIZE ITUNIT DESCNO ITPRICE# ITTHISQTY#");
    label(QCuHisItem, "CUSTNO CUSTNAMES ITEMNO WKDESC1 ITNAME PICTNO ITSIZE PLATNO LASTSALEDT LASTINDT "
                      "MAXPRICE# MINPRICE# MAXKGPRICE# MINKGPRICE#");
    label(QIdleItno, "ITEMNO2 ITEMNO ITNAME ITSIZE PICTNO DESCNO ITTHISQTY# ITPLACE ITUNIT ITPRICE#");
    label(QCuTel, "CUSTNO CUSTNAMES TELDT TELRMK TP_CUD CUSTCONTACT");
}

// Declares what `QShipdataCalcFields` fills in. A field that the handler assigns has to be
// declared here under the same name, so change both together.
void TFHalvaneDm::designShipdata() {
    label(QShipdata,
          "SHIPDT SHIPNO SHIPTYPE CUSTNO CUSTNAMES CUSALES CUSTCONTACT CUSTPARTNO ITEMNO ITEMNO2 ITNAME "
          "ITSIZE WKDESC1 SHIPUNIT SHIPQTY# SHIPQ# INQTY# SHIPPRICE# SHIPAMT# INAMT# SMRMK SDRMK ORDERNO "
          "CUSTPO TOCUSTNO WHCUNAME TRANSNAME CURR ARYM");
    // Changes only what is shown. The field keeps its two-letter code, which `QShipdataCalcFields`
    // compares with `shipType::purchaseReceipt`.
    QShipdata.declare("SHIPTYPE", "單據類別").onGetText = [](const Field& type) {
        return gfCodeText(type.text(), "OD完工出貨\\OB客訴退回\\OR重作不計費\\ON不入庫存", "\\");
    };
    amounts(QShipdata, {{"leathamt", "金額小計"},
                        {"grossMargin", "銷貨毛利"},
                        {"PIThisqty", "進貨餘量"},
                        {"pcnameBlnQty", "未發料數"},
                        {"pcnameBlnKg", "未發料重"},
                        {"unioqty", "未領料數"},
                        {"forsalesamt", "業務金額"},
                        {"pldleftqty", "寄庫餘量"}});
    QShipdata.calculated("ACLEGNO", Text, "傳票編號");
    QShipdata.calculated("BC_shipsno", Text, "進貨條碼");
    QShipdata.calculated("yyship", Integer, "年");
    QShipdata.calculated("mmship", Integer, "月");
    QShipdata.calculated("ddship", Integer, "日");
    QShipdata.calculated("shippc", Integer, "出貨件數", amountMask);
    QShipdata.calculated("nextmaintaindt", Date, "下次保養日");
    QShipdata.calculated("cal_lastmainindt", Date, "上次保養日");
    QShipdata.onCalcFields = [this] { QShipdataCalcFields(); };
}

// Runs for one row at a time and reads only that row, the session's settings and the shared
// parameters. None of the balances is clamped, so more issued than planned shows as a negative
// number.
void TFHalvaneDm::QShipdataCalcFields() {
    Query& line = QShipdata;
    const auto num = [&](const char* field) { return line[field].num(); };
    // Price by piece, by weight and by CTNERQTY are added up, each with its own quantity. 100 at 2
    // and 1.5 by weight at 30 make 245 when the third pair is zero.
    const Currency amount =
        num("SHIPPRICE") * num("SHIPQTY") + num("KGPRICE") * num("SHIPKG") + num("CQPRICE") * num("CTNERQTY");
    // The sum is rounded once, after the three products are added, to the decimals of the line's
    // currency.
    line["leathamt"] = gfRoundDec(FDmPuB().GetCurrDecimals(line["CURR"].text()), amount);
    line["ACLEGNO"] = FDmPuB().GetLegNoText(line);
    const QDate date = line["SHIPDT"].date();
    line["yyship"] = date.year();
    line["mmship"] = date.month();
    line["ddship"] = date.day();
    // The margin counts SHIPQ, while the amount above counts SHIPQTY. With price 12, SDCOST 8 and
    // SHIPQ 10 it is 40.
    line["grossMargin"] = (num("SHIPPRICE") - num("SDCOST")) * num("SHIPQ");
    // Both conditions must hold; on other rows these two fields are not assigned. 100 received
    // with 30 in PIqtyPked leave 70, and SHIPSNO 1234 gives the barcode text PI1234.
    if (line["SHIPTYPE"].text() == shipType::purchaseReceipt && line["IO"].integer() == -1) {
        line["PIThisqty"] = num("SHIPQTY") - num("PIqtyPked");
        line["BC_shipsno"] = "PI" + line["SHIPSNO"].text();
    }
    // Turns the quantity into single pieces: 2.5 of a unit of a hundred become 250. The factor is
    // held at 1 or more, so that it can't wipe out the quantity.
    line["shippc"] = (num("SHIPQ") * std::max(1, FDmPuB().GetUnitFactor(line["SHIPUNIT"].text()))).whole();
    line["pcnameBlnQty"] = num("INQTY") - num("PCNAMEIOQTY");
    line["pcnameBlnKg"] = num("SHIPKG") - num("PCNAMEIOKG");
    line["unioqty"] = num("V20") - num("TTLIOQTY");
    calcMaintenanceDates(line, date);
    line["forsalesamt"] = num("SHIPQTY") * num("V15");
    line["pldleftqty"] = num("SHIPQTY") - num("TTLPKWT");
}

// Prepares profit at two levels. `QPfItCost` has one row per shipped line and multiplies unit
// prices in `calcLineProfit`; `StCuPrf` has rows of finished sums, which need only a subtraction.
void TFHalvaneDm::designProfit() {
    label(QPfItCost, "CUSTNO CUSALES SHIPDT SHIPNO CUSTNAMES SMRMK CUSTPARTNO ITEMNO WKDESC1 SHIPUNIT SHIPQ# "
                     "SHIPPRICE# SDRMK SHIPAMT# ITNAME ITCOST# V18# PMLASTCOST#");
    amounts(QPfItCost, {{"LastCost", "最後進價"},
                        {"Pf_unit", "單位毛利(標)"},
                        {"PfAmt", "毛利金額(標)"},
                        {"pf_Lunit", "單位毛利(進)"},
                        {"PfLAmt", "毛利金額(進)"},
                        {"AmtItcost", "總標準成本"}});
    QPfItCost.calculated("yyship", Integer, "出貨年");
    QPfItCost.calculated("mmship", Integer, "出貨月");
    QPfItCost.onCalcFields = [this] { calcLineProfit(QPfItCost); };

    label(StCuPrf, "CUSTNO CUSTNAMES SHIPAMT# SHIPITCOST# SHIPSDCOST# SHIPLASTINCOST#");
    amounts(
        StCuPrf,
        {{"MG_itcost", "毛利(標準成本)"}, {"MG_SDCOST", "毛利(參考成本)"}, {"MG_LastIn", "毛利(最後進價)"}});
    // Sales of 1000 with a standard cost of 800 and a reference cost of 750 give 200 and 250. The
    // lambda holds a reference to the member, so it must not outlive the module.
    StCuPrf.onCalcFields = [&sums = StCuPrf] {
        sums["MG_itcost"] = sums["SHIPAMT"].num() - sums["SHIPITCOST"].num();
        sums["MG_SDCOST"] = sums["SHIPAMT"].num() - sums["SHIPSDCOST"].num();
        sums["MG_LastIn"] = sums["SHIPAMT"].num() - sums["SHIPLASTINCOST"].num();
    };
}

// `MtItInv` has its own field definitions, with four decimals for its numbers. Its last three
// columns bear the names that `QItInvCalcFields` fills on `QItInv`; rename them in both places.
void TFHalvaneDm::designStock() {
    MtItInv.define({{"ITEMNO2", Text, 0, "產品類別"},
                    {"ITEMNO", Text, 0, "品號"},
                    {"ITNAME", Text, 0, "品名"},
                    {"ITSIZE", Text, 0, "規格"},
                    {"ITMTRA", Text, 0, "材質"},
                    {"ITPLACE", Text, 0, "儲位"},
                    {"ITMARK", Text, 0, "記號"},
                    {"DESCNO", Text, 0, "國際條碼"},
                    {"ITPRICE", Number, 4, "牌價", amountMask},
                    {"ITTHISQTY", Number, 4, "目前庫存", amountMask},
                    {"ITLASTQTY", Number, 4, "安全庫存", amountMask},
                    {"IO0QTY", Number, 4, "待發料", amountMask},
                    {"ORDUNSHIPQTY", Number, 4, "接單未出數", amountMask},
                    {"PCHONWAYQTY", Number, 4, "採購在途數", amountMask},
                    {"ISSUONWAYQTY", Number, 4, "委外在途數", amountMask},
                    {"PickOpenQty", Number, 4, "待撿貨數", amountMask},
                    {"freeqty", Number, 4, "可用庫存", amountMask},
                    {"PlanPchQty", Number, 4, "計畫採購(委外)數", amountMask}});
    // The proposal is worked out on the query, so that the user's changes to the table's copy stay.
    amounts(QItInv,
            {{"PickOpenQty", "待撿貨數"}, {"freeqty", "可用庫存"}, {"PlanPchQty", "計畫採購(委外)數"}});
    QItInv.onCalcFields = [this] { QItInvCalcFields(); };
}

// Derives the available stock under the session's rule, then the purchase proposal. Take stock
// 100, 40 and 10 on the way, 30 to issue, 50 on open orders, 20 still to pick and safety stock 90.
// Expected is 120. `Standard` gives 70 and proposes 20, `WithoutSalesOrders` gives 120 and
// proposes 1, `LessOpenPicking` gives 80 and proposes 10.
void TFHalvaneDm::QItInvCalcFields() {
    // The order matters: the names stand for 0, 1 and 2 in `giAvailQtyRule`. A value outside these
    // is treated like `Standard`.
    enum Rule { Standard, WithoutSalesOrders, LessOpenPicking };
    const auto num = [&](const char* field) { return QItInv[field].num(); };
    const Currency toPick = num("PickDueQty") - num("PickedQty");
    const Currency expected = num("ITTHISQTY") + num("PCHONWAYQTY") + num("ISSUONWAYQTY") - num("IO0QTY");
    const auto rule = session().giAvailQtyRule;
    // `LessOpenPicking` looks only at what is in the store now; goods on the way, material to
    // issue and open orders play no part in it.
    const Currency available = rule == LessOpenPicking      ? num("ITTHISQTY") - toPick
                               : rule == WithoutSalesOrders ? expected
                                                            : expected - num("ORDUNSHIPQTY");
    QItInv["PickOpenQty"] = toPick;
    QItInv["freeqty"] = available;
    // The proposal is never zero: stock that reaches or exceeds the safety level gives 1, and a
    // shortage gives exactly the missing quantity.
    QItInv["PlanPchQty"] = available >= num("ITLASTQTY") ? Currency(1) : num("ITLASTQTY") - available;
}

} // namespace zumis
