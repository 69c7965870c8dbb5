// The rows of a data set as a table. Its cursor is the set's current row, and it paints only what is in view.
#pragma once

#include "platform/widgets/control.h"

#include <QAbstractScrollArea>

class QLineEdit;

namespace zumis {

struct GridColumn {
    enum Access { Editable, ReadOnly };

    /// `chars` is the width in digits. A title and a format also go to a field that has none of its own;
    /// without a title the field's label is shown. "\n" breaks a title into lines.
    GridColumn(QString field, QString title = {}, int chars = 10, QString format = {},
               Access access = Editable)
        : field(std::move(field)), title(std::move(title)), chars(chars), format(std::move(format)),
          readOnly(access == ReadOnly) {}
    GridColumn(QString field, QString title, int chars, Access access)
        : GridColumn(std::move(field), std::move(title), chars, {}, access) {}

    QString field;
    QString title;
    int chars;
    QString format;
    bool readOnly;
    bool visible = true;
    /// In pixels, once the user has dragged it; 0 follows `chars`.
    int width = 0;
    /// Without one, numbers go right and the rest left.
    std::optional<Qt::Alignment> alignment;
    QColor color;
    QColor titleColor;
    bool titleBold = false;
    /// 1 ascending, -1 descending.
    int sortMark = 0;
    QString footer;
    /// Offered by F4 and by the arrow in the cell.
    QStringList pickList;
    /// Two texts, for ticked and not ticked, show the cells as tick boxes.
    QStringList checkValues;
};

struct CellStyle {
    QColor background;
    QColor text;
    bool bold = false;
};

class Grid : public Control<Grid, QAbstractScrollArea>, public DataLink, private PendingInput {
public:
    Grid();
    explicit Grid(DataSet& set) : Grid() { setDataSet(&set); }

    void setDataSet(DataSet* set);

    // Columns. Without a design there is one for each visible field.

    Grid& design(const std::vector<GridColumn>& columns);
    bool isDesigned() const { return !designed_.empty(); }
    /// In the order shown. Call columnsChanged() after changing them.
    std::vector<GridColumn>& columns() { return columns_; }
    GridColumn* findColumn(const QString& field);
    GridColumn& column(const QString& field);
    void columnsChanged();
    /// Back to the order, titles and widths of the design.
    void resetColumns();
    void moveColumn(int from, int to);
    /// Hides the column of that field for good, whatever happens to the columns: the user's rights say so.
    void forbidColumn(const QString& field);
    bool shows(const GridColumn& column) const;
    QString titleOf(const GridColumn& column) const;
    int widthOf(const GridColumn& column) const;
    /// Null while the set is closed.
    Field* fieldOf(const GridColumn& column) const;
    /// The text of a cell in the row that the set's fields show.
    QString textOf(const GridColumn& column) const;
    /// How that cell is painted, in row `row` (the current one or not): the colours that mark it, and a text
    /// colour that stays legible on them.
    CellStyle styleOf(const GridColumn& column, int row, bool current) const;

    // The cursor.

    int selectedColumn() const { return selected_; }
    Field* selectedField() const;
    void selectColumn(int index);
    /// The first column that Enter stops at, else the first that can be edited, else the first shown.
    void selectFirstColumn();
    bool canEdit(const GridColumn& column) const;
    /// Does what typing `text` into the selected cell and leaving it does; a refusal is raised.
    void enter(const QString& text);

    // Ticks. They last while the set stays open.

    /// Gives each row a tick box, worked by a click or the space bar.
    Grid& tickable();
    bool isTicked() const;
    void setTicked(bool ticked);
    void tickAll();
    void clearTicks();
    /// In the order of ticking.
    std::vector<Bookmark> tickedBookmarks() const;
    /// Copies, which outlive the list.
    Records tickedRows() const;

    bool readOnly = true;
    /// Whether moving past the last row, and the Insert key, add a row.
    bool addsRows = true;
    /// Whether Ctrl+Delete deletes the current row.
    bool deletesRows = false;
    void showFooter(bool show);

    std::function<void(GridColumn&)> onTitleClick;
    std::function<void(int from, int to)> onColumnMoved;
    /// Colours a cell; the set's fields show the cell's row.
    std::function<void(const GridColumn&, CellStyle&)> onCellStyle;
    Handler onTicksChanged;

    QSize sizeHint() const override { return {400, 180}; }
    QSize minimumSizeHint() const override { return {120, 90}; }
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    class Painter;
    struct Hit {
        int row = -1; // -1 outside the rows
        int column = -1;
        bool title = false;
        int edgeOf = -1; // the column whose right edge it is
    };

    // grid.cpp: geometry and the link
    int rowHeight() const;
    int titleHeight() const;
    int gutterWidth() const;
    int rowsInView() const;
    int topRow() const;
    int leftOf(int column) const;
    QRect selectedCell() const;
    Hit hitAt(QPoint point) const;
    /// Has the viewport painted again. A form that assigns many fields asks for it once until it is painted.
    void paintLater();
    void updateRanges();
    void revealCursor();
    void followCursor();
    void stateChanged() override;
    void rowsChanged() override;
    void valueChanged(Field*) override { paintLater(); }
    void takeInInput() override { commit(); }
    void scrollContentsBy(int, int) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

    // grid_input.cpp: keys, mouse and the cell editor
    bool handle(QEvent& event) override;
    bool keyPressed(QKeyEvent& key) override;
    bool editorKey(QKeyEvent& key);
    bool commandKey(QKeyEvent& key);
    /// Which columns a step may stop at.
    enum class Stops { Shown, Editable, ForEnter };
    bool stepCell(int direction, bool byEnter);
    void stepRow(int rows);
    int neighbour(int from, int direction, bool editableOnly) const {
        return neighbour(from, direction, editableOnly ? Stops::Editable : Stops::Shown);
    }
    int neighbour(int from, int direction, Stops stops) const;
    /// The columns that a step by Enter, or by Tab, stops at: those that Enter stops at when there are any.
    Stops stopsFor(bool byEnter) const;
    bool canAppend() const;
    bool openEditor(bool keepText);
    void toggleCheck();
    void offerPickList();
    void pressed(QMouseEvent& event);
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusLeft() override;
    void assignPending() override;
    void dropPending() override;

    std::vector<GridColumn> designed_;
    std::vector<GridColumn> columns_;
    QStringList forbiddenFields_;
    int selected_ = 0;
    bool tickable_ = false;
    bool footer_ = false;
    bool paintingFailed_ = false;
    bool cursorMoved_ = false;
    bool paintAsked_ = false;
    /// Measuring a title lays its text out, and the columns are measured at every step.
    mutable QHash<QString, int> titleWidths_;
    std::vector<Bookmark> ticks_;
    QLineEdit* editor_;
    Hit dragged_;
};

} // namespace zumis
