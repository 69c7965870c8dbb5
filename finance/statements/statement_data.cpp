/*
 * Attaches to the sources of the statements the handlers that work out their calculated fields.
 * The constructor wires them once, by groups; a handler then works on the current row and keeps
 * nothing between rows. The handlers hold references to sets of the module itself, so they are
 * valid as long as it lives.
 */
#include "finance/statements/statement_data.h"

#include "foundation/data/document_routines.h"
#include "foundation/routines.h"
#include "platform/dataset/living_module.h"

namespace zumis {
namespace {

Currency product(DataSet& row, const char* a, const char* b) {
    return row[a].num() * row[b].num();
}

/// The place that a remark such as "來單:甲倉  急件" names; any other remark as it is.
QString placeIn(const QString& remark, const QString& separator) {
    if (!remark.contains("來單"))
        return remark;
    // With two blanks as separator, "來單:甲倉  急件" is first cut to "甲倉  急件" and then to "甲倉"; a "<"
    // ends the place as well.
    return remark.section("來單:", 1).section(separator, 0, 0).section(u'<', 0, 0).trimmed();
}

void showKinds(DataSet& movements, const QString& codeList) {
    movements.declare("IOTYPE", "類別").onGetText = [codeList](const Field& kind) {
        return gfCodeText(kind.text(), codeList, "\\");
    };
}

} // namespace

TFDmARAP& FDmARAP() {
    return theLiving<TFDmARAP>();
}

TFDmARAP::TFDmARAP() : StatementDesign(session().TRAutoCommit) {
    wireGoodsLines();
    wireMaterials();
    wireDrums();
    qApDtl.onCalcFields = [this] { qApDtlCalcFields(); };
}

void TFDmARAP::wireGoodsLines() {
    qPkDtl.onCalcFields = [&line = qPkDtl] {
        // Rounded first and signed afterwards, so goods and their return cancel out: 3 at 12.4
        // give 37, and with IO -1 exactly -37.
        line["SHIPAMT"] = gfRoundWhole(product(line, "SHIPQTY", "SHIPPRICE")) * line["IO"].num();
        line["Iokg"] = product(line, "IO", "SHIPKG");
        line["ioqty"] = product(line, "IO", "SHIPQTY");
        line["ARWKno"] = line[line["WKNO"].isEmpty() ? "ITNAME" : "WKNO"];
    };
    QShipdata.onCalcFields = [&line = QShipdata] {
        line["AMT"] = gfRoundWhole(product(line, "WKQTY", "QTYPRICE"));
        DocumentRoutines::CalcCtnStr(line);
    };
    QArDtl.onCalcFields = [&line = QArDtl] {
        line["shipq"] = product(line, "IO", "SHIPQTY");
        line["shipw"] = product(line, "IO", "SHIPKG");
        // Reads shipq and shipw, which have to be set above and already carry the sign of IO. The
        // two prices add up: -10 at 5 and -2 kg at 3 make -56.
        line["shipamt"] =
            gfRoundWhole(product(line, "SHIPPRICE", "shipq") + product(line, "KGPRICE", "shipw"));
        DocumentRoutines::CalcCtnStr(line);
    };
    QArDtl.afterScroll = [this] { QcustShip.locate("SHIPNO", QArDtl["SHIPNO"]); };
}

void TFDmARAP::wireMaterials() {
    // The handler binds the query itself, since the loop's pointer is gone when it runs. An
    // example of the sum is 100 + 20 - 70 - 45 = 5.
    for (Query* history : {&Qardata, &QApdata})
        history->onCalcFields = [&month = *history] {
            month["thismtrakg"] = month["THISMTRAIO"].num() + month["MTRAINV0"].num() -
                                  month["SUMSHIPKG"].num() - month["THISMTRAINV"].num();
        };
    qG_ApDtl.onCalcFields = [&line = qG_ApDtl] {
        line["amt"] = gfRoundWhole(product(line, "IOQTY", "MAPRICE"));
    };
    showKinds(QLineSendIn, "U代工入料\\M調撥入倉\\L線材採購\\P成品出貨");
    showKinds(QLineDvTo, "U代工入料\\M調撥進出\\S成品入貨\\L線材採購\\C結料扣帳");
    showKinds(MTlineio, "U代工入料\\M調撥入倉\\O調撥出倉\\S成品入貨\\L線材採購\\P成品出貨");
}

void TFDmARAP::wireDrums() {
    // Static, because the handlers use it without capturing it, long after this function has
    // returned.
    static const QStringList sizes{"1", "2", "3", "4"};
    stmncuCtn.onCalcFields = [&row = stmncuCtn] {
        // A row fills one side only: with IOTYPE 入桶 and CTN2 = 5, inctn2 becomes 5 and the outctn
        // fields are not set.
        for (const QString& size : sizes)
            row[(row["IOTYPE"].text() == "入桶" ? "inctn" : "outctn") + size] = row["CTN" + size];
    };
    stcuctn.onCalcFields = [&row = stcuctn] {
        for (const QString& size : sizes)
            row["d" + size] = row["CTN" + size].num() - row["SHIPCTN" + size].num();
        row["whrmk"] = placeIn(row["RMK"].text(), "  ");
    };
    StcuCtnIO.onCalcFields = [&row = StcuCtnIO] {
        const QString remark = row["RMK"].text();
        row["whrmk"] = remark.contains("退貨入倉") ? remark : placeIn(remark, "  ");
    };
    // One blank ends the place here, two in the sets above.
    StPKcuCtnIO.onCalcFields = [&row = StPKcuCtnIO] { row["whrmk"] = placeIn(row["RMK"].text(), " "); };
}

void TFDmARAP::qApDtlCalcFields() {
    Query& line = qApDtl;
    // A price per kilogram wins over one per piece; without it NEWIOQTY replaces IOQTY when it is
    // above 0. At PRICE 3, NEWIOQTY 7 and IOQTY 8, vamt is 21, while QtyKgAmt keeps to IOQTY and
    // is 24.
    const bool byWeight = line["KGPRICE"].num() > 0;
    line["vqty"] = line[byWeight ? "IOKG" : line["NEWIOQTY"].num() > 0 ? "NEWIOQTY" : "IOQTY"];
    line["vprice"] = line[byWeight ? "KGPRICE" : "PRICE"];
    line["strqty"] = line["vqty"].text() + (byWeight ? "KG" : line["ITUNIT"].text());
    line["QtyKgAmt"] = product(line, "PRICE", "IOQTY") + product(line, "KGPRICE", "IOKG");
    line["vamt"] = gfRoundWhole(product(line, "vprice", "vqty"));
    line["APWkNo"] = gfIfEmpty(line["WKNO"].text(), line["PCNAME"].text() + u' ' + line["ITNAME"].text());
}

} // namespace zumis
