/*
 * Collects cells in any order into a table of texts, and turns workbook numbers into text. set()
 * and widen() pass each new size through checkSize() before rows are allocated; takeRows() evens
 * out the rows and hands the table over. isDateFormat() answers what numberCellText() takes as
 * isDate.
 */
#include "platform/io/cell_grid.h"

#include "platform/core/errors.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace zumis {
namespace {

constexpr qsizetype mostRows = 1 << 20;
constexpr qsizetype mostColumns = 1 << 14;
constexpr qsizetype mostCells = 8'000'000;
constexpr qint64 secondsPerDay = 86'400;
constexpr double firstDayOfYear10000 = 2'958'466;

} // namespace

void CellGrid::checkSize(qsizetype rows, qsizetype columns) const {
    // Counts the whole rectangle, not the filled cells: 10,000 rows of 1,000 columns are refused
    // even if nearly empty.
    if (rows > mostRows || columns > mostColumns || rows * columns > mostCells)
        throw Error("資料表太大，無法開啟");
}

void CellGrid::widen(int columns) {
    columns_ = std::max<qsizetype>(columns_, columns);
    checkSize(rows_.size(), columns_);
}

void CellGrid::set(int row, int column, const QString& text) {
    if (row < 0 || column < 0)
        damagedWorkbook();
    // Empty cells do not enlarge the table; widen() is there for columns that must exist
    // regardless.
    if (text.isEmpty())
        return;
    columns_ = std::max(columns_, qsizetype(column) + 1);
    const qsizetype rows = std::max(rows_.size(), qsizetype(row) + 1);
    checkSize(rows, columns_);
    rows_.resize(rows);
    QStringList& cells = rows_[row];
    // Until takeRows() a row is only as long as its last filled cell.
    cells.resize(std::max(cells.size(), qsizetype(column) + 1));
    cells[column] = text;
}

TextRows CellGrid::takeRows() {
    for (QStringList& row : rows_)
        row.resize(columns_);
    return std::exchange(rows_, {});
}

bool isDateFormat(int id, const QString& code) {
    if (code.isEmpty()) // 27 to 36 and 50 to 58 are the Chinese dates
        return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
               (id >= 50 && id <= 58);
    static const QRegularExpression literal(R"("[^"]*"|\[[^\]]*\]|[\\_*].)");
    static const QRegularExpression dateLetter("[ymdhsYMDHS]");
    // Quoted text, bracketed parts and escaped characters go first, so the "d" in 0.00" days" does
    // not make a date.
    return code.left(255).remove(literal).contains(dateLetter);
}

QString numberCellText(double value, bool isDate, bool countsFrom1904) {
    if (!std::isfinite(value))
        return {};
    if (!isDate || value < 0 || value >= firstDayOfYear10000) {
        // A spreadsheet keeps 15 digits: the rest of 1234.56779999999999997 is noise.
        const double shown = QString::number(value, 'g', 15).toDouble();
        return QString::number(shown, 'f', QLocale::FloatingPointShortest);
    }
    // Rounding to seconds before splitting lets a time just short of midnight carry into the next
    // day. 45356.354166667 gives 2024/3/5 08:30:00.
    const qint64 seconds = std::llround(value * secondsPerDay);
    const QDate dayZero = countsFrom1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    const QString date = dayZero.addDays(seconds / secondsPerDay).toString("yyyy/M/d");
    const QString time = QTime(0, 0).addSecs(int(seconds % secondsPerDay)).toString("HH:mm:ss");
    if (seconds < secondsPerDay)
        return time;
    return seconds % secondsPerDay == 0 ? date : date + ' ' + time;
}

void damagedWorkbook() {
    throw Error("試算表檔案已損毀或格式不支援");
}

void noSuchSheet(const QString& name) {
    throw Error("找不到工作表：" + name);
}

} // namespace zumis
