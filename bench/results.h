// Timing, and the table that a run prints and writes to the file named by ZUMIS_BENCH_TABLE.
#pragma once

#include <QString>

#include <functional>

namespace zumis::bench {

/// Does one round of a case and returns its milliseconds.
using Round = std::function<double()>;

double millisecondsOf(const std::function<void()>& work);
double median(std::vector<double> values);

/// Runs both in turn, so that a busy machine slows them alike, and enters their medians. One round of each
/// comes first and is not counted: it fills the caches and prepares the statements.
void compare(const QString& name, double limit, int rounds, const Round& measured, const Round& reference);
void enterRow(const QString& name, double limit, double ms, double referenceMs);
/// A line that is printed below the table.
void enterRemark(const QString& text);

} // namespace zumis::bench
