/*
 * Turns the pages of a finished report into one sheet and has it written to a file. The left edges
 * of the printed texts become columns, and the text rows of the pages run on beneath one another.
 * A number goes in as a number, with a format read off its printed form.
 */
#include "platform/io/spreadsheet.h"
#include "platform/report/painting.h"

#include <set>

namespace zumis::report {
namespace {

constexpr double sameColumn = 2;
constexpr double mmPerCharacter = 1.8;

/// The left edges of the sheet's columns. Those of the rows decide; headings fall in wherever they start.
std::vector<double> columnEdges(const Format& format, const std::vector<Page>& pages) {
    std::set<const Item*> rowItems;
    for (const Band& band : format.bands)
        if (band.walksRows())
            for (const Item& item : band.items)
                rowItems.insert(&item);
    // The body's left edge is there from the start, so there is at least one column even when no
    // text is found.
    std::set<double> lefts{format.page.body().left()};
    for (const Page& page : pages)
        for (const Element& element : page.elements)
            if (element.design->kind == ItemKind::Text &&
                (rowItems.empty() || rowItems.contains(element.design)))
                lefts.insert(element.rect.left());
    std::vector<double> edges;
    // The distance counts from the last edge kept: of 10, 11.5 and 12.5, the second is dropped and
    // the third opens a column.
    for (const double left : lefts)
        if (edges.empty() || left > edges.back() + sameColumn)
            edges.push_back(left);
    return edges;
}

SheetCell cellOf(const Element& element) {
    SheetCell cell;
    cell.style.bold = element.design->bold;
    const QString text = element.text();
    if (!element.value.isNumeric()) {
        cell.value = element.design->fit == Fit::Shrink || element.rich ? text : QString(text).remove(u'\n');
        return cell;
    }
    cell.value = element.value.real();
    const qsizetype point = text.indexOf(u'.');
    const auto decimals =
        point < 0 ? 0 : std::count_if(text.begin() + point, text.end(), [](QChar c) { return c.isDigit(); });
    // A printed 1,234.50 gives #,##0.00 and a printed 12 gives 0; the cell itself holds the value,
    // not the printed digits.
    cell.style.numberFormat =
        (text.contains(u',') ? "#,##0" : "0") + (decimals > 0 ? '.' + QString(decimals, u'0') : "");
    return cell;
}

} // namespace

void writeSpreadsheet(const Document& document, const QString& path) {
    const std::vector<double> edges = columnEdges(*document.format, document.pages);
    Sheet sheet;
    for (size_t i = 0; i < edges.size(); ++i) {
        const double right = i + 1 < edges.size() ? edges[i + 1] : document.format->page.body().right();
        sheet.columnWidths[int(i)] = std::max(4.0, (right - edges[i]) / mmPerCharacter);
    }
    int row = 0;
    for (const Page& page : document.pages) {
        for (const auto& elements : page.textRows()) {
            int column = -1;
            for (const Element* element : elements) {
                const auto edge = std::ranges::upper_bound(edges, element->rect.left() + 0.01);
                // Takes the last edge at or before the text, or the next column when that one is
                // taken or passed, so that no text overwrites another in its row. With edges 10,
                // 40 and 70, a text at 45 goes to column 1.
                column = std::max(column + 1, int(edge - edges.begin()) - 1);
                sheet.cell(row, column) = cellOf(*element);
            }
            ++row;
        }
    }
    writeXlsx(sheet, path);
}

} // namespace zumis::report
