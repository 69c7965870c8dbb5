#include "platform/io/spreadsheet.h"

#include "platform/core/errors.h"
#include "platform/io/files.h"
#include "platform/io/workbook_readers.h"

namespace zumis {

SheetCell& Sheet::cell(int row, int column) {
    if (row < 0 || column < 0 || row >= 1 << 20 || column >= 1 << 14)
        throw Error("儲存格超出試算表的範圍");
    if (rows.size() <= size_t(row))
        rows.resize(size_t(row) + 1);
    std::vector<SheetCell>& cells = rows[size_t(row)];
    if (cells.size() <= size_t(column))
        cells.resize(size_t(column) + 1);
    return cells[size_t(column)];
}

TextRows readSpreadsheet(const QString& path, const QString& sheetName) {
    const QByteArray file = readWholeFile(path);
    return file.startsWith("PK") ? readXlsx(file, sheetName) : readXls(file, sheetName);
}

} // namespace zumis
