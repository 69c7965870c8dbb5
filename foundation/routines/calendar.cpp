#include "foundation/routines/calendar.h"

#include "foundation/routines/messages.h"
#include "foundation/session.h"
#include "foundation/workstation.h"
#include "platform/widgets/inputs.h"

#include <QRegularExpression>

namespace zumis {
namespace {

constexpr qint64 millisecondsPerOffsetUnit = 8640;
constexpr qint64 millisecondsPerDay = 86'400'000;

// Wall-clock arithmetic: the server's time is taken as local time, whatever its zone.
qint64 toMilliseconds(const Value& moment) {
    return moment.date().toJulianDay() * millisecondsPerDay + moment.time().msecsSinceStartOfDay();
}

Value fromMilliseconds(qint64 count) {
    return {QDate::fromJulianDay(count / millisecondsPerDay),
            QTime::fromMSecsSinceStartOfDay(static_cast<int>(count % millisecondsPerDay))};
}

QString formatted(const QString& format, const Value& moment) {
    return formatDate(format, moment.date(), moment.time());
}

Value gpAddDbSeconds(const Value& serverTime) {
    const Value moved = fromMilliseconds(toMilliseconds(serverTime) + session().giDBNowAddSeconds * 1000LL);
    if (gfIsDevMachine()) {
        gpShowStatus("Server time:" + formatted("dd hh:mm:ss", serverTime));
        gpShowStatus("add second:" + QString::number(session().giDBNowAddSeconds) +
                     "->System time:" + formatted("dd hh:mm:ss", moved));
    }
    return moved;
}

QDate firstDay(qint64 yyyymm) {
    return yyyymm > 100 && yyyymm < 1'000'000
               ? QDate(static_cast<int>(yyyymm / 100), static_cast<int>(yyyymm % 100), 1)
               : QDate();
}

} // namespace

void gpGetServerTime(bool force) {
    Session& s = session();
    const Value workstation = workstationNow();
    Value now =
        fromMilliseconds(toMilliseconds(workstation) + s.giServerTimeOffset * millisecondsPerOffsetUnit);
    if (force || s.gtnow.time().minute() == 0) {
        now = s.gbNowFromServer ? gpAddDbSeconds(s.TRAutoCommit.scalar(
                                      "select current_timestamp as thisnow from rdb$database"))
                                : workstation;
        s.gtLastServerTime = now;
        s.giServerTimeOffset =
            qRound64(double(toMilliseconds(now) - toMilliseconds(workstation)) / millisecondsPerOffsetUnit);
    }
    s.gtnow = gfTruncSeconds(false, now);
    s.gtNowMinute = gfTruncSeconds(true, now);
    s.gdtoday = now.date();
    s.gtTimeOfDay = s.gtnow.time();
    s.giThisYm = gfDateToYM(s.gdtoday);
    if (s.gdtoday > QDate(2188, 8, 8))
        refuse("電腦的系統時間 [" + gfDateTimeText(true, s.gtnow) + "] 有問題 請聯絡相關負責人員檢查");
}

QDate today() {
    return session().gdtoday;
}

int gfDatePart(int part, const Value& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    return QList{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()}.value(
        part - 1);
}

Value gfTruncSeconds(bool toMinute, const Value& moment) {
    const QTime time = moment.time();
    return {moment.date(), QTime(time.hour(), time.minute(), toMinute ? 0 : time.second())};
}

int gfIncYM(qint64 yyyymm, int months) {
    qint64 moved = yyyymm + months % 12 + months / 12 * 100;
    if (moved % 100 > 12)
        moved += months < 0 ? -88 : 88;
    if (moved % 100 == 0)
        moved -= 88;
    return static_cast<int>(moved);
}

QDate gfGetYMFirstDay(qint64 yyyymm) {
    if (firstDay(yyyymm).isValid())
        return firstDay(yyyymm);
    gpShowStatus("ERROR  gfGetYMFirstDay(YYYYMM: integer): tdate");
    return noDate;
}

QDate gfGetYMLastDay(qint64 yyyymm) {
    if (firstDay(yyyymm).isValid())
        return firstDay(yyyymm).addMonths(1).addDays(-1);
    gpShowStatus("ERROR  gfGetYMLastDay(YYYYMM: integer): tdate");
    return noDate;
}

QDate gfFirstDayOf(const QString& period, QDate date) {
    return period == "M"   ? QDate(date.year(), date.month(), 1)
           : period == "Y" ? QDate(date.year(), 1, 1)
                           : date;
}

int gfDateToYM(QDate date) {
    return date.year() * 100 + date.month();
}

QString gfYMText(qint64 yyyymm) {
    return QString("%1/%2").arg(yyyymm / 100).arg(yyyymm % 100);
}

QString gfROCDate(const QString& format, QDate date) {
    if (date == noDate)
        return {};
    const int year = date.year() - 1911;
    if (format == "/")
        return QString::number(year) + formatDate("/mm/dd", date);
    if (format.toUpper() == "YYMM")
        return QString::number(year) + QString::number(date.month());
    static const QRegularExpression placeholder(R"(%(\d?)(?:\.(\d))?d)",
                                                QRegularExpression::CaseInsensitiveOption);
    QString text = format;
    for (const int part : {year, date.month(), date.day()})
        if (const auto match = placeholder.match(text); match.hasMatch())
            text.replace(match.capturedStart(), match.capturedLength(),
                         QString::number(part)
                             .rightJustified(match.captured(2).toInt(), u'0')
                             .rightJustified(match.captured(1).toInt()));
    return text;
}

QString gfWeekDayChar(QDate date) {
    return QString("日一二三四五六").mid(date.dayOfWeek() % 7, 1);
}

QString gfDateMD(QDate date) {
    return formatDate("m/d", date);
}

QString gfDateYMD(QDate date) {
    return formatDate("yyyy/mm/dd", date);
}

QString gfDateYYMD(QDate date) {
    return formatDate("yy/mm/dd", date);
}

QString gfDateTimeText(bool full, const Value& moment) {
    return formatted(full ? "yyyy/mm/dd hh:mm:ss" : moment.time() == QTime(0, 0) ? "m/d" : "m/d h:m", moment);
}

QString gffielddatetext(const Field& field, const QString& format) {
    if (!field.isDate() && field.type() != FieldType::Time)
        refuse("gffielddatetext Error  " + field.name() + u'=' + field.text());
    const bool timed = field.value().time() != QTime(0, 0);
    if (field.date() == noDate || (field.date() == zeroDate && !timed))
        return {};
    const QString usual = field.type() == FieldType::DateTime && timed ? "yyyy/mm/dd HH:MM" : "yyyy/mm/dd";
    return formatted(!field.displayFormat.isEmpty() ? field.displayFormat
                     : !format.isEmpty()            ? format
                                                    : usual,
                     field);
}

void gpWidenDateRange(DatePicker* from, DatePicker* to, QDate date) {
    if (from && from->date() > date)
        from->setDate(date);
    if (to && to->date() < date)
        to->setDate(date);
}

void gpSetDateRangeText(QDate from, QDate to) {
    session().rpdate_date = gfDateYMD(from) + u'-' + gfDateYMD(to);
}

} // namespace zumis
