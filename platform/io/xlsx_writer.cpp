#include "platform/core/errors.h"
#include "platform/io/files.h"
#include "platform/io/spreadsheet.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <memory>

namespace zumis {
namespace {

constexpr int longestCellText = 32'767;

void check(lxw_error result) {
    if (result != LXW_NO_ERROR)
        throw Error(QString("無法寫入試算表：") + lxw_strerror(result));
}

/// One workbook format for each distinct style.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* of(const SheetStyle& style) {
        const auto known = std::ranges::find(made_, style, &Made::first);
        return known != made_.end() ? known->second : made_.emplace_back(style, make(style)).second;
    }

private:
    using Made = std::pair<SheetStyle, lxw_format*>;

    lxw_format* make(const SheetStyle& style) {
        lxw_format* format = workbook_add_format(book_);
        if (!style.numberFormat.isEmpty())
            format_set_num_format(format, style.numberFormat.toUtf8().constData());
        if (style.color & RGB_MASK)
            format_set_font_color(format, style.color & RGB_MASK);
        if (style.bold)
            format_set_bold(format);
        if (style.wrap)
            format_set_text_wrap(format);
        if (style.topLine)
            format_set_top(format, LXW_BORDER_THIN);
        if (style.bottomLine)
            format_set_bottom(format, LXW_BORDER_THIN);
        return format;
    }

    lxw_workbook* book_;
    std::vector<Made> made_;
};

lxw_error writeCell(lxw_worksheet* page, lxw_row_t row, lxw_col_t column, const SheetCell& cell,
                    lxw_format* format) {
    if (const auto* number = std::get_if<double>(&cell.value))
        return worksheet_write_number(page, row, column, *number, format);
    if (const auto* moment = std::get_if<SheetDate>(&cell.value)) {
        // A date of 0/0/0 is a time of day alone.
        lxw_datetime written{moment->date.year(),   moment->date.month(),
                             moment->date.day(),    moment->time.hour(),
                             moment->time.minute(), moment->time.second() + moment->time.msec() / 1000.0};
        if (!moment->date.isValid())
            written.year = written.month = written.day = 0;
        return worksheet_write_datetime(page, row, column, &written, format);
    }
    if (const auto* text = std::get_if<QString>(&cell.value))
        return worksheet_write_string(page, row, column,
                                      text->left(longestCellText).remove('\r').toUtf8().data(), format);
    return cell.style == SheetStyle{} ? LXW_NO_ERROR : worksheet_write_blank(page, row, column, format);
}

void fill(lxw_workbook* book, const Sheet& sheet) {
    const QByteArray name = sheet.name.toUtf8();
    const bool nameAllowed =
        !name.isEmpty() && workbook_validate_sheet_name(book, name.data()) == LXW_NO_ERROR;
    lxw_worksheet* page = workbook_add_worksheet(book, nameAllowed ? name.data() : nullptr);
    if (!page)
        check(LXW_ERROR_CREATING_TMPFILE);
    for (const auto& [column, width] : sheet.columnWidths)
        check(worksheet_set_column(page, lxw_col_t(column), lxw_col_t(column), width, nullptr));
    for (const auto& [row, height] : sheet.rowHeights)
        check(worksheet_set_row(page, lxw_row_t(row), height, nullptr));
    Formats formats(book);
    for (size_t row = 0; row < sheet.rows.size(); ++row) {
        lxw_col_t column = 0;
        for (const SheetCell& cell : sheet.rows[row])
            check(writeCell(page, lxw_row_t(row), column++, cell, formats.of(cell.style)));
    }
}

} // namespace

void writeXlsx(const Sheet& sheet, const QString& path) {
    const QTemporaryDir scratch;
    const QString draft = scratch.filePath("sheet.xlsx");
    std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)> book(
        scratch.isValid() ? workbook_new(draft.toUtf8().constData()) : nullptr, lxw_workbook_free);
    if (!book)
        check(LXW_ERROR_CREATING_XLSX_FILE);
    fill(book.get(), sheet);
    check(workbook_close(book.release()));
    writeWholeFile(path, readWholeFile(draft));
}

} // namespace zumis
