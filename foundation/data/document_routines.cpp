/*
 * Shared calculations for stock and sales documents: accounting periods, closing dates, carton
 * texts, lot weights, and tables for statistics and printing. Most routines work on a data set
 * passed by the caller and reach its fields by name, so one routine serves several forms. The
 * constructor builds the module's own tables and connects their calculated fields to these
 * routines. MTTemp is shared, and FillPrintPage redefines and refills it on each call.
 */
#include "foundation/data/document_routines.h"

#include "foundation/routines.h"

namespace zumis {
namespace {

using enum FieldType;

// Besides an empty value, both placeholder dates count as no date.
bool isUnset(const Value& date) {
    return date.isEmpty() || date.date() == noDate || date.date() == zeroDate;
}

// SumToMemTable fills this kind of table by matching field names with the source, so renaming a
// field here cuts it off from its data.
std::vector<MemTable::Definition> statisticsFields() {
    const auto sum = [](const char* name, const char* label = "") {
        return MemTable::Definition{name, Number, 4, label, "###,###,##0.####"};
    };
    return {{"SHIPDT", Date, 0, "出貨日"},
            {"CUSTNO", Text, 10, "客戶編號"},
            {"CUSTNAMES", Text, 40, "客戶名稱"},
            {"CUSALES", Text, 40, "負責業務"},
            {"ITEMNO", Text, 40, "品號"},
            {"DIVNO"},
            {"ITNAME", Text, 120, "品名"},
            {"WKDesc1", Text, 120, "規格"},
            {"WKDESC2", Text, 250, "表面處理"},
            {"SHIPPRICE", Number, 4, "單價"},
            {"shipunit", Text, 10, "單位"},
            {"yyship", Integer, 0, "出貨年"},
            {"mmship", Integer, 0, "出貨月"},
            sum("shipq", "累計出貨數"),
            sum("shipamt", "累計金額"),
            sum("pfAmt", "毛利金額(標)"),
            sum("pfLAmt", "毛利金額(新)"),
            {"locatekey", Text, 200},
            {"ITEMNO2", Text, 30, "產品類別"},
            {"TOCUSTNO", Text, 40},
            {"WHCUNAME", Text, 40},
            sum("inqty", "進貨數"),
            sum("inamt", "進貨金額"),
            sum("shipntamt"),
            {"WKNO", Text, 40},
            sum("grossMargin", "銷貨毛利"),
            sum("shipqty", "累計銷貨數"),
            sum("shipkg", "累計銷貨KG"),
            {"arym", Integer, 0, "應收帳期"},
            {"CURENAME", Text, 40},
            sum("pno_s", "試吃"),
            sum("V1", "贈品"),
            sum("V2", "換貨"),
            {"CUSTPARTNO", Text, 40},
            {"CURR", Text, 10, "幣別"},
            sum("fntnshipntamt"),
            sum("V3", "還貨"),
            sum("TTLKG"),
            sum("IOQTY", "累計領料數"),
            sum("PkCost", "累計工令成本"),
            {"pkprofitrate", Number, 4, "銷貨毛利率", "##0.00%"},
            sum("shipw", "累計出貨重"),
            sum("shipamt_r"),
            {"SALESNAME", Text, 60},
            sum("WKQTY"),
            {"amt_fmp", Integer},
            {"DVID4", Text, 40},
            {"QTYPRICE", Number, 4, "單價"}};
}

void defineCheques(MemTable& cheques) {
    cheques.define({{"custckttl", Text, 100},
                    {"chkdt", Date},
                    {"chkamt", Integer},
                    {"accdno", Text, 10},
                    {"checkno"},
                    {"custname", Text, 100},
                    {"custadd", Text, 250},
                    {"CKTTL", Text, 100, "客戶主檔支票抬頭"},
                    {"legrmk", Text, 120, "摘要"},
                    {"PKint", Integer}});
    cheques.calculated("tw_date", Text);
    cheques.calculated("tw_amt", Text);
    for (const char* part : {"yy", "mm", "dd"})
        cheques.calculated(part, Integer);
}

// A positive KGCTNER wins over the calculation. Otherwise, THISQTY 200 with 5 pieces per unit and
// INWT 12 gives 200 * 5 * 12 / 1000 = 12.
Currency lotKg(DataSet& set, Currency piecesPerUnit) {
    if (set["KGCTNER"].num() > 0)
        return set["KGCTNER"].num();
    return (set["THISQTY"].num() * piecesPerUnit).mulDiv(set["INWT"].num(), 1000);
}

/// A field of the statistics table, and the source's field that it is filled from.
struct Transfer {
    // Both pointers belong to the data sets, and `from` gives the value of whatever row the source
    // is on.
    Field* to;
    const Field* from;
    bool summed;
};

} // namespace

// Cuts the revision out of a drawing number and drops the blanks around it: "A12 Rev. 3" gives
// "Rev.3". The mark is case-sensitive, and without it the result is empty.
QString gfPictRev(const QString& pictNo) {
    const QString mark = "Rev.";
    const qsizetype at = pictNo.indexOf(mark);
    return at < 0 ? QString() : mark + pictNo.mid(at + mark.size()).trimmed();
}

DocumentRoutines::DocumentRoutines(DataModule& module)
    : MTTemp(module.add<MemTable>("MTTemp")), MTCheck(module.add<MemTable>("MTCheck")),
      MtShipSt(module.add<MemTable>("MtShipSt").define(statisticsFields())),
      TbCtnName(module.add<Query>(
          "TbCtnName", session().TRAutoCommit,
          "select mano, maname, wt, ma_gw from jinmam where matype containing 'CTN' order by maname")),
      QLotPlace(module.add<Query>(
          "QLotPlace", session().TRAutoCommit,
          "select * from jinlotplaced where lotno = :lotno and coalesce(pltrem, '') not like 'X_%'"
          " order by placeno")) {
    MTTemp.beforePost = [this] { gpSetFieldDefaults(MTTemp); };
    defineCheques(MTCheck);
    MTCheck.onCalcFields = [this] { MTCheckCalcFields(); };
    QLotPlace.live();
    QLotPlace.calculated("ctnstr", Text);
    QLotPlace.calculated("PLrmk", Text);
    QLotPlace.onCalcFields = [this] { QLotPlaceCalcFields(); };
}

void DocumentRoutines::MTCheckCalcFields() {
    MTCheck["tw_date"] = gfROCDate(session().gsTwDateFormat_Check, MTCheck["chkdt"].date());
    MTCheck["tw_amt"] = gfAmtToChinese(MTCheck["chkamt"].integer(), "元整");
}

void DocumentRoutines::QLotPlaceCalcFields() {
    // Must come first, since PLrmk includes the ctnstr that it fills.
    CalcCtnStr(QLotPlace);
    QLotPlace["PLrmk"] =
        QString("[%1 %2 %3]")
            .arg(QLotPlace["PLACENO"].text(), QLotPlace["PLTREM"].text(), QLotPlace["ctnstr"].text());
}

// Finds the month to which a date is billed. With closing day 25, 25 March belongs to March and 26
// March to April. An unset date or a closing day outside 1 to 31 gives noPeriod.
void DocumentRoutines::CalcArYm(Field& period, const Value& closingDay, int minPeriod, const Value& date) {
    if (closingDay.integer() < 1 || closingDay.integer() > 31 || isUnset(date)) {
        period = noPeriod;
        return;
    }
    const int month = gfIncYM(gfDateToYM(date.date()), closingDay.integer() < date.date().day() ? 1 : 0);
    // A month that is not later than minPeriod moves to the one right after it; noPeriod as
    // minPeriod turns this limit off.
    period = month > minPeriod || minPeriod == noPeriod ? month : gfIncYM(minPeriod, 1);
}

// The closing day itself still counts as closed. With no closing date, or one before GDSYSBEGIN,
// every date is open.
bool DocumentRoutines::IsAfterCloseDate(const Value& closingDate, const Value& date) {
    return isUnset(closingDate) || closingDate.date() < date.date() ||
           closingDate.date() < session().GDSYSBEGIN;
}

// Proposes today, or the day after closing if today is closed: with closing on 31 March and today
// 20 March, the target becomes 1 April.
void DocumentRoutines::SetDateAfterClose(const Value& closingDate, Field& target) {
    const QDate today = session().gdtoday;
    target = IsAfterCloseDate(closingDate, today) ? today : closingDate.date().addDays(1);
}

// With custpay 25, a custdate of 10 April gives March, and 25 April gives April. Without a
// custdate the period is 0.
void DocumentRoutines::CalcCustYm(DataSet& set) {
    const QDate closed = set["custdate"].date();
    set["custym"] =
        isUnset(closed) ? 0 : gfIncYM(gfDateToYM(closed), closed.day() < set["custpay"].integer() ? -1 : 0);
}

// Each count is paired with its unit by position, so callers must keep the order ctn1 to ctn4,
// then RL1 to RL4. Null fields, counts of 0 or less and units without a name are left out.
QString DocumentRoutines::BuildCtnText(const std::array<const Field*, 8>& counts) {
    const auto& s = session();
    const QString units[] = {s.gsStrCtn1, s.gsStrCtn2, s.gsStrCtn3, s.gsStrCtn4,
                             s.gsStrRL1,  s.gsStrRL2,  s.gsStrRL3,  s.gsStrRL4};
    QString text;
    for (size_t i = 0; i < counts.size(); ++i)
        if (counts[i] && counts[i]->integer() > 0 && !units[i].isEmpty())
            text += counts[i]->text() + units[i];
    return text.isEmpty() ? "無" : text;
}

// Does nothing for a set without ctnstr. Count fields that the set lacks arrive as null and are
// skipped by BuildCtnText.
void DocumentRoutines::CalcCtnStr(DataSet& set) {
    const auto f = [&](const char* name) { return set.findField(name); };
    if (Field* text = f("ctnstr"))
        *text = BuildCtnText(
            {f("ctn1"), f("ctn2"), f("ctn3"), f("ctn4"), f("RL1"), f("RL2"), f("RL3"), f("RL4")});
}

void DocumentRoutines::CalcDescFields(DataSet& set) {
    // Only d1 is tested; a set that has it must also have d2 and the four source fields.
    if (!set.hasField("d1"))
        return;
    set["d1"] = set[set["WKDESC1"].isEmpty() ? "ITSIZE" : "WKDESC1"];
    set["d2"] = set[set["WKDESC2"].isEmpty() ? "PLATNO" : "WKDESC2"];
}

void DocumentRoutines::SetLotKgField(DataSet& set) {
    // A missing or non-positive PC_ITUNIT counts as one piece per unit.
    const Field* pieces = set.findField("PC_ITUNIT");
    set["lotkg"] = lotKg(set, pieces && pieces->integer() > 0 ? pieces->integer() : 1);
}

// Takes the pieces per unit as they stand: with 0 pieces the result is 0, unless KGCTNER is
// positive.
Currency DocumentRoutines::GetLotKg(DataSet& set) {
    return lotKg(set, set["PC_itUNIT"].num());
}

void DocumentRoutines::SetRowNo(DataSet& set) {
    set["rowno"] = set.rowIndex() + 1;
}

// Joins the part of the code before its first hyphen, the folder and the item: "AB-12", "/s/" and
// "X1" give "AB/s/X1". The caller supplies the separators within subFolder.
QString DocumentRoutines::GetSamplePicName(const QString& code, const QString& itemNo,
                                           const QString& subFolder) {
    return itemNo.isEmpty() || itemNo == "isempty" ? QString()
                                                   : code.section(u'-', 0, 0) + subFolder + itemNo;
}

// Opens the list on demand. Only materials of a CTN type are in it, so any other key weighs 0.
Currency DocumentRoutines::cartonWeight(const QString& keyField, const QString& key,
                                        const char* weightField) {
    TbCtnName.open();
    return TbCtnName.locate(keyField, key) ? TbCtnName[weightField].num() : 0;
}

// Kind 1 reads wt and kind 2 reads MA_GW; other kinds give 0 without a search.
Currency DocumentRoutines::GetCtnWtByNo(const QString& maNo, int kind) {
    return kind == 1 || kind == 2 ? cartonWeight("mano", maNo, kind == 1 ? "wt" : "MA_GW") : 0;
}

Currency DocumentRoutines::GetCtnWtByName(const QString& maName) {
    return cartonWeight("maname", maName, "wt");
}

// Groups the source's rows by the fields named in gslShare and writes one row per group into the
// table, replacing its contents. Two rows with the key "C01;P1;" and quantities 5 and 3 become one
// row with 8. Without any usable key, all rows fall into one group; an empty source leaves the
// table empty.
void DocumentRoutines::SumToMemTable(DataSet& source, MemTable& table, const QString& sumFields,
                                     const QString& copyFields) {
    const DataSet::Frozen still(table);
    table.empty();
    // A copy, so that dropping the names unknown to the source leaves the session's list intact.
    QStringList keys = session().gslShare;
    keys.removeIf([&](const QString& name) { return !source.hasField(name); });
    std::vector<Transfer> transfers;
    for (Field* field : table.fields()) {
        const QString& name = field->name();
        // sumFields and copyFields are searched as text, while the keys are compared as whole
        // names. A field found in sumFields is summed even if it is also a key.
        const bool summed = sumFields.contains(name, Qt::CaseInsensitive);
        const bool taken =
            keys.contains(name, Qt::CaseInsensitive) || copyFields.contains(name, Qt::CaseInsensitive);
        if (source.hasField(name) && (summed || taken))
            transfers.push_back({field, &source[name], summed});
    }

    std::map<QString, Values> groups;
    source.forEach([&] {
        QString key;
        for (const QString& name : keys)
            key += source[name].text() + ';';
        // The values stand in the order of `transfers`, and a new group starts with empty ones.
        // Fields that are not summed are overwritten by each row, so the group's last row decides.
        Values& values = groups.try_emplace(key, transfers.size()).first->second;
        for (size_t i = 0; i < transfers.size(); ++i)
            values[i] = transfers[i].summed ? Value(values[i].num() + transfers[i].from->num())
                                            : transfers[i].from->value();
    });
    for (const auto& [key, values] : groups) {
        std::vector<Match> row{{"locatekey", key}};
        for (size_t i = 0; i < transfers.size(); ++i)
            row.push_back({transfers[i].to->name(), values[i]});
        table.appendRow(row);
    }
    // The table can only be sorted by keys that it has itself, though the grouping used all of
    // them.
    keys.removeIf([&](const QString& name) { return !table.hasField(name); });
    if (!keys.isEmpty())
        table.sort(keys.join(u';'));
}

// Copies the source into MTTemp and adds filler rows, marked "999999" in the first field, to fill
// the page. An empty source gives a full page of filler.
void DocumentRoutines::FillPrintPage(DataSet& source, int pageSize, bool toMultiple) {
    MTTemp.defineLike(source);
    gpLoadMemTable(MTTemp, true, &source);
    if (pageSize <= 0)
        return;
    // With 45 rows, pages of 20 and toMultiple, this goes from -25 over -5 to 15, which makes 60
    // rows. Without toMultiple it stays negative and nothing is added. The loop ends because
    // pageSize is positive here.
    int missing = pageSize - source.recordCount();
    while (toMultiple && missing < 0)
        missing += pageSize;
    for (; missing > 0; --missing)
        MTTemp.appendRow({{MTTemp[0].name(), "999999"}});
}

void DocumentRoutines::ShowSqlInMemo(const QString& title, Query& query, QPlainTextEdit* memo) {
    if (!memo)
        return;
    // The text comes back through gsCurSqlText in the session, so it must be read before another
    // query is built.
    gpBuildSqlText(query);
    memo->appendPlainText("*****  " + title + "  *****");
    memo->appendPlainText(session().gsCurSqlText);
}

} // namespace zumis
