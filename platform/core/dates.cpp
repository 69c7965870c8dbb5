/*
 * Writes dates by letter masks, reads them back from typed text, and tells the time through a
 * replaceable clock. The mask scanner takes one run of equal letters, one quoted piece or one
 * plain character per turn. Parsing uses no mask, but asks the clock for the year when the text
 * has none, so a replaced clock changes its results too.
 */
#include "platform/core/dates.h"

#include <QRegularExpression>

namespace zumis {
namespace {

std::function<QDateTime()> installedClock;

QString padded(int number, qsizetype width) {
    return QString::number(number).rightJustified(width, u'0');
}

} // namespace

QString formatDate(const QString& format, QDate date, QTime time) {
    QString text;
    // Plain characters and quoted text leave this flag alone, so the colon in "hh:mm" keeps mm as
    // minutes. The next run of letters clears it: in "hh:mm mm" the second mm is the month.
    bool afterHour = false;
    for (qsizetype i = 0; i < format.size();) {
        const char16_t letter = format[i].toLower().unicode();
        if (letter == u'"' || letter == u'\'') {
            qsizetype end = format.indexOf(format[i], i + 1);
            // An unclosed quote takes the rest of the mask as text.
            end = end < 0 ? format.size() : end;
            text += format.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (!QStringView(u"ymdhnsz").contains(QChar(letter))) {
            text += format[i++];
            continue;
        }
        qsizetype count = 0;
        for (; i < format.size() && format[i].toLower() == letter; ++i)
            ++count;
        const qsizetype width = std::min<qsizetype>(count, 2);
        switch (letter == u'm' && afterHour ? u'n' : letter) {
        case u'y':
            text += count > 2 ? padded(date.year(), 4) : padded(date.year() % 100, 2);
            break;
        case u'm':
            text += padded(date.month(), width);
            break;
        case u'd':
            text += padded(date.day(), width);
            break;
        case u'h':
            text += padded(time.hour(), width);
            break;
        case u'n':
            text += padded(time.minute(), width);
            break;
        case u's':
            text += padded(time.second(), width);
            break;
        default:
            text += padded(time.msec(), count);
        }
        afterHour = letter == u'h';
    }
    return text;
}

QString formatDate(const QString& format, const QDateTime& moment) {
    return formatDate(format, moment.date(), moment.time());
}

std::optional<QDateTime> parseDateTime(const QString& text) {
    static const QRegularExpression pattern(
        R"(^(?:(\d{1,4})[/-])?(\d{1,2})[/-](\d{1,2})(?:[ T]+(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.\d+)?)?)?$)");
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // A group that took no part in the match reads as 0, so a date without a time gets midnight.
    const auto part = [&](int n) { return match.capturedView(n).toInt(); };
    int year = part(1);
    // "69" becomes 2069 and "70" becomes 1970; a year of three digits stays as typed.
    if (match.capturedLength(1) == 0)
        year = workstationNow().date().year();
    else if (match.capturedLength(1) <= 2)
        year += year < 70 ? 2000 : 1900;
    const QDate date(year, part(2), part(3));
    const QTime time(part(4), part(5), part(6));
    // The pattern limits the number of digits, not their range: "2/30" matches and is refused
    // here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

QDateTime workstationNow() {
    return installedClock ? installedClock() : QDateTime::currentDateTime();
}

void setClock(std::function<QDateTime()> clock) {
    installedClock = std::move(clock);
}

} // namespace zumis
