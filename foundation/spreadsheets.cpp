#include "foundation/spreadsheets.h"

#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/core/program_folder.h"
#include "platform/dataset/mem_table.h"
#include "platform/io/spreadsheet.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/grid.h"

#include <QDir>
#include <QRegularExpression>

namespace zumis {
namespace {

constexpr double pixelsPerCharacter = 7;
constexpr double widestColumn = 100;

struct ExportedColumn {
    const Field* field;
    QString title;
    double characters;
};
using ExportedColumns = std::vector<ExportedColumn>;

/// A hidden column has no width, so what rights hide is never exported.
ExportedColumns columnsWiderThan(Grid& grid, int pixels) {
    ExportedColumns columns;
    for (const GridColumn& column : grid.columns())
        if (const Field* field = grid.fieldOf(column); field && grid.widthOf(column) > pixels)
            columns.push_back({field, grid.titleOf(column).remove('\n'),
                               std::min(grid.widthOf(column) / pixelsPerCharacter, widestColumn)});
    return columns;
}

void letUserDropColumns(ExportedColumns& columns) {
    QString list;
    for (const ExportedColumn& column : columns)
        list += '[' + column.title + "] ";
    const auto kept = dialogs().input("QUERY", "轉出欄位:", list);
    if (!kept)
        silentAbort();
    std::erase_if(columns, [&](const auto& column) { return !kept->contains('[' + column.title + ']'); });
}

// A null number stays blank in a file, where 0 would be a figure that nobody entered.
QString exportedText(const Field& field) {
    return field.secret || field.isNull() ? QString() : field.displayText();
}

/// The field's display format in the spreadsheets' words, where the minute is "mm" after the hour.
QString sheetDateFormat(const Field& field) {
    QString format = field.displayFormat;
    if (format.isEmpty())
        format = field.type() == FieldType::Time ? "hh:mm:ss"
                 : field.type() == FieldType::Date || field.value().time() == QTime(0, 0)
                     ? "yyyy/mm/dd"
                     : "yyyy/mm/dd hh:mm";
    return format.replace(u'\'', u'"').replace(u'n', u'm').replace(u'N', u'm').replace(u'z', u'0');
}

/// A date, time or moment as the sheet's own value, shown in the field's format. A shown text of our own,
/// the no-date value and a date that spreadsheets cannot hold stay as they are shown.
std::optional<SheetCell> dateCell(const Field& field) {
    const bool timeOnly = field.type() == FieldType::Time;
    if (!(field.isDate() || timeOnly) || field.onGetText || field.displayText().isEmpty() ||
        (!timeOnly && field.date().year() < 1900))
        return std::nullopt;
    return SheetCell{SheetDate{timeOnly ? QDate() : field.date(), field.value().time()},
                     {.numberFormat = sheetDateFormat(field)}};
}

SheetCell calcCell(const Field& field) {
    if (field.isEmpty() || field.secret || field.type() == FieldType::Memo)
        return {};
    if (const auto cell = dateCell(field))
        return *cell;
    return field.isNumeric() ? SheetCell{field.real()} : SheetCell{field.displayText()};
}

SheetCell excelCell(const Field& field) {
    if (field.isEmpty() || field.secret)
        return {};
    if (const auto cell = dateCell(field))
        return *cell;
    if (!field.isNumeric())
        return {field.displayText()};
    return {field.real(), {.numberFormat = field.type() == FieldType::Integer ? "#,##0_ " : "#,##0.000_ "}};
}

/// The titles in `row` and the data below them. Returns the first free row.
int addTable(Sheet& sheet, int row, Grid& grid, const ExportedColumns& columns, const SheetStyle& titleStyle,
             SheetCell (*cellOf)(const Field&)) {
    for (int i = 0; i < std::ssize(columns); ++i) {
        sheet.cell(row, i) = {columns[i].title, titleStyle};
        sheet.columnWidths[i] = columns[i].characters;
    }
    if (!columns.empty())
        grid.dataSet()->forEach([&] {
            ++row;
            for (int i = 0; i < std::ssize(columns); ++i)
                sheet.cell(row, i) = cellOf(*columns[i].field);
        });
    return row + 1;
}

/// Never an earlier export's name: that one may be open, and changed, in the spreadsheet program.
QString newExportFile(const Grid& grid, const QString& extension) {
    const QDir folder(documentsFolder());
    const QString stem =
        (grid.owner() ? grid.owner()->name() : grid.name()) + workstationNow().toString("-yyyyMMdd-HHmmss");
    QString name = stem + extension;
    for (int copy = 2; folder.exists(name); ++copy)
        name = stem + '-' + QString::number(copy) + extension;
    return folder.filePath(name);
}

void tellWhere(const QString& file) {
    gpShowStatus("已轉出到 " + QDir::toNativeSeparators(file));
}

/// A column without a usable title is named by its position: F1, F2 and so on.
void loadTable(MemTable& table, const QStringList& titles, const TextRows& rows) {
    std::vector<MemTable::Definition> fields;
    QSet<QString> taken;
    for (const QString& title : titles) {
        QString name = title.simplified();
        if (name.isEmpty() || taken.contains(name.toUpper()))
            name = QString("F%1").arg(fields.size() + 1);
        while (taken.contains(name.toUpper()))
            name += '_';
        taken << name.toUpper();
        fields.push_back({name});
    }
    std::vector<Values> values;
    for (const QStringList& row : rows)
        values.emplace_back(row.begin(), row.end());
    table.clearFields();
    table.define(fields).setRows(std::move(values));
}

TextRows firstSheetOf(const QString& fileName) {
    TextRows rows;
    if (!quietly([&] { rows = readSpreadsheet(fileName); }))
        gpWarning("無法開啟 Excel 檔", true);
    return rows;
}

} // namespace

bool mayExport() {
    static const QRegularExpression separators(R"([;,\s\[\]()；，]+)");
    const QString allowed = session().gsUserAllowExport.trimmed();
    // The separators go from the signature too: it may hold a blank or brackets of its own.
    const auto entries = [](const QString& text) {
        return QString(';' + text + ';').replace(separators, ";");
    };
    return (allowed.isEmpty() ||
            (!session().gsuser.isEmpty() && entries(allowed).contains(entries(session().gsuser)))) &&
           !session().gsEmpTeam.contains('E', Qt::CaseInsensitive);
}

void requireExportRight(const QString& refusal) {
    if (!mayExport())
        gpWarning(refusal, true);
}

int gfGridToExcel(Grid& grid, const QString& title) {
    ExportedColumns columns = columnsWiderThan(grid, 15);
    if (QString::number(grid.tag).contains('2'))
        letUserDropColumns(columns);

    QString file;
    int freeRow = 0;
    const bool written = quietly([&] {
        Sheet sheet;
        if (!title.isEmpty())
            sheet.cell(0, 0).value = title;
        const SheetStyle titleStyle{.wrap = true, .topLine = true, .bottomLine = true};
        freeRow = addTable(sheet, title.isEmpty() ? 0 : 1, grid, columns, titleStyle, excelCell);
        writeXlsx(sheet, file = newExportFile(grid, ".xlsx"));
    });
    if (!written)
        gpWarning("資料轉出 Excel 失敗", true);
    tellWhere(file);
    if (!dialogs().open(QUrl::fromLocalFile(file)))
        gpWarning("找不到 Excel 檔案已存到 " + QDir::toNativeSeparators(file), true);
    return freeRow + 1;
}

bool gfGridToCalc(Grid& grid, const QString& title) {
    ExportedColumns columns = columnsWiderThan(grid, 14);
    for (ExportedColumn& column : columns)
        column.title = column.field->displayLabel();
    Sheet sheet;
    if (!title.isEmpty())
        sheet.cell(0, 0).value = title;
    addTable(sheet, title.isEmpty() ? 1 : 2, grid, columns, {}, calcCell);
    try {
        const QString file = newExportFile(grid, ".ods");
        writeOds(sheet, file);
        tellWhere(file);
        if (!dialogs().open(QUrl::fromLocalFile(file)))
            throw Error("無法開啟 " + QDir::toNativeSeparators(file));
    } catch (const Error& error) {
        gpShowStatus(error.message());
        gpWarning("無法啟動 OpenOffice Calc", !gfIsDevMachine());
        throw;
    }
    return true;
}

bool gfOpenExcelFile(MemTable& table, const QString& sheetName, QString fileName) {
    if (fileName.isEmpty())
        fileName = dialogs().openFile("開啟", {}, "xlsx files (*.xlsx);;xls files (*.xls);;All files (*)");
    try {
        TextRows rows = sheetName.isEmpty() ? firstSheetOf(fileName) : readSpreadsheet(fileName, sheetName);
        while (!rows.isEmpty() && rows.first().join(QString()).isEmpty())
            rows.removeFirst();
        if (rows.isEmpty())
            throw Error("工作表沒有資料：" + fileName);
        const QStringList titles = rows.takeFirst();
        loadTable(table, titles, rows);
    } catch (const Error&) {
        gpWarning("系統無法正確開啟你指定的excel檔 請與系統公司聯絡", false);
        throw;
    }
    return true;
}

bool gfOpenCsvFile(MemTable& table) {
    const QString fileName = dialogs().openFile("開啟", {}, "csv files (*.csv);;All files (*)");
    if (fileName.isEmpty())
        return false;
    const TextRows rows = readCsv(fileName);
    loadTable(table, QStringList(rows.isEmpty() ? 1 : rows.first().size()), rows);
    return true;
}

void gpQueryToCsv(DataSet& query, const QString& fileName, int lastField) {
    const int count = std::min(lastField + 1, query.fieldCount());
    TextRows rows;
    const auto addRow = [&](auto textOf) {
        QStringList& row = rows.emplace_back();
        for (int i = 0; i < count; ++i)
            row << textOf(query[i]);
    };
    addRow([](const Field& field) { return field.displayLabel(); });
    query.forEach([&] { addRow(exportedText); });
    writeCsv(rows, fileName);
}

} // namespace zumis
