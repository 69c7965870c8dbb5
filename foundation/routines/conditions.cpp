/*
 * Builds the conditions of a search, one call for each box, and appends them to the caller's
 * Query. Values travel as "?" parameters, except for number ranges and raw "cmd" text.
 * gpAddWhereDate also hands its range on to the reports.
 */
#include "foundation/routines/conditions.h"

#include "foundation/routines/calendar.h"
#include "foundation/routines/texts.h"
#include "foundation/session.h"

namespace zumis {
namespace {

bool isPattern(const QString& value) {
    return value.contains(u'%') || value.contains(u'_');
}

} // namespace

void gpClearWhere(Query& query) {
    query.clearConditions();
}

void gpAddWhere(Query& query, const QString& field, const QString& value, const QString& value2) {
    const QString wanted = value.trimmed();
    const QString start = "  and " + field;
    // The order of the tests matters. A second value is looked at before the special texts, so "%"
    // with a second value is an ordinary lower bound. "A1%" becomes a LIKE and "A1" an equality,
    // but a text holding "切斷" is compared with "=" even if it contains "%" or "_".
    if (field.isEmpty())
        query.clearConditions();
    else if (field == "cmd")
        query.addCondition(u' ' + value);
    else if (!value2.isEmpty() && value2 != "isempty")
        query.addCondition(start + " between ? and ?", {wanted, value2.trimmed()});
    else if (wanted.toUpper() == "[BLANK]")
        query.addCondition(start + " = ''");
    else if (wanted == "[]")
        query.addCondition(start + "<> ''");
    else if (!wanted.isEmpty() && wanted != "%")
        query.addCondition(start + (isPattern(wanted) && !wanted.contains("切斷") ? " like ?" : " = ?"),
                           {wanted});
}

void gpAddWhereNot(Query& query, const QString& field, const QString& value) {
    if (value != "isempty" && value.trimmed() != "%")
        query.addCondition("  and " + field + (isPattern(value) ? " not like ?" : " <> ?"), {value});
}

void gpAddWhereDate(Query& query, const QString& field, const Value& from, const Value& to) {
    // The open range returns here, before the report period is set, so that period stays as it
    // was.
    if (from <= session().GDSYSBEGIN && to >= noDate)
        return;
    if (from == to)
        query.addCondition(" and " + field + " = ?", {from});
    else
        query.addCondition(" and " + field + " between ? and ?", {from, to});
    gpSetDateRangeText(from.date(), to.date());
}

// Written out, because a parameter would be rounded to the column's decimals before the comparison.
void gpAddWhereNum(Query& query, const QString& field, const QString& from, const QString& to) {
    const auto least = amountIn(from);
    const auto most = amountIn(to);
    // Only the parsed number's own text enters the SQL, not what was typed: "5" and "10" give
    // "between 5 and 10", and "5" with an unreadable second text gives "= 5".
    if (least)
        query.addCondition(" and " + field +
                           (most ? " between " + least->toString() + " and " + most->toString()
                                 : " = " + least->toString()));
}

QString gfQuotedDate(const Value& date) {
    return db::literal(date);
}

QString gfLikeParam(const QString& text, bool addPercent, const QString& otherwise) {
    const QString wanted = text.trimmed();
    return wanted.isEmpty() ? otherwise : addPercent ? wanted + u'%' : wanted;
}

} // namespace zumis
