/*
 * Draws numbers from database generators through the session's auto-commit transaction and shapes
 * them into row keys and document numbers.
 */
#include "foundation/routines/numbering.h"

#include "foundation/session.h"

#include <cmath>

namespace zumis {
namespace {

qint64 advance(const QString& generator, qint64 step) {
    return session()
        .TRAutoCommit.scalar(QString("select gen_id(%1, %2) from rdb$database").arg(generator).arg(step))
        .integer();
}

} // namespace

qint64 gfGenId(const QString& generator) {
    return advance(generator, 1);
}

void gpSetGenKey(Field& field, const QString& generator, int factor) {
    field = factor * gfGenId(generator);
}

QString gfGenNoText(qint64 value, int width) {
    // 42 becomes 100000042 and, at width 4, "0042"; 12345 gives "2345", so numbers start over once
    // the width is used up.
    return QString::number(value + 100'000'000).right(width);
}

QString gfGetDocNo(const QString& generator, int width, const QString& dateFormat, QDate date, int startNo,
                   const QString& prefix) {
    QString digits = gfGenNoText(gfGenId(generator), width);
    // Compared as texts: with start 5, width 4 and a drawn 12, "5" sorts after "0012", so the
    // generator moves on by 5000 and the next draw gives "5013".
    if (QString::number(startNo) > digits) {
        advance(generator, startNo * std::llround(std::pow(10, width - 1)));
        digits = gfGenNoText(gfGenId(generator), width);
    }
    return (date < noDate ? formatDate(dateFormat, date) : QString()) + prefix + digits;
}

QString nextDocumentNo(const QString& letters, const QString& generator, int width) {
    return letters + gfGetDocNo(generator, width, "YYMM", session().gdtoday);
}

} // namespace zumis
