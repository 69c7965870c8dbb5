/*
 * Opens the queries of the FDmARAP module by name on one small set of rows and compares chosen
 * fields of the first row with figures worked out by hand. The fixture fills the query parameters
 * from the endings of their names, so a case needs nothing but a name, fields and the expected
 * text. The rows go in first, partly through document() and partly as plain SQL, and the cases
 * then share them. As the module keeps its queries open between calls, the end of the test can
 * also check that one query follows the current row of another.
 */
#include "finance/statements/statement_data.h"
#include "tests/finance/receivables/trade_test.h"

namespace zumis::test {
namespace {

class StatementSources : public TradeTest {
protected:
    /// Opens a source on partner C1 and February 2024, with the parameters that their names ask for.
    static QString firstRow(const QString& name, const QString& fields) {
        // The order matters: find_if takes the first ending that fits. Each name ends with the
        // empty text, so the last entry gives '%' to whatever is left, and the search cannot
        // return end(), which would make ->second invalid. A name ending in YM gets 202402, for
        // example. The comparison is case-sensitive.
        static const std::vector<std::pair<QString, Value>> byEnding{{"CUSTNO", "C1"},
                                                                     {"SHIPNO", "OD2"},
                                                                     {"YM", 202402},
                                                                     {"1DT", QDate(2024, 2, 1)},
                                                                     {"2DT", QDate(2024, 2, 29)},
                                                                     {"LIMIT", 1},
                                                                     {"", "%"}};
        Query& source = FDmARAP().get<Query>(name);
        Values values;
        // The values are collected in the order of paramNames(), because openWith() takes them
        // without names.
        for (const QString& parameter : source.paramNames())
            values.push_back(std::ranges::find_if(byEnding, [&](const auto& each) {
                                 return parameter.endsWith(each.first);
                             })->second);
        source.openWith(values);
        QStringList texts;
        for (const QString& field : fields.split(u','))
            texts << source[field].displayText();
        return texts.join(u'|');
    }
};

TEST_F(StatementSources, EachOpensAndCalculates) {
    // A sale and a return in the same month, so that signs show in the sums: 1005.5 - 200 = 805.5
    // in amount, 50 - 10 = 40 in tax, 845.5 together, and 10 - 10 = 0 in quantity. The return is
    // dated five days before the sale.
    document("OD1", "C1", 1005.5_c, 50);
    document("OD2", "C1", -200, -10, {2024, 2, 5});
    // Run in the order written. The first two statements change the rows that document() has just
    // inserted and would find nothing if they came earlier.
    for (
        const char* sql : {
            "update jpkshipm set pdt1 = shipdt, invono = shipno, ex_ratio = 2",
            "update jpkshipd set ordsno = 1, ctn1 = iif(io = 1, 3, 1), sdrmk = '來單:乙倉 急'",
            "insert into jsaorderm (orderno, custno, orderdt) values ('O1', 'C1', '2024-02-01')",
            "insert into jsaorderd (ordsno, orderno, ordqty, ordprice, ctn1, odrmk)"
            " values (1, 'O1', 5, 2.5, 7, '來單:甲 倉<1>  急')",
            "insert into jarhism (ar_pk, custno, arym) values (1, 'C1', 202312)",
            "insert into jarhism (ar_pk, custno, arym, thismtraio, mtrainv0, sumshipkg, thismtrainv)"
            " values (2, 'C1', 202402, 100, 20, 30, 5)",
            "insert into japhism (ap_pk, custno, apym, sumamt, invotax, otheramt, cashdiscount, mtrainv0)"
            " values (1, 'C1', 202402, 100, 5, 10, 3, 8)",
            "insert into jpkshippayd (pk_shippay, fk_str, payamt) values (-1, 'C1202402I', 11)",
            "insert into jpkshippayd (pk_shippay, fk_str, payamt) values (-2, 'C1202402P', 22)",
            "insert into jarapmemo (pk_memo, custno, ym, memotype, memoamt) values (1, 'C1', 0, 'AR', 6)",
            "insert into jpcwkinm (wkinno, custno, apym, indt, inrmk)"
            " values ('W1', 'C1', 202402, '2024-02-03', '退貨入倉 來單:丙')",
            "insert into jpcwkind (pk_wkio, wkinno, itemno, pcname, inqty, inkg, price, kgprice)"
            " values (1, 'W1', 'A', '電鍍', 100, 4.5, 1, 7)",
            "insert into jinmaiom (maiono, custno, apym, iodt, iotype) values ('M1', 'C1', 202402, '2024-02-03', 'U')",
            "insert into jinmaiod (maiosno, maiono, mano, io, ioqty, maprice) values (1, 'M1', 'B', 1, 9, 1.5)",
            "insert into jinmaiod (maiosno, maiono, mano, io, ioqty, maprice) values (2, 'M1', 'B', -1, 2, 0)",
            "insert into jinctniom (pk_ctnio, custno, iodt, iotype, ctn2) values (1, 'C1', '2024-02-03', '入桶', 4)",
        })
        execute(sql);

    // How some figures arise: QShipdata has 5 x 2.5 = 12.5, rounded to 13. Qardata has 100 + 20 -
    // 30 - 5 = 85, and StMnAp 100 + 5 + 10 - 3 = 112. In qApDtl, 4.5 x 7 = 31.5 is rounded to 32
    // in vamt but enters QtyKgAmt unrounded, 100 x 1 + 31.5 = 131.5. QmnSuAp adds that 32 to the
    // 14 of qG_ApDtl, which is 9 x 1.5 = 13.5 rounded. QCuMaBln is left with 9 - 2 = 7. StYmCuAmt
    // doubles 805.5 to 1611 because ex_ratio is 2.
    const std::vector<std::array<const char*, 3>> cases{
        {"StYmItSales", "TTLQTY,TTLAMT", "0|805.5"},
        {"qPkDtl", "SHIPAMT,ioqty", "-200|-10"},
        {"QShipdata", "AMT", "13"},
        {"QArDtl", "shipq,shipamt", "-10|-200"},
        {"QcustShip", "ArAmt", "-200"},
        {"stKGShip", "QTYPRICE,WKQTY", "2.5|0"},
        {"StMnCuar", "SUMAMT", "806"},
        {"StMnCuar_bom", "SUMAMT", "806"},
        {"StDDar_bom", "SUMAMT", "806"},
        {"StMnCuTax_bom", "SUMTAX", "40"},
        {"QCuTtlUnPay", "TTLUNPAY", "845.5"},
        {"QunArShip", "SHIPNO", "OD2"},
        {"QarLastMn", "LASTYM", "202312"},
        {"Qardata", "thismtrakg", "85"},
        {"QAplastMn", "CUSTNO,LASTYM", "C1|"},
        {"QApdata", "Thismtrakg", "8"},
        {"QMnApDtl", "CUSTNAMES", "大成"},
        {"StMnAp", "APAMT", "112"},
        {"qApDtl", "strqty,vamt,QtyKgAmt,APWkNo", "4.5KG|32|131.5|電鍍 "},
        {"QmnSuAp", "TTLAMT", "46"},
        {"StmnCuAp", "TTLAMT", "46"},
        {"qG_ApDtl", "amt", "14"},
        {"StYmItPay", "ITEMNO,TTLAMT", "A|32"},
        {"QLineSendIn", "IOTYPE,IOQTY", "代工入料|9"},
        {"StLineSendIn", "TTLQTY", "9"},
        {"QLineDvTo", "IOQTY", "2"},
        {"StLineDvTo", "TTLQTY", "2"},
        {"QCUMa_io", "IOQTY", "9"},
        {"QCuMaBln", "YM,BLNQTY", "202402|7"},
        {"stmncuCtn", "inctn2,outctn2", "4|"},
        {"stcuctn", "d1,whrmk", "5|甲 倉"},
        {"StcuCtnIO", "whrmk", "退貨入倉 來單:丙"},
        {"StPKcuCtnIO", "whrmk", "乙倉"},
        {"StYmItemAmt", "TTLAMT", "805.5"},
        {"StYmCuAmt", "LINECOUNT,NTAMT", "2|1611"},
        {"StYmCuSalesAmt", "TTLAMT", "805.5"},
        {"qCuArAp", "MEMOAMT", "6"},
        {"QApInvo", "PAYAMT", "11"},
        {"qPayRec", "PAYAMT", "22"},
        {"QPkMaInvo", "INVONO", "OD2"},
    };
    // A failed case does not stop the loop, and the query's name is added to the message.
    for (const auto& [name, fields, expected] : cases)
        EXPECT_EQ(firstRow(name, fields), QString(expected)) << name;

    // QcustShip is not opened again. Its case above read -200, the return, while QArDtl stood on
    // its first row. Moving QArDtl to the last row must bring QcustShip to the sale.
    FDmARAP().QArDtl.last();
    EXPECT_EQ(FDmARAP().QcustShip["ArAmt"].num(), 1005);
}

} // namespace
} // namespace zumis::test
