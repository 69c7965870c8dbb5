/*
 * Opens queries, runs ad-hoc SQL, and reads or changes the rows of whole data sets. Opening takes
 * one path: gpOpenQuery has gpSetQueryParams close the query and set its parameters, then settles
 * the display formats and opens it. gfExecSql sends its SQL down that path on the session's shared
 * query, so the rows last only until the next use. Updates and deletions by key bypass it and go
 * through the auto-commit transaction. The period for reports and the last SQL text are left in
 * the session.
 */
#include "foundation/routines/queries.h"

#include "foundation/routines/calendar.h"
#include "foundation/routines/messages.h"
#include "foundation/routines/texts.h"
#include "foundation/session.h"
#include "platform/widgets/inputs.h"

namespace zumis {
namespace {

constexpr qint64 farthestPeriodDay = 10000;

// A time of day rules a value out, and so does a distance of 10000 days or more from today on
// either side: 9999 days pass, 10000 do not.
bool isPeriodDate(const Value& value) {
    return value.isDate() && value.time() == QTime(0, 0) &&
           std::abs(today().daysTo(value.date())) < farthestPeriodDay;
}

qint64 changeByKey(const QString& sql, const Values& values) {
    return session().TRAutoCommit.execute(sql, values);
}

} // namespace

void gpSetQueryParams(Query& query, const Values& values) {
    query.close();
    // This returns before the period is touched, so a reopened query keeps its parameters and the
    // session its period.
    if (!values.empty() && values.front().kind() == Value::Kind::Text && values.front() == "No Param")
        return;
    if (std::ssize(values) < query.paramCount())
        gpShowStatus(query.qualifiedName() + " 參數個數不足請聯絡系統人員");
    QStringList period;
    for (int i = 0; i < std::min<int>(std::ssize(values), query.paramCount()); ++i) {
        query.setParam(i, values[i]);
        if (isPeriodDate(values[i]))
            period << gfDateYMD(values[i].date());
    }
    // Without a date among the values the earlier period stands; two dates become one text with "
    // - " between them.
    if (!period.isEmpty())
        session().rpdate_date = period.join(" - ");
}

void gpOpenQuery(Query& query, const Values& values, bool doOpen) {
    gpSetQueryParams(query, values);
    if (!doOpen) {
        query.execute();
        return;
    }
    for (Field* field : query.knownFields())
        gpSetNumFormat(*field);
    query.open();
}

void gpOpenQuery(Query& query) {
    gpOpenQuery(query, {"No Param"});
}

bool gfExecSql(const QString& sql, const Values& values, bool doOpen) {
    if (sql.isEmpty())
        return false;
    Query& shared = session().gqShared;
    // The query is shared, so fields and a filter left by its previous use must go before the new
    // SQL is set.
    shared.clearFields();
    shared.setFilter({});
    shared.setSql(sql);
    if (doOpen) {
        gpOpenQuery(shared, values);
        return true;
    }
    // An exception in the statement skips the commit and reaches the caller; it is not turned into
    // false.
    db::UnitOfWork work(shared.transaction());
    gpOpenQuery(shared, values, false);
    work.commit();
    return true;
}

void gpCommit(DataSet& set) {
    // Posting first makes the pending edit part of the commit; a set that is no Query is only
    // posted.
    set.post();
    if (auto* query = dynamic_cast<Query*>(&set))
        query->transaction().commit();
}

void gpRollback(DataSet& set) {
    if (auto* query = dynamic_cast<Query*>(&set))
        quietly([&] { query->transaction().rollback(); });
}

void gpReopenAs(Query& source, Query& target) {
    target.copyStatement(source);
    target.open();
    // Closed last, so the source stays open when opening the target raises.
    source.close();
}

qint64 gfUpdateByKey(const QString& table, const QString& keyField, const QString& setField, const Value& key,
                     const Value& newValue) {
    return changeByKey("update " + table + " set " + setField + " = :updatevalue where " + keyField +
                           " = :keyvalue",
                       {newValue, key});
}

qint64 gfDeleteByKey(const QString& table, const QString& keyField, const QString& keyField2,
                     const Value& key, const Value& key2) {
    const QString second = keyField2.isEmpty() ? QString() : " and " + keyField2 + " = :keyvalue2";
    return changeByKey("delete from " + table + " where " + keyField + " = :keyvalue1" + second, {key, key2});
}

void gpDeleteAllRec(DataSet& set, bool showError, bool doCommit) {
    // The commit is inside the guarded block, so its failure is reported like that of a removal;
    // with showError false both pass silently.
    const bool deleted = quietly([&] {
        const DataSet::Frozen frozen(set);
        while (!set.isEmpty())
            set.remove();
        if (doCommit)
            gpCommit(set);
    });
    if (!deleted && showError)
        refuse("刪除紀錄時發生錯誤");
}

bool gfSetFilter(DataSet& set, const QString& filter) {
    // A closed set or an empty filter clears the filter and gives false, the same answer as a
    // filter that leaves no row.
    const bool filters = set.active() && !filter.isEmpty();
    set.setFilter(filters ? filter : QString());
    if (filters)
        gpShowStatus(set.name() + ".filter =" + filter);
    return filters && !set.isEmpty();
}

Currency gfSumField(const Field& field) {
    return field.dataSet().sum(field.name());
}

Currency gfSumFieldIf(const Field& field, const Field& keyField, const Value& key) {
    Currency total;
    // Only the rows of the field's own data set are walked, so keyField must belong to it too. The
    // copy keeps the key fixed should the reference change as the rows move.
    field.dataSet().forEach([&, wanted = key] { total += keyField.value() == wanted ? field.num() : 0; });
    return total;
}

QStringList gpFieldToList(const Field& field) {
    QStringList texts;
    field.dataSet().forEach([&] {
        if (!field.displayText().isEmpty())
            texts << field.text();
    });
    return texts;
}

QString gfJoinFieldValues(const Field& field, bool allowDuplicates, const QString& separator, int width) {
    QString joined;
    field.dataSet().forEach([&] {
        const QString text = field.text();
        // With width 5 and separator ".", "AB" becomes "AB...", while "ABCDE" is long enough and
        // just gets one separator: "ABCDE.".
        if (!text.isEmpty() && (allowDuplicates || !joined.contains(text)))
            joined += text.size() < width ? gfPadRight(text, separator, width) : text + separator;
    });
    return joined;
}

void gpSetFieldAllRows(Field& field, const Value& value, bool overwrite) {
    field.dataSet().changeEach([&, wanted = value] {
        const bool unset = field.isEmpty() || field.text() == "0" || field.value() == noDate;
        if (field.value() != wanted && (overwrite || unset))
            field = wanted;
    });
}

void gpSetNumFormat(Field& field) {
    static const std::pair<const char*, QString Settings::*> keywords[] = {
        {"gsshipqtyformat", &Settings::gsShipqtyformat},     {"gsissuqtyformat", &Settings::gsIssuQtyformat},
        {"gsIssuPriceFormat", &Settings::gsIssuPriceFormat}, {"gsIssuAmtFormat", &Settings::gsIssuAmtFormat},
        {"gsShippriceformat", &Settings::gsShippriceformat}, {"gsMaQtyFormat", &Settings::gsMaQtyFormat}};
    if (!field.displayFormat.startsWith("gs", Qt::CaseInsensitive))
        return;
    for (const auto& [keyword, setting] : keywords)
        if (field.displayFormat.compare(keyword, Qt::CaseInsensitive) == 0)
            field.displayFormat = session().*setting;
}

void gpLoadMemTable(MemTable& table, bool reset, DataSet* source) {
    if (reset)
        table.close();
    for (Field* field : table.knownFields())
        field->readOnly = false;
    if (!source)
        return table.open();
    table.load(*source);
    gpCopyFieldLabels(*source, table);
    if (const auto* query = dynamic_cast<Query*>(source))
        gpBuildSqlText(*query);
}

void gpCopyFieldLabels(DataSet& source, DataSet& target) {
    for (const Field* from : source.fields()) {
        Field* to = target.findField(from->name());
        // A label that starts above 'z', such as a Chinese one, is kept, as is that of a field
        // with a negative tag; "Qty" is replaced.
        if (to && to->tag >= 0 && to->displayLabel().front() <= u'z')
            to->label = from->label;
        if (to && to->isNumeric() && from->isNumeric() && !from->displayFormat.isEmpty())
            to->displayFormat = from->displayFormat;
    }
}

void gpBuildSqlText(const Query& query) {
    session().gsCurSqlText = query.sqlWithValues();
}

void gpShowSqlText(const Query& query, Memo* memo) {
    // The text is recorded even without a memo.
    gpBuildSqlText(query);
    if (!memo)
        return;
    memo->setText(session().gsCurSqlText);
    memo->show();
}

} // namespace zumis
