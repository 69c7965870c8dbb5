/*
 * Paints the grid and works out the colours of its cells. For a paint event paintEvent() builds a
 * short-lived Painter, whose constructor notes which columns are in view; paint() then draws the
 * rows, and over them the titles and the footer. Rows are read through the data set's peek(), and
 * styleOf() settles a cell's colours from the column, the onCellStyle handler and the palette. An
 * exception ends the pass, and unless it is an Abort it may be reported later, from the event
 * loop.
 */
#include "platform/widgets/grid.h"

#include "platform/widgets/theme.h"

#include <QPainter>
#include <QStyleOption>

namespace zumis {

class Grid::Painter {
public:
    explicit Painter(Grid& grid) : grid_(grid), painter_(grid.viewport()), palette_(grid.palette()) {
        // The active colours are used even while the window is in the background, so the grid
        // looks the same there.
        palette_.setCurrentColorGroup(QPalette::Active);
        int left = grid.leftOf(0);
        for (int i = 0; i < std::ssize(grid.columns_); ++i) {
            const int width = grid.widthOf(grid.columns_[i]);
            // In a viewport 300 wide with a start at -30, widths 50, 0 and 400 keep the first
            // column, of which 20 pixels still show, and the third, which starts at 20; a fourth
            // would start at 420 and is left out.
            if (width > 0 && left + width > 0 && left < grid.viewport()->width())
                inView_.push_back({i, left, width});
            left += width;
        }
    }

    void paint() {
        DataSet* set = grid_.dataSet();
        const int height = grid_.rowHeight();
        const int count = set ? set->recordCount() : 0;
        const int current = set ? set->rowIndex() : -1;
        int top = grid_.titleHeight();
        // textOf() and isTicked() aren't told the row, so the painting happens inside peek(), for
        // the row it presents.
        for (int row = grid_.topRow(); row < count && top < grid_.viewport()->height(); ++row, top += height)
            set->peek(row, [&] { paintRow(top, height, row, row == current); });
        if (count == 0 && grid_.hasFocus() && !grid_.readOnly)
            paintCursor(grid_.selectedCell());
        // Drawn after the rows to cover what lies beneath: the row loop runs on to the viewport's
        // bottom, where the footer goes.
        paintTitles();
        if (grid_.footer_)
            paintFooter();
    }

private:
    struct Span {
        int index, left, width;
    };

    void paintRow(int top, int height, int row, bool current) {
        for (const Span& span : inView_) {
            const GridColumn& column = grid_.columns_[span.index];
            const QRect cell(span.left, top, span.width, height);
            const CellStyle style = grid_.styleOf(column, row, current);
            fill(cell, style.background);
            if (column.checkValues.isEmpty())
                write(cell, grid_.textOf(column).replace(u'\n', u' '), alignmentOf(column), style.text,
                      style.bold);
            else
                paintTick(cell, grid_.textOf(column) == column.checkValues.first());
            if (current && span.index == grid_.selected_ && grid_.hasFocus())
                paintSelection(cell, column);
        }
        // The gutter follows the cells because a column scrolled to the left can reach under it.
        const QRect gutter(0, top, grid_.gutterWidth(), height);
        fill(gutter, palette_.color(QPalette::Window));
        if (current)
            paintTriangle({7, gutter.center().y() + 1}, {1, 0},
                          grid_.dataSet()->editing() ? QColor(0xd9, 0x7b, 0x0a)
                                                     : palette_.color(QPalette::Highlight));
        if (grid_.tickable_)
            paintTick(gutter.adjusted(12, 0, 0, 0), grid_.isTicked());
    }

    void paintSelection(QRect cell, const GridColumn& column) {
        if (!column.pickList.isEmpty() && grid_.canEdit(column))
            paintTriangle({cell.right() - 9, cell.center().y() + 1}, {0, 1}, palette_.color(QPalette::Text));
        paintCursor(cell);
    }

    void paintCursor(QRect cell) {
        painter_.setPen(QPen(palette_.color(QPalette::Highlight), 2));
        painter_.drawRect(cell.adjusted(1, 1, -1, -1));
    }

    void paintTitles() {
        const int height = grid_.titleHeight();
        const QColor band = palette_.color(QPalette::Midlight);
        // fill() draws a line along the right edge; one pixel of extra width puts that line
        // outside the viewport.
        fill({0, 0, grid_.viewport()->width() + 1, height}, band);
        for (const Span& span : inView_) {
            const GridColumn& column = grid_.columns_[span.index];
            const QRect cell(span.left, 0, span.width, height);
            fill(cell, band);
            write(cell.adjusted(-3, 0, 3, 0), grid_.titleOf(column), Qt::AlignHCenter, column.titleColor,
                  column.titleBold);
            // y grows downwards, so a mark of 1 points up and -1 points down.
            if (column.sortMark != 0)
                paintTriangle({cell.right() - 6, height / 2}, {0, -column.sortMark},
                              palette_.color(QPalette::Highlight));
        }
        const QRect corner(0, 0, grid_.gutterWidth(), height);
        fill(corner, band);
        // Ticked as soon as one row is, in step with pressed(), where a click then clears the
        // ticks.
        if (grid_.tickable_)
            paintTick(corner.adjusted(12, 0, 0, 0), !grid_.ticks_.empty());
    }

