/*
 * Turns shorthand commands into bands and items appended to the format. Most commands write at
 * once, stacking rows in the last band through nextTop_. A table is different: its columns, groups
 * and total are gathered in pendingTable_, and finishTable() writes all its bands when another
 * command comes. After the last command the caller must call finishTable() itself, or a table
 * still pending is lost. The column widths, font size and row height of a table stay behind for
 * the cells command.
 */
#include "platform/report/shorthands.h"

#include "platform/report/keywords.h"
#include "platform/report/plan.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zumis::report {

namespace {

const QColor headFill(0xe4, 0xe8, 0xec);
const QColor totalFill(0xf4, 0xf5, 0xf7);

Item textAt(const QRectF& rect, const QString& text, Align align, double size = 0) {
    return {.rect = rect, .text = text, .size = size, .align = align};
}

/// Gives the widths that are 0 equal shares of what the others leave.
std::vector<double> shareOut(std::vector<double> widths, double room) {
    const double left = room - std::accumulate(widths.begin(), widths.end(), 0.0);
    const auto open = std::count(widths.begin(), widths.end(), 0.0);
    // Each open column needs at least 2 mm; with none open, 0.01 mm of rounding is forgiven. In a
    // room of 100, widths of 30, 0 and 0 become 30, 35 and 35. Fixed widths that add up to less
    // simply leave the rest unused.
    if (left < (open > 0 ? 2.0 * double(open) : -0.01))
        throw Error(QString("欄寬合計超過可列印的寬度 %1 mm").arg(room));
    if (open > 0)
        std::replace(widths.begin(), widths.end(), 0.0, left / double(open));
    return widths;
}

/// A bare word stands for the field of that name.
QString asTemplate(const Word& word) {
    // The bare word amount becomes {amount}; a quoted text is kept as written, with any braces of
    // its own.
    return word.quoted ? word.value : '{' + word.value + '}';
}

} // namespace

bool Shorthands::expand(const QString& command, Words& words) {
    using Expansion = void (Shorthands::*)(Words&);
    static constexpr keywords::Entry<Expansion> tableParts[] = {
        {"column", &Shorthands::column}, {"group", &Shorthands::group}, {"total", &Shorthands::total}};
    static constexpr keywords::Entry<Expansion> others[] = {
        {"heading", &Shorthands::heading}, {"footer", &Shorthands::footer},
        {"row", &Shorthands::row},         {"signatures", &Shorthands::signatures},
        {"cells", &Shorthands::cells},     {"space", &Shorthands::space},
        {"rule", &Shorthands::rule},       {"table", &Shorthands::table}};

    // The parts of a table are looked up first because they need it still pending. Any other
    // command, even one that is no shorthand, closes the table, so that its bands come before
    // whatever the command adds.
    auto expansion = keywords::find(tableParts, command);
    if (!expansion) {
        finishTable();
        expansion = keywords::find(others, command);
    }
    if (expansion)
        (this->**expansion)(words);
    return expansion.has_value();
}

Band& Shorthands::startBand(BandKind kind) {
    // Items are placed relative to the top of their band.
    nextTop_ = 0;
    return format_.bands.emplace_back(Band{.kind = kind});
}

Band& Shorthands::currentBand() {
    if (format_.bands.empty())
        throw Error("項目必須放在區段之內");
    return format_.bands.back();
}

void Shorthands::add(const Item& item) {
    Band& band = currentBand();
    band.items.push_back(item);
    // The lowest item decides: one at 2 with a height of 5 moves nextTop_ to 7, and a shorter one
    // beside it changes nothing.
    nextTop_ = std::max(nextTop_, item.rect.bottom());
    band.height = std::max(band.height, nextTop_);
}

double Shorthands::rowHeight(double fontSize) const {
    // Rounds up to half a millimetre; a size of 0 means the format's own. Size 9 gives 11.9,
    // rounded up to 12, so 6 mm.
    return std::ceil((fontSize > 0 ? fontSize : format_.fontSize) * 1.1 + 2) / 2;
}

