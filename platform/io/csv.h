// Comma-separated files, as the spreadsheet and accounting programs of Taiwan read and write them.
#pragma once

#include <QList>
#include <QStringList>

namespace zumis {

/// A table of texts. Those that the readers return have rows of equal length.
using TextRows = QList<QStringList>;

/// Reads UTF-8 (with or without its mark) or Big5. Blank lines are no rows.
/// Raises for a file that is not text or ends inside a quoted value.
TextRows readCsv(const QString& path);

/// Writes Big5, or UTF-8 with its mark when a character does not fit.
void writeCsv(const TextRows& rows, const QString& path);

} // namespace zumis
