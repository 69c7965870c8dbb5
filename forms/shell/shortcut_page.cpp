/*
 * Draws the start page as a column of lanes, each a row of clickable tiles. The table in lanes()
 * drives it: the constructor makes a card from each lane and a tile from each shortcut, and a
 * click hands the name of the menu entry to onShortcut. The page itself opens nothing. Its
 * callbacks are looked up at the moment of the click, so they can be set after construction, but
 * must be set before the first click, since calling an empty std::function throws.
 */
#include "forms/shell/shortcut_page.h"

#include "platform/widgets/controls.h"
#include "platform/widgets/theme.h"

#include <QGridLayout>

namespace zumis {
namespace {

// The first two strings are component names, icon is a picture name for shellIcon(), and entry
// must be the name of an entry in mainMenu().
struct Shortcut {
    QString picture, label, caption, icon, entry;
};

struct Lane {
    QString title;
    bool flows;
    std::vector<Shortcut> shortcuts;
};

// One entry may appear twice: MUApPayEdit stands in two lanes, with different component names for
// its picture and label.
std::vector<Lane> lanes() {
    return {
        {"基本資料",
         false,
         {{"imgCust", "lbl1", "客戶主檔", "customer", "MUsaCustDtlEdit"},
          {"Image1", "Label1", "廠商主檔", "supplier", "MUsaSuppEdit"},
          {"img1", "lbl2", "產品主檔", "item", "MUSaItemEdit"}}},
        {"銷貨",
         true,
         {{"img2", "lbl3", "報價單", "quotation", "MUSaItOrdEdit"},
          {"img4", "lbl4", "出貨單", "shipment", "MUPkItShip"},
          {"img6", "lbl5", "應收帳款", "receivable", "MUARShipPayEdit"}}},
        {"採購",
         true,
         {{"img7", "lbl6", "採購單", "purchase", "MUSaItemPchEdit"},
          {"img9", "lbl7", "進貨單", "receipt", "MUPkItPchIn"},
          {"img10", "lbl8", "應付帳款", "payable", "MUApPayEdit"}}},
        {"委外加工",
         true,
         {{"Image2", "Label2", "委外單", "outsourcing", "MUPcItIssuEdit"},
          {"Image4", "Label3", "委外進貨單", "outsourcing_receipt", "MUPcIssuIn"},
          {"imgIssuPay", "lblIssuPay", "應付帳款", "payable", "MUApPayEdit"}}},
        {"庫存",
         true,
         {{"img11", "lbl9", "產品庫存調整", "adjustment", "MUINItemioEdit"},
          {"img12", "lbl10", "庫存進耗存查詢", "stock_report", "MUInItemBln"}}},
    };
}

Label& addLink(ComponentOwner& owner, const QString& name, const QString& caption, const Handler& click) {
    auto& link = owner.add<Label>(name, caption);
    link.setAlignment(Qt::AlignCenter);
    link.setCursor(Qt::PointingHandCursor);
    link.onClick = click;
    return link;
}

// The picture and the caption are separate labels with the same handler, so a click on either one
// works. Adding them to the column makes them children of the frame.
QWidget* tile(ComponentOwner& owner, const Shortcut& shortcut, const Handler& click) {
    auto* frame = new QFrame;
    frame->setObjectName("tile");
    frame->setFixedWidth(124);
    auto& picture = addLink(owner, shortcut.picture, {}, click);
    picture.setPixmap(shellIcon(shortcut.icon).pixmap(52));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 5, 0, 5);
    column->setSpacing(0);
    column->addWidget(&picture);
    column->addWidget(&addLink(owner, shortcut.label, shortcut.caption, click));
    return frame;
}

QWidget* card(ComponentOwner& owner, const Lane& lane, ShortcutPage& page) {
    auto* frame = new QFrame;
    frame->setObjectName("lane");
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(20, 6, 20, 6);
    auto* title = new QLabel(lane.title);
    title->setObjectName("title");
    title->setFixedWidth(84);
    row->addWidget(title);
    for (const Shortcut& shortcut : lane.shortcuts) {
        // Compares addresses to find the first tile, which has no arrow before it. This works
        // because the loop variable is a reference; a copy would never match.
        if (&shortcut != &lane.shortcuts.front()) {
            // A lane that does not flow still gets the blank label, so its tiles line up with
            // those of the other lanes.
            auto* arrow = new QLabel;
            arrow->setFixedWidth(32);
            if (lane.flows)
                arrow->setPixmap(shellIcon("arrow").pixmap(32));
            row->addWidget(arrow);
        }
        // The entry name is captured by value because the table from lanes() is destroyed when the
        // constructor's loop ends, long before a click.
        row->addWidget(tile(owner, shortcut, [&page, entry = shortcut.entry] { page.onShortcut(entry); }));
    }
    // Takes the spare width, so that a lane with two tiles keeps them at the left.
    row->addStretch();
    return frame;
}

} // namespace

QIcon shellIcon(const QString& name) {
    return resourceIcon(":/forms/shell/icons/" + name);
}

ShortcutPage::ShortcutPage(ComponentOwner& owner) {
    setAutoFillBackground(true);
    // The ids match the object names given above to the frames and titles; rename both together.
    setStyleSheet("#lane { background: white; border: 1px solid #d3d9e1; border-radius: 8px; }"
                  "#tile { border-radius: 6px; } #tile:hover { background: #e3eefa; }"
                  "#title { color: #66707e; font-weight: bold; }"
                  "#LbVendor { color: #2f6fb5; font-size: 15pt; font-weight: bold; }");
    auto& logo = addLink(owner, "ImgLogo", {}, [this] { onLogo(); });
    logo.setPixmap(shellIcon("logo").pixmap(32));
    auto* heading = new QHBoxLayout;
    heading->addWidget(&logo);
    // Reuses the logo's handler, so the picture and the name beside it do the same.
    heading->addWidget(&addLink(owner, "LbVendor", "ZuMis", logo.onClick));
    heading->addStretch();

    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    column->addLayout(heading);
    for (const Lane& lane : lanes())
        column->addWidget(card(owner, lane, *this));
    // The content sits in the middle cell of a three by three grid, and the stretching outer rows
    // and columns keep it centred.
    auto* centred = new QGridLayout(this);
    centred->addLayout(column, 1, 1);
    for (const int edge : {0, 2}) {
        centred->setRowStretch(edge, 1);
        centred->setColumnStretch(edge, 1);
    }
}

} // namespace zumis
