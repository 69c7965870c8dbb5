// Exporting what a grid shows to a spreadsheet program, and importing workbooks and CSV files.
#pragma once

#include <QString>

namespace zumis {

class DataSet;
class Grid;
class MemTable;

/// False when `gsUserAllowExport` lists signatures and the user's is not one of them, or when the user's
/// remark flags hold "E".
bool mayExport();
/// Warns and aborts unless the user may export.
void requireExportRight(const QString& refusal = "權限不足 不可轉出資料");

/// Writes the grid's visible columns and all its rows to a new .xlsx file in the user's documents folder,
/// says on the status line where it went, and opens it. A grid whose tag holds a "2" asks which columns to
/// take. Returns the number of the first free row. The caller checks the export right.
int gfGridToExcel(Grid& grid, const QString& title = {});
/// The same as an .ods file, under the fields' labels.
bool gfGridToCalc(Grid& grid, const QString& title = {});

/// Fills a table with a sheet (the first, without a name) whose first row names the fields. Asks for the
/// file when none is given; Cancel and a file that cannot be read abort and leave the table as it was.
bool gfOpenExcelFile(MemTable& table, const QString& sheetName = {}, QString fileName = {});
/// Asks for a CSV file and fills a table with all its lines, as the fields F1, F2 and so on. False after
/// Cancel.
bool gfOpenCsvFile(MemTable& table);

/// Writes the labels and the display texts of the fields 0 to `lastField`.
void gpQueryToCsv(DataSet& query, const QString& fileName, int lastField = 999);

} // namespace zumis
