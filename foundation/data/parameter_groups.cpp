/*
 * Reads and writes the parameter rows and derives currency rates, decimals and unit factors from
 * them or from fixed lists. The group look-ups share one query, `QMisParaD`, so each call may move
 * it away from the rows that an earlier caller opened; read what you need before the next call.
 * Currency look-ups go past that query with a select of their own and leave it where it stands.
 */
#include "foundation/data/parameter_groups.h"

#include "foundation/routines.h"

namespace zumis {
namespace {

constexpr int valueWidth = 250;

// The index counts from 0, so the four search values of `OpenParamRows` fall on PARAMS0 to
// PARAMS3.
QString valueColumn(size_t index) {
    return QString("PARAMS%1").arg(index);
}

} // namespace

ParameterGroups::ParameterGroups(DataModule& module)
    : QMisParaD(
          module.add<Query>("QMisParaD", session().TRAutoCommit, "foundation/parameter_rows.sql").live()) {
    QMisParaD.onNewRecord = [this] { QMisParaD["PK_PARAM"] = gfGenId(); };
    QMisParaD.beforePost = [this] { gpSetFieldDefaults(QMisParaD); };
}

void ParameterGroups::SetParamGroup(int versionDate, const QString& groupName,
                                    const std::array<QString, 5>& titles) {
    // Runs only while the database's version is lower: with `giDbParamVer` 7, a call for 5 or 7
    // does nothing and one for 8 writes.
    if (session().giDbParamVer >= versionDate)
        return;
    quietly([&] {
        // Without a MATCHING clause the statement finds an existing row by the primary key and
        // overwrites its titles.
        QMisParaD.transaction().execute(
            "update or insert into jmisparam (paramname, params0, params1, params2, params3, params4) "
            "values (?, ?, ?, ?, ?, ?)",
            {groupName, titles[0], titles[1], titles[2], titles[3], titles[4]});
    });
}

void ParameterGroups::OpenParamRows(const QString& groupCode, const std::array<QString, 4>& values,
                                    bool force) {
    bool there = !force && QMisParaD.active() && occursIn(groupCode, QMisParaD["PARAMNAME"].text());
    // All four columns must equal the search values, the empty ones included, before the open
    // query is kept.
    for (size_t i = 0; there && i < values.size(); ++i)
        there = QMisParaD[valueColumn(i)].text() == values[i];
    if (there)
        return;
    QMisParaD.clearConditions();
    QMisParaD.addCondition("and paramname starting with ?", {groupCode});
    for (size_t i = 0; i < values.size(); ++i)
        gpAddWhere(QMisParaD, valueColumn(i), values[i]);
    // These groups can't be reached through this method, whatever code is asked for.
    QMisParaD.addCondition("and paramname not like 'EVEN%' and paramname <> 'QRD'");
    QMisParaD.open();
}

QString ParameterGroups::GetParamValue(const QString& groupCode, const QString& code,
                                       const QString& otherwise, const QString& column) {
    OpenParamRows(groupCode, {code});
    // `otherwise` stands in only for a missing row. A row whose column is empty gives an empty
    // text.
    return QMisParaD.isEmpty() ? otherwise : QMisParaD[column].text();
}

void ParameterGroups::FillParamCombo(Combo* combo, const QString& column, const QString& groupCode,
                                     bool addBlank, bool clear, const QString& column2,
                                     bool allowDuplicates) {
    // Forced, so that the list holds all rows of the group and not those left from a narrower
    // search.
    OpenParamRows(groupCode.isEmpty() && combo ? combo->fieldName() : groupCode, {}, true);
    if (!combo) {
        session().gslShare = gpFieldToList(QMisParaD[column]);
        return;
    }
    gpFillListFromQuery(QMisParaD, column, column2, *combo, addBlank, clear, "__", allowDuplicates);
    QStringList sorted = combo->items();
    // Sorted after filling, because the entries are joined from two columns and a blank one may
    // have been added.
    std::ranges::sort(sorted, [](const QString& a, const QString& b) { return compareText(a, b) < 0; });
    combo->setItems(sorted);
    combo->tag = std::max(combo->tag, 0);
}

/// By equality and never from a kept row: a new rate counts from the moment it is saved.
QString ParameterGroups::writtenRate(const QString& code) {
    return QMisParaD.transaction()
        .scalar("select params1 from jmisparad where paramname starting with 'CURR' and params0 = ? "
                "order by params1",
                {code.trimmed()})
        .text()
        .trimmed();
}

// The home currency needs no row. For others a missing or unreadable rate counts as 1, so amounts
// pass unconverted.
Currency ParameterGroups::GetCurrRate(const QString& code) {
    if (code.isEmpty() || code == "NTD")
        return 1;
    return Currency::parse(writtenRate(code)).value_or(1);
}

int ParameterGroups::GetCurrDecimals(const QString& code, bool force) {
    if (code.isEmpty() || (code == "NTD" && !force))
        return session().giNtdDigits;
    const QString written = writtenRate(code);
    const auto rate = Currency::parse(written);
    if (!rate)
        return 0;
    // Counts the digits in the text, since a number would lose trailing zeros: "30.50" gives 2. A
    // rate of 1 or less, or one without a point, takes the home currency's digits.
    return *rate > 1 && written.contains('.') ? int(written.section('.', 1).size()) : session().giNtdDigits;
}

// The decimals reach down to one piece: 0.01 of a hundred or 0.001 of a thousand. An unknown or
// empty unit counts as single pieces.
ParameterGroups::UnitFactor ParameterGroups::GetUnitFactorDecimals(const QString& unit) {
    static const QStringList hundreds{"HPC", "HPCS", "HPS", "H", "100PC", "100PCS"};
    static const QStringList thousands{"MPC", "MPCS", "MPS", "M", "1000PC", "1000PCS"};
    if (hundreds.contains(unit, Qt::CaseInsensitive))
        return {100, 2};
    if (thousands.contains(unit, Qt::CaseInsensitive))
        return {1000, 3};
    return {unit == "組" ? 2 : 1, 0};
}

Currency ParameterGroups::QtyFromKg(const QString& unit, Currency kg, Currency unitWeight) {
    if (kg == 0 || unitWeight == 0)
        return 0;
    const auto [factor, decimals] = GetUnitFactorDecimals(unit);
    // Counted in steps of the last decimal, so that the quotient is rounded only once.
    qint64 steps = 1000;
    for (int i = 0; i < decimals; ++i)
        steps *= 10;
    // 5 kg at 20 g a piece in "H": 100000 * 5 / (20 * 100) is 250 steps of 0.01, so 2.50 hundreds.
    return Currency::fromScaled(Currency::fromRaw(steps).mulDiv(kg, unitWeight * factor).raw(), decimals);
}

void ParameterGroups::AddDeleteLog(const QString& formName, const QString& keyText, const QString& event) {
    if (!session().gbLogDeleteRec)
        return;
    QMisParaD.transaction().execute(
        "insert into jmisparad (paramname, params0, params1, params2, params3, params4) "
        "values (?, cast(current_timestamp as varchar(40)), ?, ?, ?, '')",
        {event, session().gsuser, formName, leftCharacters(keyText, valueWidth)});
}

} // namespace zumis
