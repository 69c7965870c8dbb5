/*
 * Turns a tree of Items into nested Qt layouts, and chains the focusable widgets below a root in
 * the order in which those layouts hold them. Builder walks the tree depth first: add() chooses
 * between space, layout and widget, and nested items lead back to it. The order matters beyond
 * looks, as a caption made on the way waits in the builder until the next control claims it.
 * orderTabs() reads the finished Qt layouts, so the contents have to be in place before it runs.
 */
#include "platform/widgets/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

namespace zumis::ui {
namespace {

constexpr int gap = 6;
constexpr int rowGap = 4;

void collectFocusable(QWidget& widget, std::vector<QWidget*>& found);

void collectFocusable(QLayout& layout, std::vector<QWidget*>& found) {
    for (int i = 0; i < layout.count(); ++i) {
        if (QWidget* widget = layout.itemAt(i)->widget())
            collectFocusable(*widget, found);
        else if (QLayout* nested = layout.itemAt(i)->layout())
            collectFocusable(*nested, found);
    }
}

// A widget that Tab can reach is taken whole and not searched further. Tab widgets and splitters
// are asked about before that, so that the search goes on into their pages and panes, pages hidden
// at the moment included.
void collectFocusable(QWidget& widget, std::vector<QWidget*>& found) {
    if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
        found.push_back(tabs->tabBar());
        for (int i = 0; i < tabs->count(); ++i)
            collectFocusable(*tabs->widget(i), found);
    } else if (auto* splitter = qobject_cast<QSplitter*>(&widget)) {
        for (int i = 0; i < splitter->count(); ++i)
            collectFocusable(*splitter->widget(i), found);
    } else if (widget.focusPolicy() & Qt::TabFocus || qobject_cast<QRadioButton*>(&widget)) {
        // Every button of a radio group, as any of them may come to stand for it when it is chosen.
        found.push_back(&widget);
    } else if (widget.layout()) {
        collectFocusable(*widget.layout(), found);
    }
}

} // namespace

// Stays outside the unnamed namespace, since Item befriends zumis::ui::Builder and keeps its
// members protected. Each addTo() uses a new one, so no caption waits past the end of its tree.
class Builder {
public:
    explicit Builder(ComponentOwner& owner) : owner_(owner) {}

    void add(QBoxLayout& box, const Item& item) {
        switch (item.kind_) {
        case Kind::Stretch:
            return box.addStretch(item.stretch_);
        case Kind::Row:
        case Kind::Column:
            return box.addLayout(boxOf(item), item.stretch_);
        case Kind::Fields:
            return box.addLayout(gridOf(item), item.stretch_);
        default:
            return box.addWidget(widgetOf(item), item.stretch_);
        }
    }

    // A second call on a container appends to its box layout and leaves the margins as they are. A
    // Column is unpacked into that box, not nested; other content goes in as one item.
    void fill(QWidget& container, const Item& content, QMargins margins) {
        auto* box = qobject_cast<QBoxLayout*>(container.layout());
        if (!box) {
            box = new QVBoxLayout(&container);
            box->setContentsMargins(margins);
            box->setSpacing(rowGap);
        }
        for (const Item& item : content.kind_ == Kind::Column ? content.children_ : std::vector{content})
            add(*box, item);
    }

private:
    using Kind = Item::Kind;

    QBoxLayout* boxOf(const Item& item) {
        const bool down = item.kind_ == Kind::Column;
        auto* box = new QBoxLayout(down ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        box->setSpacing(down ? rowGap : gap);
        for (const Item& child : item.children_)
            add(*box, child);
        return box;
    }

    static bool isCaption(const Item& item) { return item.kind_ == Kind::Caption; }

    // Each pair is two grid columns, the label in the even one and its controls in the odd one.
    // The row with the most captions sets the number of pairs.
    QGridLayout* gridOf(const Item& fields) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(gap);
        grid->setVerticalSpacing(rowGap);
        int pairs = 1;
        for (const Item& row : fields.children_)
            pairs = std::max<int>(pairs, std::ranges::count_if(row.children_, isCaption));
        std::vector<bool> fills(2 * pairs);
        for (int line = 0; line < std::ssize(fields.children_); ++line)
            addLine(*grid, line, fields.children_[line].children_, pairs, fills);
        // Only the columns whose controls take any width share the spare room, so that controls of fixed
        // widths stay beside their labels. When none would take it, it lies beyond the last pair.
        const bool anyFills = std::ranges::find(fills, true) != fills.end();
        for (int column = 0; column < std::ssize(fills); ++column)
            grid->setColumnStretch(column, fills[column] ? 1 : 0);
        // columnCount() is the index just past the last column used. It can exceed 2 * pairs when
        // a row begins with a control that has no caption.
        if (!anyFills)
            grid->setColumnStretch(std::max(grid->columnCount(), 2 * pairs), 1);
        return grid;
    }

