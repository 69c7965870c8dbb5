/*
 * Builds the main window: a desk for the forms with the shortcut page behind them, a notice pane
 * to its right, and a memo and a bar of buttons below. Backdrop keeps the page lowest and
 * full-sized by watching events, and WrappingLayout lets the bar grow in rows instead of cutting
 * buttons off. The menu is generated from the table in mainMenu(), and its last menu becomes
 * windowlist.
 */
#include "forms/shell/main_design.h"

#include <QActionEvent>
#include <QMenuBar>

namespace zumis {
namespace {

/// Keeps a widget behind its siblings and as large as its parent. A layout would manage the siblings too.
class Backdrop : public QObject {
public:
    // The page must already have a parent, since the constructor installs the filter on it. Being
    // a child of the page, this object is destroyed with it.
    explicit Backdrop(QWidget& page) : QObject(&page), page_(page) {
        page.parentWidget()->installEventFilter(this);
    }

    // Watches the parent and each child added to it from now on. The page was a child before the
    // filter was installed, so its own lower() does not lead back here.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != page_.parentWidget()) {
            // The desk sends a form that is minimised to the very back.
            if (event->type() == QEvent::ZOrderChange)
                page_.lower();
        } else if (event->type() == QEvent::ChildAdded) {
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        } else if (event->type() == QEvent::Resize) {
            // Uses rect(), not geometry(), because a child is placed in its parent's own
            // coordinates.
            page_.setGeometry(page_.parentWidget()->rect());
        }
        // False lets the event go on to its receiver; true would swallow the resize or the new
        // child.
        return false;
    }

private:
    QWidget& page_;
};

/// Lays its items out left to right and starts a new row where the next one would not fit.
class WrappingLayout : public QLayout {
public:
    explicit WrappingLayout(QWidget* parent) : QLayout(parent) {}
    // A layout owns its items but not their widgets, so deleting an item leaves its button alone.
    // The loop ends when takeAt() returns null for the empty list.
    ~WrappingLayout() override {
        while (QLayoutItem* item = WrappingLayout::takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override { items_ << item; }
    int count() const override { return static_cast<int>(items_.size()); }
    // Gives null past the end, which is how Qt recognises the last item when it walks a layout.
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // A dry run of the same arithmetic that places the items, so the promised height and the real
    // one cannot drift apart.
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override { return minimumSize(); }
    // The size of the largest single item plus margins: the bar may shrink to one button per row,
    // and heightForWidth() then asks for the extra height.
    QSize minimumSize() const override {
        QSize size;
        for (const QLayoutItem* item : items_)
            size = size.expandedTo(item->minimumSize());
        const QMargins margins = contentsMargins();
        return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    /// The height that the rows take in `rect`'s width.
    int arrange(const QRect& rect, bool place) const {
        const QRect area = rect.marginsRemoved(contentsMargins());
        int x = area.x(), y = area.y(), rowHeight = 0;
        for (QLayoutItem* item : items_) {
            // The item of a hidden widget counts as empty and takes neither room nor spacing.
            if (item->isEmpty())
                continue;
            const QSize size = item->sizeHint();
            // With margins 4, 2, 4, 2, spacing 2 and a width of 100, items may reach from x 4 to
            // 96. Buttons of 40 by 20 go to x 4 and 46; a third at 88 would end at 128, so it
            // moves to x 4, y 24, and the height becomes 24 + 20 + 2 = 46. The test on x keeps an
            // item that is too wide from leaving an empty row before it.
            if (x > area.x() && x + size.width() > area.x() + area.width()) {
                x = area.x();
                y += rowHeight + spacing();
                rowHeight = 0;
            }
            if (place)
                item->setGeometry(QRect(QPoint(x, y), size));
            x += size.width() + spacing();
            rowHeight = std::max(rowHeight, size.height());
        }
        return y + rowHeight + contentsMargins().bottom() - rect.y();
    }

    QList<QLayoutItem*> items_;
};

} // namespace

ToolBar::ToolBar() {
    auto* rows = new WrappingLayout(this);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);
}

// Qt calls this when an action is added to or removed from the widget. The button takes its text,
// icon and state from the action, and refuses focus so that a click does not take it from the form
// in use.
void ToolBar::actionEvent(QActionEvent* event) {
    QAction* action = event->action();
    if (event->type() == QEvent::ActionAdded) {
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        layout()->addWidget(button);
        buttons_.insert(action, button);
    } else if (event->type() == QEvent::ActionRemoved) {
        // An unknown action yields null, which delete ignores. Once the button is gone, Qt removes
        // its item from the layout.
        delete buttons_.take(action);
    }
}

StatusBar::StatusBar() {
    user.setMinimumWidth(90);
    // A long message must not widen the window.
    message.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // addWidget() makes the status bar the parent of the labels that the header creates with new.
    // The comparison gives a stretch of 1 to message alone, so it takes the width that is left.
    for (QLabel* panel : {&user, &database, &message}) {
        panel->setTextFormat(Qt::PlainText);
        panel->setContentsMargins(6, 0, 12, 0);
        addWidget(panel, panel == &message);
    }
    database.setMaximumWidth(480);
    database.setForegroundRole(QPalette::PlaceholderText);
}

// Fires the handler first and still passes the press on to the base class.
bool StatusBar::handle(QEvent& event) {
    if (event.type() == QEvent::MouseButtonPress)
        fire(onClick);
    return Control::handle(event);
}

MainDesign::MainDesign() : Window("FMain", caption) {
    setWindowIcon(shellIcon("logo"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setStatusBar(&StatusBar1);
    WB.setOpenLinks(false);
    WB.setFrameShape(QFrame::NoFrame);
    WB.document()->setDocumentMargin(12);
    WB.setPlaceholderText("目前沒有公告");
    WB.setFocusPolicy(Qt::ClickFocus);
    // Collapsing sets the width to 0 instead of hiding the pane; restore() brings back the width
    // kept in its tag.
    WB.collapse();
    desk.setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // A form wider or taller than a small or scaled screen scrolls, rather than hiding its edge.
    desk.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    desk.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The parent has to be set before Backdrop is created, because Backdrop works on the page's
    // parent.
    shortcuts.setParent(desk.viewport());
    new Backdrop(shortcuts);

    setCentralWidget(new QWidget);
    auto* grid = new QGridLayout(centralWidget());
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(&desk, 0, 0);
    grid->addWidget(&WB, 0, 1);
    grid->addWidget(&MM_MDI, 1, 0, 1, 2);
    grid->addWidget(&TBMRU, 2, 0, 1, 2);
    buildMenu();
}

// Turns each table row into a menu item or a separator. windowlist is overwritten on each pass and
// so ends at the last menu; the table must hold at least one menu, or the pointer would still be
// null when it is named.
void MainDesign::buildMenu() {
    for (const TopMenu& top : mainMenu()) {
        Menu& menu = add<Menu>({});
        menu.setTitle(top.caption);
        mm1.addMenu(&menu);
        for (const MenuEntry& entry : top.entries) {
            if (entry.name.isEmpty())
                menu.addSeparator();
            else
                menu.item(entry.name, entry.caption).tag = entry.tag;
        }
        windowlist = &menu;
    }
    windowlist->setName("windowlist");
}

} // namespace zumis
