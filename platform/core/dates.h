// Dates as the business writes them, and the workstation's clock.
#pragma once

#include <QDateTime>

#include <functional>
#include <optional>

namespace zumis {

/// "No date", or "still open", in every date column.
inline const QDate noDate{8888, 8, 8};
/// "No period" in every YYYYMM column.
constexpr int noPeriod = 888888;
/// Day 0 of the day count; a null date reads as this.
inline const QDate zeroDate{1899, 12, 30};

/// Formats by the letters yyyy yy mm m dd d hh h nn n ss s zzz, in either case. "m" is the month unless
/// it follows an hour. Quoted text and all other characters stand for themselves.
QString formatDate(const QString& format, QDate date, QTime time = QTime(0, 0));
QString formatDate(const QString& format, const QDateTime& moment);

/// Reads "2024/3/15" or "2024-03-15", "24/3/15" and "3/15" (this year), each with an optional "14:05[:09]".
std::optional<QDateTime> parseDateTime(const QString& text);

/// The workstation's clock. Tests set it; an empty function restores the real one.
QDateTime workstationNow();
void setClock(std::function<QDateTime()> clock);

} // namespace zumis
