// The session's clock, months as YYYYMM numbers, and dates as texts.
#pragma once

#include "platform/core/value.h"

namespace zumis {

class DatePicker;
class Field;

/// Moves the session's clock. It follows the database server's, which is asked when forced and on the hour.
void gpGetServerTime(bool force = false);
/// The session's date.
QDate today();

/// 1 year, 2 month, 3 day, 4 hour, 5 minute, 6 second.
int gfDatePart(int part, const Value& moment);
Value gfTruncSeconds(bool toMinute, const Value& moment);
int gfIncYM(qint64 yyyymm, int months);
/// Both give "no date" for a month that does not exist.
QDate gfGetYMFirstDay(qint64 yyyymm);
QDate gfGetYMLastDay(qint64 yyyymm);
/// Of the month for "M", of the year for "Y".
QDate gfFirstDayOf(const QString& period, QDate date);
int gfDateToYM(QDate date);
/// "2024/3"
QString gfYMText(qint64 yyyymm);

/// In the Republic-of-China calendar. `format` is "/", "YYMM", or a text with three "%d".
QString gfROCDate(const QString& format, QDate date);
QString gfWeekDayChar(QDate date);
QString gfDateMD(QDate date);
QString gfDateYMD(QDate date);
QString gfDateYYMD(QDate date);
QString gfDateTimeText(bool full, const Value& moment);
/// Empty for "no date". The field's own format comes before `format`.
QString gffielddatetext(const Field& field, const QString& format = {});

/// Moves either picker outwards until the range holds `date`.
void gpWidenDateRange(DatePicker* from, DatePicker* to, QDate date);
/// Sets the period that reports print.
void gpSetDateRangeText(QDate from, QDate to);

} // namespace zumis