void Shorthands::heading(Words& words) {
    const bool letterhead = words.takeFlag("letterhead");
    const QString title = words.take().value;
    const QString subtitle = words.takeText().value_or("{MtRePort.rpdate_date}");
    words.expectEnd();

    const double width = format_.page.body().width();
    // Each call starts at nextTop_, which add() has moved below the line before.
    const auto centred = [&](double height, const QString& text, double size, bool bold) {
        Item item = textAt({0, nextTop_, width, height}, text, Align::Center, size);
        item.bold = bold;
        add(item);
    };
    startBand(BandKind::PageHeader);
    centred(8, "{MtRePort.syscom}", 15, true);
    if (letterhead) {
        centred(4, "{MtRePort.sysadd}", 8, false);
        centred(4, "{MtRePort.systel}　{MtRePort.sysfax}　{MtRePort.sysid}", 8, false);
        // As high as the three lines beside it, 8 + 4 + 4, so it does not push the title down.
        add({.kind = ItemKind::Picture, .rect = {0, 0, 26, 16}, .name = "qrlogo_c"});
    }
    // With a letterhead the title runs from 16 to 24 and the page number stands beside it, from 19
    // to 24. Without one the title ends at 16, and the subtitle and page number share the line
    // from 16 to 21.
    const double top = nextTop_;
    centred(8, title, 13, true);
    // A document's own particulars follow its title at once; a list has a line for its period.
    const double line = letterhead ? top + 3 : nextTop_;
    if (!letterhead)
        add(textAt({0, line, width - 36, 5}, subtitle, Align::Left));
    add(textAt({width - 36, line, 36, 5}, "第 {page} / {pages} 頁", Align::Right));
    currentBand().height += 1;
}

void Shorthands::footer(Words& words) {
    const QString note = words.takeText().value_or("");
    words.expectEnd();
    const double width = format_.page.body().width();
    startBand(BandKind::PageFooter);
    Item left = textAt({0, 2, width - 70, 4.5}, note, Align::Left, 8);
    Item right = textAt({width - 70, 2, 70, 4.5},
                        "製表：{MtRePort.gsuser}　{MtRePort.gtnow|yyyy/mm/dd hh:nn}", Align::Right, 8);
    left.color = right.color = QColor(0x55, 0x55, 0x55);
    // Without a note only the right half is added; the band is equally high either way.
    if (!note.isEmpty())
        add(left);
    add(right);
}

void Shorthands::signatures(Words& words) {
    std::vector<Cell> row;
    // The cells have no width of their own, so addRow() gives them equal shares: three names
    // across 180 mm get 60 each.
    do
        row.push_back({textAt({}, words.take().value + "：", Align::Left)});
    while (!words.atEnd());
    nextTop_ += 4;
    addRow(row, 8);
}

// Options before the first text change the style that the following cells start from; later ones
// apply to the cell just begun. In "A" 30 "B" span=2, the first cell is 30 wide and the second
// spans two columns. A height that comes in as 0 and is not set by h= is chosen from the largest
// font in the row.
std::vector<Shorthands::Cell> Shorthands::readCells(Words& words, Item style, double& height) const {
    if (const auto given = words.takeOption("h"))
        height = given->number();
    std::vector<Cell> row;
    while (!words.atEnd()) {
        const Word& word = words.take();
        const auto kind = word.isBare() ? keywords::find(keywords::itemKinds, word.value) : std::nullopt;
        // Text is tested first, since it alone begins a cell; the branches that use row.back()
        // rely on the test for an empty row before them.
        if (word.isText())
            row.emplace_back(Cell{style}).item.text = word.value;
        else if (row.empty())
            applyOption(style, word);
        else if (word.isNumber())
            row.back().width = word.number();
        else if (word.key == "span")
            row.back().span = int(word.number());
        else if (kind)
            row.back().item.kind = *kind;
        else
            applyOption(row.back().item, word);
    }
    if (height == 0)
        for (const Cell& cell : row)
            height = std::max(height, rowHeight(cell.item.size));
    return row;
}

void Shorthands::addRow(std::vector<Cell> row, double height) {
    std::vector<double> widths;
    for (const Cell& cell : row)
        widths.push_back(cell.width);
    widths = shareOut(widths, format_.widthOf(currentBand()));
    // Keeps the row's top, because add() moves nextTop_ while the cells are still being placed.
    QPointF corner(0, nextTop_);
    for (size_t i = 0; i < row.size(); ++i) {
        Item& item = row[i].item;
        item.rect = {corner, QSizeF(widths[i], height)};
        corner.rx() += widths[i];
        // An empty cell without border or fill still takes its width, but leaves no item in the
        // band.
        const bool onlySpace =
            item.kind == ItemKind::Text && item.text.isEmpty() && !item.border && !item.fill.isValid();
        if (!onlySpace)
            add(item);
    }
    // Set from the row's own height, so that a row of nothing but empty cells takes its room too.
    nextTop_ = corner.y() + height;
    currentBand().height = std::max(currentBand().height, nextTop_);
}

