#include "forms/shell/main_design.h"

#include <QMenuBar>

namespace zumis {
namespace {

/// Keeps a widget behind its siblings and as large as its parent. A layout would manage the siblings too.
class Backdrop : public QObject {
public:
    explicit Backdrop(QWidget& page) : QObject(&page), page_(page) {
        page.parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != page_.parentWidget()) {
            // The desk sends a form that is minimised to the very back.
            if (event->type() == QEvent::ZOrderChange)
                page_.lower();
        } else if (event->type() == QEvent::ChildAdded) {
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        } else if (event->type() == QEvent::Resize) {
            page_.setGeometry(page_.parentWidget()->rect());
        }
        return false;
    }

private:
    QWidget& page_;
};

} // namespace

StatusBar::StatusBar() {
    user.setMinimumWidth(90);
    // A long message must not widen the window.
    message.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    for (QLabel* panel : {&user, &database, &message}) {
        panel->setTextFormat(Qt::PlainText);
        panel->setContentsMargins(6, 0, 12, 0);
        addWidget(panel, panel == &message);
    }
    database.setMaximumWidth(480);
    database.setForegroundRole(QPalette::PlaceholderText);
}

bool StatusBar::handle(QEvent& event) {
    if (event.type() == QEvent::MouseButtonPress)
        fire(onClick);
    return Control::handle(event);
}

MainDesign::MainDesign() : Window("FMain", caption) {
    setWindowIcon(shellIcon("logo"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setStatusBar(&StatusBar1);
    TBMRU.setMovable(false);
    addToolBar(Qt::BottomToolBarArea, &TBMRU);
    WB.setOpenLinks(false);
    WB.setFrameShape(QFrame::NoFrame);
    WB.document()->setDocumentMargin(12);
    WB.setPlaceholderText("目前沒有公告");
    WB.setFocusPolicy(Qt::ClickFocus);
    WB.collapse();
    desk.setActivationOrder(QMdiArea::ActivationHistoryOrder);
    shortcuts.setParent(desk.viewport());
    new Backdrop(shortcuts);

    setCentralWidget(new QWidget);
    auto* grid = new QGridLayout(centralWidget());
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(&desk, 0, 0);
    grid->addWidget(&WB, 0, 1);
    grid->addWidget(&MM_MDI, 1, 0, 1, 2);
    buildMenu();
}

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
