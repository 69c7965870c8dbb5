// The ground of the two receipt forms' tests.
#pragma once

#include "tests/driver/trading_test.h"

namespace zumis::test {

// Gives the tests of both receipt forms one ground: the derived test names its form by caption,
// and receipts and start open that form. The other helpers skip the form and read or write the
// tables directly, so they see only what has been committed.
class ReceiptTest : public TradingTest {
protected:
    explicit ReceiptTest(QString caption) : caption_(std::move(caption)) {
        // Both cost columns are fixed at different values, 18 and 17, so a result tells which of
        // the two was used.
        execute("update jsaitemm set itcost = 18, lastincost = 17 where itemno = 'BOLT'");
    }

    FormDriver receipts() { return open(caption_); }
    FormDriver start() { return receipts().press("BtnAdd").enter({{"CUSTNO", "S1"}}); }
    /// As another workstation would, behind the form's back.
    void pay(const QString& receiptNo) {
        // The payment row and the receipt's cutamt4 are written together, with the same 10, so
        // that the two tables agree.
        insert("jpkshippayd", {{"pk_shippay", 1}, {"shipno", receiptNo}, {"payamt", 10}});
        execute("update jpkshipm set cutamt4 = 10 where shipno = ?", {receiptNo});
    }
    // Columns are joined by a bar and receipts by a space: 100 with tax 5, then 40 with tax 2,
    // reads "100|5 40|2".
    QString totals() { return rows("select ttlntaramt, taxamt from jpkshipm order by shipno").join(u' '); }
    /// Of BOLT, KIT and NUT.
    QString stocks() {
        return rows("select itthisqty from jsaitemm where itemno in ('BOLT', 'KIT', 'NUT') order by itemno")
            .join(u' ');
    }
    QStringList voucher() { return rows("select accno, dbamt, cramt from jaclegd order by legsno"); }
    QStringList storedLines(const QString& columns) {
        return rows("select " + columns + " from jpkshipd order by shipsno");
    }

private:
    QString caption_;
};

} // namespace zumis::test