void Shorthands::row(Words& words) {
    double height = 0;
    const auto row = readCells(words, {}, height);
    addRow(row, height);
}

void Shorthands::cells(Words& words) {
    double height = tableRowHeight_;
    auto row = readCells(words, tableCell(), height);
    // The widths are those of the last finished table. With no table before, the list is empty and
    // the first cell raises the Error below.
    auto column = columnWidths_.begin();
    for (Cell& cell : row) {
        // Must come before the sum, which would otherwise read past the last column. With columns
        // of 20, 30 and 50, a first cell of span 2 gets 50 and leaves one column.
        if (cell.span < 1 || cell.span > columnWidths_.end() - column)
            throw Error("儲存格比表格的欄數多");
        cell.width = std::accumulate(column, column + cell.span, 0.0);
        column += cell.span;
    }
    // Columns left over are closed with a single empty, bordered cell.
    if (column != columnWidths_.end())
        row.push_back({tableCell(), std::accumulate(column, columnWidths_.end(), 0.0)});
    addRow(row, height);
}

void Shorthands::space(Words& words) {
    nextTop_ += words.take().number();
    words.expectEnd();
    currentBand().height = std::max(currentBand().height, nextTop_);
}

void Shorthands::rule(Words& words) {
    // The line has no height, so unless an option changes that, the next row starts right on it.
    Item line{.kind = ItemKind::Line, .rect = {0, nextTop_, format_.widthOf(currentBand()), 0}};
    while (!words.atEnd())
        applyOption(line, words.take());
    add(line);
}

Shorthands::Table& Shorthands::openTable() {
    // A table is pending only from its command until the first one that is not column, group or
    // total.
    if (!pendingTable_)
        throw Error("column、group 與 total 必須緊接在 table 之後");
    return *pendingTable_;
}

Item Shorthands::tableCell() const {
    return {.size = tableFontSize_, .border = AllSides};
}

void Shorthands::table(Words& words) {
    // Nothing is overwritten here: expand() has already finished any earlier table, so its detail
    // band is also among those checked below.
    Table& table = pendingTable_.emplace(Table{});
    const auto size = words.takeOption("size");
    const auto height = words.takeOption("h");
    tableFontSize_ = size ? size->number() : 0;
    tableRowHeight_ = height ? height->number() : rowHeight(tableFontSize_);
    table.detail.set = words.take().value;
    if (std::ranges::any_of(format_.bands, [&](const Band& band) {
            return band.walksRows() && sameName(band.set, table.detail.set);
        }))
        throw Error("資料集 " + table.detail.set + " 已經有明細區段，每個資料集只能列印一次");
    table.newPage = words.takeFlag("newpage");
    table.titleAbove = words.takeText().value_or("");
    while (!words.atEnd())
        applyOption(table.detail, words.take());
    // Decided after the options are read, since one of them may name the master.
    table.detail.kind = table.detail.master.isEmpty() ? BandKind::Detail : BandKind::SubDetail;
}

void Shorthands::column(Words& words) {
    Column& column = openTable().columns.emplace_back(Column{{tableCell()}});
    Item& item = column.cell.item;
    column.title = words.take().value;
    column.cell.width = words.takeNumber().value_or(0);
    item.text = asTemplate(words.take());
    item.fit = Fit::Grow;
    if (const auto total = words.takeOption("total"))
        column.total = total->value;
    // Read after total=, so sum wins when both are given. {amount} becomes {sum(amount)}. A text
    // such as {a} {b} is refused because its first closing brace is not its last character, and a
    // format after | because it would end up inside the sum; mask= is carried over to the total by
    // addTotals().
    if (words.takeFlag("sum")) {
        if (!item.text.startsWith('{') || item.text.indexOf('}') != item.text.size() - 1 ||
            item.text.contains('|'))
            throw Error("sum 只能用於單一的欄位或運算式，格式請寫在 mask=");
        column.total = "{sum(" + item.text.mid(1).chopped(1) + ")}";
    }
    while (!words.atEnd()) {
        const Word& word = words.take();
        if (const auto kind = keywords::find(keywords::itemKinds, word.value); kind && word.isBare())
            item.kind = *kind;
        else
            applyOption(item, word);
    }
}

