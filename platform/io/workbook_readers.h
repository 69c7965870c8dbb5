// The two workbook formats behind readSpreadsheet().
#pragma once

#include "platform/io/csv.h"

#include <QByteArray>

namespace zumis {

TextRows readXlsx(const QByteArray& file, const QString& sheetName);
TextRows readXls(const QByteArray& file, const QString& sheetName);

} // namespace zumis
