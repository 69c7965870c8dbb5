// The shorthands of the format text (heading, row, table...). Each expands into ordinary bands and
// items in the house style, so the rest of the engine and the designer never see them.
#pragma once

#include "platform/report/words.h"

namespace zumis::report {

class Shorthands {
public:
    explicit Shorthands(Format& format) : format_(format) {}

    /// False when the command is no shorthand.
    bool expand(const QString& command, Words& words);

    /// Adds the bands of a table whose columns, groups and total have been read.
    void finishTable();

    Band& startBand(BandKind kind);
    Band& currentBand();
    /// Adds an item to the current band, which grows to hold it; the next row goes below it.
    void add(const Item& item);

private:
    struct Cell {
        Item item;
        double width = 0; // 0: a share of what the others leave
        int span = 1;
    };
    struct Column {
        Cell cell;
        QString title;
        QString total;
    };
    struct Group {
        Band header;
        std::optional<QString> title;
        std::optional<QString> total;
    };
    struct Table {
        Band detail;
        std::vector<Column> columns;
        std::vector<Group> groups;
        std::optional<QString> total;
        QString titleAbove;
        bool newPage = false;
    };

    void heading(Words& words);
    void footer(Words& words);
    void signatures(Words& words);
    void row(Words& words);
    void cells(Words& words);
    void space(Words& words);
    void rule(Words& words);
    void table(Words& words);
    void column(Words& words);
    void group(Words& words);
    void total(Words& words);

    Table& openTable();
    Item tableCell() const;
    double rowHeight(double fontSize) const;
    std::vector<Cell> readCells(Words& words, Item style, double& height) const;
    void addRow(std::vector<Cell> cells, double height);
    void addColumnHeader(const Table& table);
    void addTotals(const Table& table, const QString& groupBy, const QString& label);

    Format& format_;
    double nextTop_ = 0; // of the next row in the current band
    std::optional<Table> pendingTable_;
    std::vector<double> columnWidths_; // of the last table
    double tableFontSize_ = 0;
    double tableRowHeight_ = 0;
};

} // namespace zumis::report
