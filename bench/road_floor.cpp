/*
 * Stores an order, a shipment and a voucher by plain statements in one transaction object, as the
 * yardstick for the forms. The caller reads the order's lines back and hands them to
 * storeShipment, which keeps the amount and the tax for postVoucher. So postVoucher has to follow
 * the storeShipment of the same shipment.
 */
#include "bench/road_floor.h"

namespace zumis::bench {

Value RoadFloor::storeOrder(const QStringList& items) {
    const Value order = sql_.scalar(
        "insert into jsaorderm (orderno, custno, orderdt, ordtype, curr, ex_ratio)"
        " values ('FL' || gen_id(gn_orderno, 1), ?, '2024-03-15', 'QU', 'NTD', 1) returning orderno",
        {customer_});
    int line = 0;
    // Name, price and unit come from the item's own row, so an item number that is not in jsaitemm
    // adds no line, though it uses up a serial number. An item listed twice gets two lines.
    for (const QString& item : items)
        sql_.execute(
            "insert into jsaorderd (ordsno, orderno, serno, itemno, wkdesc1, ordqty, ordprice, ordunit,"
            " oddvdt, ordfn, odtype)"
            " select gen_id(mis_sno, 1), ?, ?, itemno, itname, 3, itprice, itunit, '2024-03-15', 'N', 'QU'"
            " from jsaitemm where itemno = ?",
            {order, ++line, item});
    sql_.commit();
    return order;
}

Value RoadFloor::storeShipment(const Records& orderLines) {
    amount_ = 0;
    // Summed before anything is inserted, because the header row carries the totals.
    for (const Record& line : orderLines)
        amount_ += line["ORDQTY"].num() * line["ORDPRICE"].num();
    // The tax is a twentieth of the amount: three pieces at 100 make 300, and the tax is 15.
    tax_ = (amount_ / 20).rounded();
    const Value shipment = sql_.scalar(
        "insert into jpkshipm (shipno, custno, shipdt, arym, shiptype, io, curr, ttlntaramt, taxamt, cutamt4)"
        " values ('FL' || gen_id(gn_shipno, 1), ?, '2024-03-15', 202403, 'OD', 1, 'NTD', ?, ?, 0) returning shipno",
        {customer_, amount_, tax_});
    // ORDSNO ties each shipped line to its order line, and the whole ordered quantity is shipped.
    for (const Record& line : orderLines)
        sql_.execute(
            "insert into jpkshipd (shipsno, shipno, sdserno, ordsno, itemno, wkdesc1, shipqty, shipprice,"
            " shipunit, io, shipfn, lotno) values (gen_id(mis_sno, 1), ?, ?, ?, ?, ?, ?, ?, ?, 1, 'Y', 'ITQTY')",
            {shipment, line["SERNO"], line["ORDSNO"], line["ITEMNO"], line["WKDESC1"], line["ORDQTY"],
             line["ORDPRICE"], line["ORDUNIT"]});
    sql_.commit();
    return shipment;
}

void RoadFloor::postVoucher(const Value& shipment) {
    const Value voucher = sql_.scalar(
        "insert into jaclegm (legno, legdt, dtsno, fintx, legstate)"
        " values (gen_id(gn_legno, 1), '2024-03-15',"
        " (select max(dtsno) + 1 from jaclegm where legdt = '2024-03-15'), 'FT', '0') returning legno");
    // Each line of the voucher carries the shipment's number as its remark.
    const auto addLine = [&](const char* account, const QString& detail, Currency debit, Currency credit,
                             const QString& tag) {
        sql_.execute("insert into jaclegd (legno, legsno, accno, accdno, dbamt, cramt, legrmk, fmiono)"
                     " values (?, gen_id(mis_sno, 1), ?, ?, ?, ?, ?, ?)",
                     {voucher, account, detail, debit, credit, shipment, tag});
    };
    // The debit equals the two credits below: for an amount of 300 and a tax of 15, 315 against
    // 300 and 15. Only this line names the customer and carries the tag with the shipment's
    // number.
    addLine("1141", customer_, amount_ + tax_, 0, "SASHIP:" + shipment.text());
    addLine("4101", "", 0, amount_, "");
    addLine("2281", "", 0, tax_, "");
    sql_.commit();
}

} // namespace zumis::bench
