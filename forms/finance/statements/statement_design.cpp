/*
 * Sets up the data module behind the statements of receivables and payables. The constructor first
 * creates the queries that calculate nothing, each under the name by which report formats find it,
 * then designFields adds calculated and labelled fields to the sets held as members, which exist
 * before the constructor body runs. The queries created here read through the one transaction
 * passed in. Fields are only declared here; no value is computed.
 */
#include "forms/finance/statements/statement_design.h"

namespace zumis {

// The transaction is kept by reference, so it has to outlive the module.
StatementDesign::StatementDesign(db::Transaction& reading) : DataModule("FDmARAP"), reading_(reading) {
    addPlainSources();
    designFields();
}

Query& StatementDesign::source(const QString& name, const QString& file, const QStringList& parts) {
    QString sql = sqlFile("finance/statements/" + file + ".sql");
    // Placeholders count from one. For StMnCuar, parts[0] turns %1 into it.itmtra, and parts[1]
    // turns %2 into sm.arym = :arym, which stays a query parameter. Because %1 is also the start
    // of %10, nine parts are the limit, and a part must not contain a later placeholder itself.
    for (int i = 0; i < parts.size(); ++i)
        sql.replace(u'%' + QString::number(i + 1), parts[i]);
    return add<Query>(name, reading_, sql);
}

// Those that calculate nothing, and that only report formats name.
void StatementDesign::addPlainSources() {
    source("stKGShip", "quantity_by_price");
    // One file serves three sources: the first part picks the material column, the second the
    // period, by accounting month or by shipping date.
    source("StMnCuar", "sales_by_material", {"it.itmtra", "sm.arym = :arym"});
    source("StMnCuar_bom", "sales_by_material", {"sd.mano", "sm.arym = :arym"});
    source("StDDar_bom", "sales_by_material", {"sd.mano", "sm.shipdt between :ship1dt and :ship2dt"});
    // A sum over no rows is null in SQL, so a month without shipments yields one row without a
    // value, not 0.
    add<Query>("StMnCuTax_bom", reading_,
               "select sum(taxamt) as sumtax from jpkshipm where custno = :custno and arym = :arym");
    source("QCuTtlUnPay", "unpaid_by_customer");
    source("QunArShip", "documents");
    source("QarLastMn", "last_receivable_month");

    source("QAplastMn", "last_payable_month");
    source("QMnApDtl", "payable_history");
    source("StMnAp", "payable_by_supplier");
    source("QApInvo", "history_payments", {"I"});
    source("qPayRec", "history_payments", {"P"});
    // The commas stand inside one string, so the whole list of columns is a single part and
    // replaces %1. The three sources on this file differ only in that list.
    source("QmnSuAp", "supplied", {"s.apym, s.custno, cu.custnames"});
    source("StmnCuAp", "supplied", {"s.custno, cu.custnames"});
    source("StYmItPay", "supplied", {"s.apym, s.custno, cu.custnames, s.itemno"});

    // The part is a bare comparison sign. The two totals take one direction each, while <> in
    // QCUMa_io takes both.
    source("StLineSendIn", "wire_totals", {">"});
    source("StLineDvTo", "wire_totals", {"<"});
    source("QCUMa_io", "wire_movements", {"<>"});
    source("QCuMaBln", "wire_by_month");

    source("StYmItemAmt", "sales_totals", {"sm.arym, sm.custno, cu.custnames, sd.itemno, it.itname"});
    source("StYmCuAmt", "sales_totals", {"sm.custno, cu.custnames, cu.cunation, cu.cuarea, cu.salesname1"});
    source("StYmCuSalesAmt", "sales_totals", {"cu.salesname1"});
    // Memos stored under month 0 are read along with those of :ym and sort ahead of them. memotype
    // is compared with like, so the value passed may be a pattern.
    add<Query>("qCuArAp", reading_,
               "select * from jarapmemo where custno = :custno and ym in (:ym, 0) and memotype like :memotype"
               " order by ym, pk_memo");
    source("QPkMaInvo", "issued_invoices");
}

void StatementDesign::designFields() {
    using enum FieldType;
    // The names are split at single blanks, so SHIPAMT Iokg ioqty declares three fields; a double
    // blank would add one with an empty name.
    const auto numbers = [](DataSet& set, const QString& names) {
        for (const QString& name : names.split(u' '))
            set.calculated(name, Number);
    };
    numbers(qPkDtl, "SHIPAMT Iokg ioqty");
    qPkDtl.calculated("ARWKno", Text);
    numbers(QShipdata, "AMT");
    numbers(QArDtl, "shipq shipw");
    QArDtl.calculated("shipamt", Number, "金額");
    for (Query* lines : {&QShipdata, &QArDtl})
        lines->calculated("ctnstr", Text, "包裝");

    // Only the first entry spells out std::pair: it fixes the element type, and the other braces
    // are converted to it. The labels 加 and 減 carry the sign with which a quantity enters the
    // material balance.
    for (const auto& [field, label] : {std::pair{"AMTUNRCV", "累計前期應收未收款"},
                                       {"PREAR", "預收款(前期溢收)"},
                                       {"S_MADT", "結料起算日"},
                                       {"MTRAINV0", "前期存料"},
                                       {"THISMTRAIO", "加本期入料"},
                                       {"MTRAPRICE", "X結料單價"},
                                       {"THISMTRAINV", "減本期結料"},
                                       {"INCTN1", "入大桶"},
                                       {"INCTN2", "入小桶"},
                                       {"OUTCTN1", "出大桶"},
                                       {"OUTCTN2", "出小桶"}})
        Qardata.declare(field, label);
    numbers(Qardata, "thismtrakg");
    numbers(QApdata, "Thismtrakg");

    qApDtl.calculated("vqty", Number, "異動數量");
    qApDtl.calculated("vprice", Number, "異動單價");
    qApDtl.calculated("strqty", Text);
    numbers(qApDtl, "QtyKgAmt");
    qApDtl.calculated("vamt", Number, "金額");
    qApDtl.calculated("APWkNo", Text, "應付工令");
    numbers(qG_ApDtl, "amt");

    // The fields, types and lengths of this set are listed here instead of coming from a query.
    MTlineio.define({{"IODT", Date, 0, "日期"},
                     {"MAIONO", Text, 20, "單號"},
                     {"IOTYPE", Text, 2, "類別"},
                     {"MANO", Text, 40, "材料編號"},
                     {"IOQTY", Number, 4, "數量"},
                     {"IORMK", Text, 250, "備註"}});

    numbers(stmncuCtn, "inctn1 inctn2 inctn3 inctn4 outctn1 outctn2 outctn3 outctn4");
    numbers(stcuctn, "d1 d2 d3 d4");
    // Pointers, because a braced list cannot hold references to the three queries.
    for (Query* drums : {&stcuctn, &StcuCtnIO, &StPKcuCtnIO})
        drums->calculated("whrmk", Text, "倉別說明");
}

} // namespace zumis