    /// Marks in `fills` the columns in which a control of the line would take any width that it is given: a
    /// cell that runs over several columns marks its last.
    void addLine(QGridLayout& grid, int line, const std::vector<Item>& items, int pairs,
                 std::vector<bool>& fills) {
        int column = 0;
        for (auto item = items.begin(); item != items.end(); column += 2) {
            if (isCaption(*item)) {
                // The label has to be made before the cell below, whose first control claims it.
                auto* label = static_cast<QLabel*>(widgetOf(*item++));
                label->setContentsMargins(column > 0 ? gap : 0, 0, 0, 0);
                grid.addWidget(label, line, column, Qt::AlignRight | Qt::AlignVCenter);
            }
            const auto end = std::find_if(item, items.end(), isCaption);
            const bool takesRoom = std::any_of(item, end, [](const Item& each) {
                return !each.widget_ || (each.widget_->maximumWidth() == QWIDGETSIZE_MAX &&
                                         each.widget_->sizePolicy().expandingDirections() & Qt::Horizontal);
            });
            // The last cell runs to the edge: with two pairs, a row of one caption spans 2 * 2 - 0
            // - 1 = 3 columns, 1 to 3, and marks column 3. The floor of 1 serves a row that starts
            // without a caption and so runs past the counted pairs; `fills` grows for it too.
            const int span = end == items.end() ? std::max(2 * pairs - column - 1, 1) : 1;
            if (takesRoom) {
                fills.resize(std::max<std::size_t>(fills.size(), column + span + 1));
                fills[column + span] = true;
            }
            QBoxLayout* cell = boxOf(Item(Kind::Row, {item, end}));
            // Keeps controls of fixed width at the left of a cell that is wider than they are.
            if (!takesRoom)
                cell->addStretch();
            grid.addLayout(cell, line, column + 1, 1, span);
            item = end;
        }
    }

    QWidget* widgetOf(const Item& item) {
        switch (item.kind_) {
        case Kind::Caption:
            return waitingLabel_ = &owner_.add<Label>({}, item.caption_);
        case Kind::Widget:
            attachLabel(*item.widget_);
            return item.widget_;
        case Kind::Split:
            return splitterOf(item);
        case Kind::Group: {
            auto* group = new QGroupBox(item.caption_);
            fill(*group, item.children_.front(), {gap, rowGap, gap, gap});
            return group;
        }
        default:
            // Reached for the panes of a split: QSplitter holds widgets, so a row, column or grid
            // needs one around it.
            auto* holder = new QWidget;
            fill(*holder, item, {});
            return holder;
        }
    }

    QWidget* splitterOf(const Item& item) {
        auto* splitter = new QSplitter(item.vertical_ ? Qt::Vertical : Qt::Horizontal);
        splitter->setChildrenCollapsible(false);
        splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QList<int> sizes;
        for (const Item& child : item.children_) {
            splitter->addWidget(widgetOf(child));
            // Says only whether a pane joins in when the splitter is resized. The proportions come
            // from the sizes: shares of 1 and 3 give 10000 and 30000, which Qt scales to a quarter
            // and three quarters of the room, minimum sizes permitting.
            splitter->setStretchFactor(splitter->count() - 1, child.stretch_ > 0 ? 1 : 0);
            sizes << child.stretch_ * 10000;
        }
        // A pane without a share would ask for size 0, so in that case all start from Qt's own
        // sizes.
        if (!sizes.contains(0))
            splitter->setSizes(sizes);
        return splitter;
    }

    void attachLabel(QWidget& widget) {
        // Each widget placed uses up the waiting label, even one that is no Input: of two edits
        // after a caption, only the first gets it. A Label placed as a widget becomes the next to
        // wait.
        Label* label = std::exchange(waitingLabel_, dynamic_cast<Label*>(&widget));
        auto* input = dynamic_cast<Input*>(&widget);
        if (!label || !input)
            return;
        label->labelled = input;
        // A control has to be bound before it is laid out for its field to get the caption. A
        // label that the field already has is kept.
        if (!input->dataSet())
            return;
        Field& field = input->dataSet()->declare(input->fieldName());
        if (field.label.isEmpty())
            field.label = label->text();
    }

    ComponentOwner& owner_;
    Label* waitingLabel_ = nullptr;
};

void Item::addTo(QWidget& container, ComponentOwner& owner, int margin) const {
    Builder(owner).fill(container, *this, {margin, margin, margin, margin});
}

void orderTabs(QWidget& root) {
    std::vector<QWidget*> widgets;
    if (root.layout())
        collectFocusable(*root.layout(), widgets);
    // Runs from front to back, as setTabOrder() puts its second widget right after its first: a,
    // b, c take the calls (a, b) and (b, c).
    for (std::size_t i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

} // namespace zumis::ui