    void paintFooter() {
        const int height = grid_.rowHeight();
        const int top = grid_.viewport()->height() - height;
        fill({0, top, grid_.viewport()->width() + 1, height}, palette_.color(QPalette::Midlight));
        for (const Span& span : inView_) {
            const GridColumn& column = grid_.columns_[span.index];
            write({span.left, top, span.width, height}, column.footer, alignmentOf(column), {}, true);
        }
    }

    Qt::Alignment alignmentOf(const GridColumn& column) const {
        const Field* field = grid_.fieldOf(column);
        return column.alignment.value_or(field && field->isNumeric() ? Qt::AlignRight : Qt::AlignLeft);
    }

    void fill(QRect cell, const QColor& color) {
        painter_.fillRect(cell, color);
        painter_.setPen(palette_.color(QPalette::Mid));
        painter_.drawLine(cell.bottomLeft(), cell.bottomRight());
        painter_.drawLine(cell.topRight(), cell.bottomRight());
    }

    void write(QRect cell, const QString& text, Qt::Alignment alignment, const QColor& color, bool bold) {
        QFont font = grid_.font();
        font.setBold(bold);
        painter_.setFont(font);
        painter_.setPen(color.isValid() ? color : palette_.color(QPalette::Text));
        cell.adjust(4, 0, -5, 0);
        // Text is cut to 500 characters before it is measured, which keeps eliding a very long one
        // cheap. Text with line breaks, which a title can have, is drawn whole.
        const bool oneLine = !text.contains(u'\n');
        painter_.drawText(
            cell, static_cast<int>(alignment | Qt::AlignVCenter),
            oneLine ? painter_.fontMetrics().elidedText(text.left(500), Qt::ElideRight, cell.width()) : text);
    }

    void paintTick(QRect cell, bool ticked) {
        QStyleOptionButton box;
        box.palette = palette_;
        box.rect = QRect(0, 0, 14, 14);
        box.rect.moveCenter(cell.center());
        box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
        grid_.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter_);
    }

    void paintTriangle(QPoint centre, QPoint direction, const QColor& color) {
        // For centre (7, 20) and direction (1, 0) the corners are (5, 24), (5, 16) and (10, 20): a
        // triangle pointing right, 8 high and 5 long.
        const QPoint across = direction.transposed() * 4;
        const QPoint base = centre - direction * 2;
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(color);
        painter_.drawPolygon(QPolygon({base + across, base - across, centre + direction * 3}));
        painter_.restore();
    }

    Grid& grid_;
    QPainter painter_;
    QPalette palette_;
    std::vector<Span> inView_;
};

CellStyle Grid::styleOf(const GridColumn& column, int row, bool current) const {
    // The column's own colour is left off the current row so that the highlight shows. A
    // background set by onCellStyle wins even there, but is darkened so that the row still stands
    // out.
    CellStyle style{current ? QColor() : column.color};
    if (onCellStyle)
        onCellStyle(column, style);
    QPalette colours = palette();
    colours.setCurrentColorGroup(QPalette::Active);
    if (!style.background.isValid())
        style.background = current ? QColor(0xd9, 0xe8, 0xf9)
                                   : colours.color(row % 2 ? QPalette::AlternateBase : QPalette::Base);
    else if (current)
        style.background = style.background.darker(112);
    // Comes last, as the text colour is chosen against the finished background.
    style.text =
        legibleOn(style.background, style.text.isValid() ? style.text : colours.color(QPalette::Text));
    return style;
}

// A box opened from here would have the grid painted again and again; an error waits for the event loop.
void Grid::paintEvent(QPaintEvent*) {
    paintAsked_ = false;
    if (owner() && owner()->dismantling())
        return;
    try {
        Painter(*this).paint();
        paintingFailed_ = false;
    } catch (const std::exception& error) {
        // The flag lets the first failure through and holds back repeats until a paint succeeds,
        // or each repaint would report the error again.
        if (!std::exchange(paintingFailed_, true))
            QMetaObject::invokeMethod(
                this, [kept = Error(error.what())] { reportUnhandled(kept); }, Qt::QueuedConnection);
    } catch (const Abort&) {
    }
}

} // namespace zumis
