/*
 * Builds the design window and connects its parts through one shared draft. Tool bar actions, the
 * field list, the canvas and the property panel all work on that draft; its onChange leads to
 * refresh(), which updates canvas and panel and enables or disables the actions registered with
 * needs(). Saving and previewing both pass through attempt(), which checks the format before the
 * host receives it.
 */
#include "platform/report/designer/designer.h"

#include "platform/report/designer/canvas.h"
#include "platform/report/designer/field_list.h"
#include "platform/report/designer/property_panel.h"
#include "platform/report/designer/setup_dialogs.h"
#include "platform/report/keywords.h"
#include "platform/report/tool_bar.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/theme.h"

#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>

namespace zumis::report {
namespace {

QScrollArea* scrolling(QWidget* widget) {
    auto* area = new QScrollArea;
    area->setWidget(widget);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

Designer::Designer(const Format& format, const Environment& environment, Host host, QWidget* parent)
    : QDialog(parent), host_(std::move(host)), catalog_(environment), draft_(format),
      canvas_(new Canvas(draft_, catalog_)), panel_(new PropertyPanel(draft_, catalog_)) {
    auto* fields = new FieldList(catalog_);
    fields->onChoose = [this](const FieldInfo& field) { canvas_->addField(field, draft_.currentBand()); };
    fields->onParameters = [this](const QString& set) { setUpOpening(draft_, catalog_, set, this); };
    canvas_->onEditItem = [this] { panel_->editText(); };
    // Set before the first select() below, which relies on it to bring the window up to date.
    draft_.onChange = [this] { refresh(); };

    auto* panes = new QSplitter;
    panes->addWidget(fields);
    QScrollArea* sheet = scrolling(canvas_);
    sheet->setVerticalScrollBarPolicy(
        Qt::ScrollBarAlwaysOn); // or fitting the width could switch it on and off
    panes->addWidget(sheet);
    panes->addWidget(scrolling(panel_));
    panes->setStretchFactor(1, 1);
    panes->setSizes({190, 750, 300});
    panes->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(editBar());
    layout->addWidget(insertBar());
    layout->addWidget(panes, 1);
    makeRoomy(*this);
    // Comes after both bars are built, because the refresh that it sets off gives their actions
    // their first enabled state. -1 stands for no current band.
    draft_.select(format.bands.empty() ? -1 : 0);
    canvas_->setFocus();
}

// The condition is asked again at each refresh(), so it may depend on whatever the draft or this
// window holds, provided that a change of it leads to a refresh. Returning the action lets the
// call wrap bar.add().
QAction* Designer::needs(std::function<bool()> condition, QAction* action) {
    conditions_.emplace_back(action, std::move(condition));
    return action;
}

QMenu* Designer::addMenu(ToolBar& bar, const QString& text) {
    auto* menu = new QMenu(text + " ▾", this);
    bar.addAction(menu->menuAction());
    // The button exists only once the action has been added to the bar, so this cannot come
    // earlier.
    auto* button = static_cast<QToolButton*>(bar.widgetForAction(menu->menuAction()));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet("QToolButton::menu-indicator { image: none }");
    return menu;
}

void Designer::addChoice(QMenu& menu, const QString& name, const QString& text,
                         std::function<void()> handler) {
    menu.addAction(text, this, [handler] { guarded(handler); })->setObjectName(name);
}

ToolBar* Designer::editBar() {
    auto& bar = *new ToolBar;
    const auto selected = [this] { return !draft_.selection().empty(); };
    // Copying leaves the draft unchanged and so sets off no onChange; without the refresh here,
    // Paste would stay disabled after the first copy.
    const auto copy = [this] {
        copied_ = draft_.selectedItems();
        refresh();
    };
    bar.add(
           "save", "存檔並離開", [this] { saveAndClose(); }, QKeySequence::Save)
        ->setIcon(icon("save"));
    bar.add("close", "離開", [this] { reject(); })->setIcon(icon("close"));
    bar.addSeparator();
    bar.add(
           "preview", "預覽", [this] { attempt(host_.preview); }, Qt::Key_F9)
        ->setIcon(icon("search"));
    bar.add("pageSetup", "版面設定…", [this] { setUpPage(draft_, this); });
    bar.addSeparator();
    needs([this] { return draft_.canUndo(); },
          bar.add(
              "undo", "復原", [this] { draft_.undo(); }, QKeySequence::Undo));
    needs([this] { return draft_.canRedo(); },
          bar.add(
              "redo", "重做", [this] { draft_.redo(); }, Qt::CTRL | Qt::Key_Y));
    bar.addSeparator();
    // Copies first, since removal empties the selection that copying reads.
    needs(selected, bar.add(
                        "cut", "剪下",
                        [=, this] {
                            copy();
                            draft_.removeItems();
                        },
                        QKeySequence::Cut));
    needs(selected, bar.add("copy", "複製", copy, QKeySequence::Copy));
    // paste() itself checks neither of these: it takes the first copied item and indexes the
    // current band.
    needs([this] { return !copied_.empty() && draft_.currentBand() >= 0; },
          bar.add(
              "paste", "貼上", [this] { paste(); }, QKeySequence::Paste));
    needs(selected, bar.add(
                        "delete", "刪除", [this] { draft_.removeItems(); }, Qt::Key_Delete));
    bar.add(
        "selectAll", "全選", [this] { draft_.selectAll(); }, QKeySequence::SelectAll);

    QMenu& arrange = *addMenu(bar, "對齊");
    needs(selected, arrange.menuAction());
    // The texts must keep the order of Arrangement, as the index is cast to it below.
    const QStringList ways{"靠左對齊",     "靠右對齊", "靠上對齊", "靠下對齊",
                           "置於頁面中央", "寬度相同", "高度相同", "左右相連"};
    for (int i = 0; i < ways.size(); ++i)
        addChoice(arrange, QString("arrange%1").arg(i), ways[i],
                  [this, i] { draft_.arrange(Arrangement(i)); });
    bar.addSeparator();
    addViewTools(bar);
    return &bar;
}

void Designer::addViewTools(ToolBar& bar) {
    auto* zoom = new QComboBox;
    zoom->addItem("頁寬", 0.0);
    for (const int percent : {50, 75, 100, 150, 200})
        zoom->addItem(QString("%1%").arg(percent), percent / 100.0);
    connect(zoom, &QComboBox::currentIndexChanged, this,
            [this, zoom] { canvas_->setZoom(zoom->currentData().toDouble()); });
    // Reached by Tab but not by a click, so the canvas keeps the keyboard when the zoom is chosen
    // with the mouse.
    zoom->setFocusPolicy(Qt::TabFocus);
    bar.addWidget(zoom);
    bar.addSeparator();
    auto* snap = new QCheckBox("貼齊格線");
    snap->setChecked(true);
    snap->setFocusPolicy(Qt::TabFocus);
    connect(snap, &QCheckBox::toggled, this, [this](bool on) { canvas_->setSnapping(on); });
    bar.addWidget(snap);
}

ToolBar* Designer::insertBar() {
    auto& bar = *new ToolBar;
    const auto hasBand = [this] { return draft_.currentBand() >= 0; };
    bar.addWidget(new QLabel("　插入："));
    bar.add("heading", "抬頭…", [this] { insertHeading(draft_, host_.reportName, this); });
    bar.add("table", "表格…", [this] { insertTable(draft_, catalog_, this); });
    bar.addSeparator();
    // Each kind with the size it starts with; insert() works out the place when the button is
    // pressed. The line's height of 0 makes it horizontal.
    const std::pair<Item, QSizeF> samples[] = {
        {{.text = "文字"}, {30, 6}},
        {{.kind = ItemKind::Rich, .text = "格式文字", .fit = Fit::Grow}, {80, 6}},
        {{.kind = ItemKind::Line}, {40, 0}},
        {{.kind = ItemKind::Box}, {40, 12}},
        {{.kind = ItemKind::Picture}, {30, 20}},
        {{.kind = ItemKind::Barcode, .caption = true}, {50, 14}},
        {{.kind = ItemKind::QrCode}, {20, 20}}};
    // Names and captions are found by the number of the kind, so both lists have to follow the
    // order of ItemKind. The sample is captured by value, because the array is gone when the
    // button is used.
    for (const auto& sample : samples)
        bar.add(keywords::itemKinds[int(sample.first.kind)].first, itemCaptions()[int(sample.first.kind)],
                [this, sample] { insert(sample.first, sample.second); });
    bar.add("pageNumber", "頁次", [this] { insert({.text = "第 {page} / {pages} 頁"}, {30, 6}); });
    bar.add("rowNumber", "序號", [this] { insert({.text = "{row}", .align = Align::Center}, {10, 6}); });
    bar.addSeparator();

    QMenu& bands = *addMenu(bar, "新增區段");
    for (const auto& [word, kind] : keywords::bandKinds)
        addChoice(bands, word, bandCaptions()[int(kind)], [this, kind = kind] { draft_.addBand(kind); });
    needs(hasBand, bar.add("bandUp", "區段上移", [this] { draft_.moveBand(-1); }));
    needs(hasBand, bar.add("bandDown", "區段下移", [this] { draft_.moveBand(1); }));
    needs(hasBand, bar.add("removeBand", "刪除區段", [this] { draft_.removeBand(); }));
    return &bar;
}

void Designer::refresh() {
    canvas_->refresh();
    panel_->refresh();
    for (const auto& [action, condition] : conditions_)
        action->setEnabled(condition());
}

void Designer::insert(Item item, QSizeF size) {
    // Without a band there is nowhere to put the item, and freePlace() would throw for -1.
    // addBand() makes the new band the current one.
    if (draft_.currentBand() < 0)
        draft_.addBand(BandKind::PageHeader);
    item.rect = {draft_.freePlace(draft_.currentBand(), size), size};
    draft_.addItems(draft_.currentBand(), {item});
    canvas_->setFocus();
}

void Designer::paste() {
    // A copy that would hide its original lies a little aside.
    const auto& present = draft_.format().bands[size_t(draft_.currentBand())].items;
    std::vector<Item> items = copied_;
    // Only the first copied item is compared, and by its whole rectangle, while all move together
    // and so keep their arrangement. Pasting twice beside an original at (10, 10) gives copies at
    // (12, 12) and (14, 14).
    while (std::ranges::count(present, items.front().rect, &Item::rect) > 0)
        for (Item& item : items)
            item.rect.translate(2, 2);
    draft_.addItems(draft_.currentBand(), items);
    canvas_->setFocus();
}

// An Error from the check, from writing and reading, or from the host's step ends here as a
// message; other exceptions pass through. The draft itself is not changed, so work can go on after
// a failure.
bool Designer::attempt(const std::function<void(const Format&)>& step) {
    try {
        // What is stored has to be readable again, so the step gets what reading it gives.
        checkFormat(draft_.format());
        step(readFormat(writeFormat(draft_.format())));
        return true;
    } catch (const Error& error) {
        dialogs().message("Warning", error.message());
        return false;
    }
}

// Closes the window only when the host's save came back without an Error.
void Designer::saveAndClose() {
    if (attempt(host_.save))
        accept();
}

// Without changes it closes at once. With changes, a yes to the first question saves, and a no
// leads to the second, whose no keeps the window open. A failed save also leaves it open, without
// asking the second question.
void Designer::reject() {
    guarded([&] {
        if (draft_.modified() && dialogs().confirm("報表格式已修改，要存檔嗎？"))
            saveAndClose();
        else if (!draft_.modified() || dialogs().confirm("確定要放棄所做的修改嗎？"))
            QDialog::reject();
    });
}

} // namespace zumis::report
