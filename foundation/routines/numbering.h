// Row keys and document numbers, drawn from the database's generators. A drawn value is used up.
#pragma once

#include <QDate>

namespace zumis {

class Field;

/// MIS_SNO gives the integer keys of nearly every table.
qint64 gfGenId(const QString& generator = "MIS_SNO");
void gpSetGenKey(Field& field, const QString& generator = "MIS_SNO", int factor = 1);
/// The last `width` digits, with leading zeros.
QString gfGenNoText(qint64 value, int width);
/// The date in `dateFormat`, the prefix, and the generator's next value in `width` digits. A start number
/// makes the digits begin with it.
QString gfGetDocNo(const QString& generator, int width, const QString& dateFormat, QDate date,
                   int startNo = 0, const QString& prefix = {});
/// The usual document number: "OD", today's YYMM and four digits.
QString nextDocumentNo(const QString& letters, const QString& generator, int width = 4);

} // namespace zumis
