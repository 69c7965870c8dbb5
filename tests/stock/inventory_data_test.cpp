/*
 * Fills the tables with a few hand-written rows, opens the queries of the data modules and
 * compares their calculated fields with figures worked out from those rows. The modules are
 * reached through FINDM, FSADM and FPKDM and keep their state between steps, so the order of the
 * opened sources is part of the test. textOf turns a data set into one line of text, which lets
 * sources of different shape share one table of expectations.
 */
#include "sales/data/sales_data.h"
#include "stock/inventory/inventory_data.h"
#include "stock/packing/packing_data.h"
#include "tests/driver/trading_test.h"

namespace zumis::test {
namespace {

class InventoryData : public TradingTest {
protected:
    // Values run row by row, in the order of the comma-separated field names. An extra or absent
    // row therefore changes the text and fails the comparison.
    static QString textOf(DataSet& set, const QString& fields) {
        QStringList texts;
        set.forEach([&] {
            for (const QString& field : fields.split(u','))
                texts << set[field].text();
        });
        return texts.join(u'|');
    }
    void addRows(std::initializer_list<const char*> inserts) {
        for (const char* sql : inserts)
            execute(QString("insert into ") + sql);
    }
};

TEST_F(InventoryData, EachReportSourceOpensAndCalculates) {
    // The inserted rows do not add up: BOLT is set to 10 in stock while its movement says 100.
    checksBooks = false;
    execute(
        "update jsaitemm set itthisqty = 10, wt2 = 0.5, itlastqty = 4, itsize = 'M8' where itemno = 'BOLT'");
    addRows(
        {"jpcwkm (wkno, itemno, wkdesc2) values ('W1', 'BOLT', '鍍鋅')",
         "jinlotm (lotno, itemno, wkno, initdt, thisqty, inwt) values ('L1', 'BOLT', 'W1', '2024-03-01 09:00', 500, 4)",
         "jinitemiom (itemiono, itemno, lotno, wkno, io, ioqty, iokg) values (1, 'BOLT', 'L1', 'W1', 0, 100, 0.4)",
         "jinmam (mano, thisqty) values ('M1', 30)", "jinmapchm (mapchno, pchdt) values ('P1', '2024-03-01')",
         "jinmapchd (pchsno, mapchno, mano, pchqty) values (7, 'P1', 'M1', 40)",
         "jinmaiom (maiono, iodt, iotype, custno) values ('A', '2024-03-01', 'L', 'S1')",
         "jinmaiom (maiono, iodt, iotype, custno) values ('B', '2024-03-02', 'S1', 'C1')",
         "jinmaiod (maiosno, maiono, mano, io, ioqty, iomtraqty, iomtrakg, maprice, unitprice, invqty, pchsno)"
         " values (1, 'A', 'M1', 1, 10, 10, 3, 2.55, 1, 7, 7)",
         "jinmaiod (maiosno, maiono, mano, io, ioqty, iomtrakg, maprice, wkno) values (2, 'B', 'M1', -1, 3, 5, 2.5, 'W1')",
         "jinrlineiom (pk_rlio, iodt, wkno, io, rliokg, rl_ioroll, iormk) values (1, '2024-03-01', 'W1', -1, 80, 2, 'a@@b')",
         "jinctniom (pk_ctnio, iodt, custno, io, ctn1, ctn4) values (1, '2024-03-01', 'S1', -1, 3, 1)",
         "jmisdatem (misdt) values ('2024-03-01')"});
    const QDate from(2024, 3, 1), to(2024, 3, 2);
    // Each case is opened with its parameters in the order listed. The expected text follows the
    // order of the names in fields.
    const struct {
        const char* name;
        Values parameters;
        const char *fields, *expected;
    } sources[] = {{"QLotM", {"%", "%", "%", "%", 1}, "LOTNO,lotkg", "L1|2"},
                   {"qItemInv", {"%", "%"}, "ITAMT,thiskg,freeqty", "250|5|6"},
                   {"QLotWait", {"%"}, "freeqty,freekg,d1,d2", "500|2|M8|鍍鋅"},
                   {"QLotLockqty", {"KIT"}, "LOCKQTY", "100"},
                   {"QLotWait", {"%"}, "freeqty,freekg", "400|1.6"},
                   {"QWknoLot", {"W1"}, "lotkg", "2"},
                   {"QyLotIoDtl", {"L1"}, "IOQTY,ctnstr", "100|無"},
                   {"qInLot", {from, from}, "d1", "M8"},
                   {"QWipinv", {"%"}, "INVKG", "2000"},
                   {"QItIoRec", {"W1"}, "IOQTY", "100"},
                   {"QAllDate", {from, to}, "weekchar", "五"},
                   {"QRLio", {from, to}, "iokg,ioRoll", "-80|-2"},
                   {"QPCLnWkUse", {"W1"}, "usermk", "b"},
                   {"QCtnIO", {"%", from, to}, "c1,c4", "-3|-1"},
                   {"QInMAIo", {from, from}, "amt,amt2", "26|36"},
                   {"QMam", {"%"}, "netRqQty,freeQty", "0|60"},
                   {"QMaPch", {from, to}, "fnRatio", "25"},
                   {"QMaioData", {"%", "%", "%", 7, "%", 0}, "pkinvqty", "17"},
                   {"QNutLineio", {"W1"}, "LNLOTNO,amt", "LI2|8"},
                   {"QRLWait", {"%"}, "LNLOTNO", "LI1"},
                   {"QSupplineio", {"%", from, to}, "amt", "7.65"},
                   {"QLineTocu", {"%", from, to}, "amt", "13"},
                   {"QMaSernoInv", {"%"}, "blnqty", "7"},
                   {"QPcMaio", {"%"}, "blnqty", "7"},
                   {"qMaWhno", {"%"}, "blnqty", "7"}};
    for (const auto& [name, parameters, fields, expected] : sources) {
        Query& source = FINDM().get<Query>(name);
        source.openWith(parameters);
        EXPECT_EQ(textOf(source, fields), expected) << name;
    }

    for (const char* name : {"MtOrdLnPch", "MtMaPch"}) {
        // Without the close, QMaioData could still hold the row from the loop above and satisfy
        // the check on MAIOSNO without the load having opened it.
        FINDM().get<Query>("QMaioData").close();
        FINDM().get<MemTable>(name).load(FINDM().get<Query>("QMaPch"));
        EXPECT_EQ(textOf(FINDM().get<MemTable>(name), "uninqty"), "30");
        EXPECT_EQ(textOf(FINDM().get<Query>("QMaioData"), "MAIOSNO"), "1");
    }
    MemTable& period = FINDM().get<MemTable>("MTDDINV");
    period.setRows({{"M1", "", 30, 10, -3, 5, -1}});
    // Works back from 30: less 5 - 1 it ends at 26, and less 10 - 3 as well it began at 19.
    EXPECT_EQ(textOf(period, "endqty,qty0"), "26|19");

    // The new row gets its lot number, year and month followed by a counter, and its creator
    // without either being supplied.
    FINDM().get<Query>("QLotM").appendRow({{"ITEMNO", "NUT"}});
    EXPECT_EQ(rows("select lotno, cruser from jinlotm where itemno = 'NUT'"), QStringList("24030001|ADMIN"));
}

TEST_F(InventoryData, AnOrderLineShowsItsReceiptsAndItsPacking) {
    addRows({"jsaorderm (orderno, ordtype, custno, orderdt) values ('OD1', 'OD', 'C1', '2024-03-01')",
             "jsaorderd (ordsno, orderno, itemno) values (5, 'OD1', 'BOLT')",
             "jpcwkm (wkno, ordsno) values ('W1', 5)", "jpcwkinm (wkinno, iotype) values ('R1', 'R')",
             "jpcwkinm (wkinno, iotype, custno) values ('R2', 'W', 'S1')",
             "jpcwkind (pk_wkio, wkinno, ordsno, io, inqty, lotplace) values (1, 'R1', 5, -1, 4, 'A1')",
             "jpcwkind (pk_wkio, wkinno, wkno, io, inqty) values (2, 'R2', 'W1', 1, 6)",
             "jpcwkissum (wkissuno, custno) values ('I1', 'S1')",
             "jpcwkissud (issusno, wkissuno, wkno, issuqty) values (1, 'I1', 'W1', 9)",
             "jpkshipm (shipno, shiptype) values ('PK1', 'PK')",
             "jpkissud (pk_pkissud, shipno, ordsno, fnctn, unitctn, lastunit, nw, lastnw, pcbox, pcbag)"
             " values (1, 'PK1', 5, 12, 0.5, 0.2, 20, 8, 500, 100)"});
    // Finds the order first; the tabs chosen below then load the details that belong to its line.
    FSADM().FindItOrd({.kind = "OD"});
    FSADM().SetDetailTab(TFSADM::Receipts);
    // The three kinds are merged. Record 2 and the outsourcing issue reach the order line only
    // through W1, and they show S1 in the LOTPLACE column.
    EXPECT_EQ(textOf(FPKDM().QOrdIn, "INTYPE,LOTPLACE,IOQTY"),
              "A訂單入貨|A1|-4|B加工入貨|S1|6|C委外加工|S1|9");
    FSADM().SetDetailTab(TFSADM::PackingIssues);
    // 12 cartons of 0.5 plus a last one of 0.2 make 6.2 thousand, and 12 x 20 + 8 = 248 kg. 6200
    // pieces fill 12.4 boxes of 500, rounded up to 13, and 62 bags of 100.
    EXPECT_EQ(textOf(FPKDM().QOrdsnoHisPkIssu, "fnqty,fnkg,FnBox,FnBag"), "6.2|248|13|62");
}

} // namespace
} // namespace zumis::test
