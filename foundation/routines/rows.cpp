/*
 * Prepares a row for storing: one routine stamps user and time from the session, the other
 * replaces empty, untrimmed or too early values through tidied, which returns nothing when a field
 * can stay as it is.
 */
#include "foundation/routines/rows.h"

#include "foundation/routines/calendar.h"
#include "foundation/session.h"

namespace zumis {
namespace {

constexpr int longestTrimmedText = 199;

std::optional<Value> tidied(const Field& field, QDate earliest) {
    const bool text = field.type() == FieldType::Text;
    // Nulls are filled before the tag is looked at, so a negative tag does not prevent it; a null
    // of another type stays null.
    if (field.isNull() && (text || field.isNumeric() || field.isDate()))
        return text ? Value(QString()) : field.isDate() ? Value(noDate) : Value(0);
    if (field.isNull() || field.tag < 0)
        return std::nullopt;
    if (text && field.size() <= longestTrimmedText && field.text().trimmed().size() != field.text().size())
        return field.text().trimmed();
    if (field.isDate() && field.date() < earliest)
        return noDate;
    return std::nullopt;
}

} // namespace

void gpSetAuditFields(DataSet& set, bool isNew) {
    // The clock is moved first; both dates of a new row then take the same gtnow.
    gpGetServerTime(false);
    const auto stamp = [&](const char* name, const Value& value) {
        if (Field* field = set.findField(name); field && (field->tag == 0 || field->name() != "CRUSER"))
            *field = value;
    };
    if (isNew) {
        stamp("CRUSER", session().gsuser);
        stamp("CRDT", session().gtnow);
    }
    stamp("MDFUSER", session().gsuser);
    stamp("MDFDT", session().gtnow);
}

// Neutral values are no entry of the user's: field handlers would look up an empty item or price a zero.
void gpSetFieldDefaults(DataSet& set) {
    // With a GDSYSBEGIN of 2000/1/1 the limit is 1920/1/1: that day stays, the day before becomes
    // noDate.
    const QDate earliest = session().GDSYSBEGIN.addYears(-80);
    for (Field* field : set.fields())
        if (field->index() > 0 && field->writable())
            if (const auto value = tidied(*field, earliest))
                field->setQuietly(*value);
}

} // namespace zumis