void Shorthands::group(Words& words) {
    Table& table = openTable();
    // The header repeats unless an option says otherwise.
    Group group{{.kind = BandKind::GroupHeader, .set = table.detail.set, .repeat = true}};
    group.header.groupBy = words.take().value;
    // Without a title the group still gets its header band, but no row in it.
    group.title = words.takeText();
    if (const auto total = words.takeOption("total"))
        group.total = total->value;
    while (!words.atEnd())
        applyOption(group.header, words.take());
    table.groups.push_back(group);
}

void Shorthands::total(Words& words) {
    openTable().total = words.takeText().value_or("合計");
    words.expectEnd();
}

void Shorthands::addColumnHeader(const Table& table) {
    Band& band = startBand(BandKind::ColumnHeader);
    band.set = table.detail.set;
    // The column header is the first band a table writes, so it carries the page break.
    band.newPage = table.newPage;
    if (!table.titleAbove.isEmpty()) {
        Item title = textAt({}, table.titleAbove, Align::Left);
        title.bold = true;
        nextTop_ += 2;
        addRow({{title}}, rowHeight(0));
    }
    std::vector<Cell> row;
    qsizetype lines = 1;
    for (const Column& column : table.columns) {
        Item& item = row.emplace_back(Cell{tableCell(), column.cell.width}).item;
        item.text = column.title;
        item.align = Align::Center;
        item.bold = true;
        item.fill = headFill;
        lines = std::max(lines, column.title.count('\n') + 1);
    }
    // Each line of a title after the first adds 4 mm: at size 9, a title of two lines gives 6 +
    // 0.5 + 4 = 10.5.
    addRow(row, rowHeight(tableFontSize_) + 0.5 + double(lines - 1) * 4);
}

void Shorthands::addTotals(const Table& table, const QString& groupBy, const QString& label) {
    Band& band = startBand(BandKind::GroupFooter);
    band.set = table.detail.set;
    band.groupBy = groupBy;
    // A total's label spans the columns before the first figure; empty neighbours merge likewise.
    std::vector<Cell> row;
    bool merging = false;
    for (const Column& column : table.columns) {
        // A column without a total widens the empty cell before it. With totals on the third and
        // sixth of six columns, the row has four cells: the label over two, a figure, an empty one
        // over two, and a figure.
        if (merging && column.total.isEmpty()) {
            row.back().width += column.cell.width;
            continue;
        }
        merging = column.total.isEmpty();
        Item& item = row.emplace_back(Cell{tableCell(), column.cell.width}).item;
        // Only the very first cell can hold the label; merged cells further on stay empty.
        item.text = merging && row.size() == 1 ? label : column.total;
        item.align = Align::Right;
        item.bold = true;
        item.fill = totalFill;
        if (!merging) {
            item.mask = column.cell.item.mask;
            item.condition = column.cell.item.condition;
        }
    }
    addRow(row, rowHeight(tableFontSize_));
}

void Shorthands::finishTable() {
    if (!pendingTable_)
        return;
    // Taken out before anything can raise an Error, so the same table is never written twice.
    Table table = *std::exchange(pendingTable_, std::nullopt);
    if (table.columns.empty())
        throw Error("table 之後缺少 column");
    columnWidths_.clear();
    for (const Column& column : table.columns)
        columnWidths_.push_back(column.cell.width);
    columnWidths_ = shareOut(columnWidths_, format_.widthOf(table.detail));
    std::vector<Cell> row;
    for (size_t i = 0; i < table.columns.size(); ++i) {
        // The header and the totals read these widths too, so they must be settled before any band
        // is written. From here on no width is open, and addRow() keeps them as they are.
        table.columns[i].cell.width = columnWidths_[i];
        row.push_back(table.columns[i].cell);
    }

    addColumnHeader(table);
    for (const Group& group : table.groups) {
        // Headers go out in the order written, the outermost group first. startBand() also resets
        // nextTop_ before the band is replaced.
        startBand(BandKind::GroupHeader) = group.header;
        if (!group.title)
            continue;
        Cell cell{tableCell(), std::accumulate(columnWidths_.begin(), columnWidths_.end(), 0.0)};
        cell.item.text = *group.title;
        cell.item.align = Align::Left;
        cell.item.bold = true;
        addRow({cell}, rowHeight(tableFontSize_));
    }
    startBand(table.detail.kind) = table.detail;
    addRow(row, tableRowHeight_);
    // Footers run the other way, so the innermost group closes first and the grand total, which
    // has no group key, comes last.
    for (auto group = table.groups.rbegin(); group != table.groups.rend(); ++group)
        if (group->total)
            addTotals(table, group->header.groupBy, *group->total);
    if (table.total)
        addTotals(table, {}, *table.total);
}

} // namespace zumis::report
