// Spreadsheet files: a sheet to fill and write as .xlsx or .ods, and reading .xlsx and .xls.
#pragma once

#include "platform/io/csv.h"

#include <QDate>
#include <QRgb>
#include <QString>

#include <map>
#include <variant>
#include <vector>

namespace zumis {

struct SheetStyle {
    /// Such as "#,##0.000_ " or, for a date, "yyyy/mm/dd hh:mm"; empty for the general format.
    QString numberFormat{};
    QRgb color = 0; ///< of the letters, as 0xRRGGBB
    bool bold = false;
    bool wrap = false;
    bool topLine = false;
    bool bottomLine = false;

    bool operator==(const SheetStyle&) const = default;
};

/// A date, a time of day (without a date) or both. It wants a date format, or it shows as a number.
struct SheetDate {
    QDate date{};
    QTime time{0, 0};

    bool operator==(const SheetDate&) const = default;
};

/// A text is always stored as text: it keeps its leading zeros and is never a formula.
struct SheetCell {
    std::variant<std::monostate, QString, double, SheetDate> value{};
    SheetStyle style{};
};

/// Rows and columns count from 0.
struct Sheet {
    /// The sheet grows to hold the cell. The reference lasts until it grows again.
    SheetCell& cell(int row, int column);

    QString name = QStringLiteral("Sheet1");
    std::vector<std::vector<SheetCell>> rows;
    std::map<int, double> columnWidths; ///< in characters
    std::map<int, double> rowHeights;   ///< in points
};

/// Both replace the file in one step, and raise when they cannot.
void writeXlsx(const Sheet& sheet, const QString& path);
void writeOds(const Sheet& sheet, const QString& path);

/// The cells of a worksheet (the first, when no name is given) from A1 on, as texts: a formula
/// gives its last result, a date "2024/3/5". The file's content tells .xlsx from .xls.
/// Raises for a damaged or foreign file and for a sheet that is not there.
TextRows readSpreadsheet(const QString& path, const QString& sheetName = {});

} // namespace zumis
