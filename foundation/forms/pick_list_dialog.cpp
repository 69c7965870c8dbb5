#include "foundation/forms/pick_list_dialog.h"

#include "platform/dataset/filter.h"

#include <QKeyEvent>
#include <QScreen>

namespace zumis {
namespace {

constexpr QSize fullSize(1000, 800);
constexpr int columnWidth = 150;
constexpr auto howToCollect = "多選取回:滑鼠(或上下鍵))點選你要的紀錄後，按右鍵(F2)選取，"
                              "會將選取的紀錄值紀錄在上方位置，按多選取回(F5)後，一次帶回資料編輯區";

/// A select may label a column itself, by naming it "品號-itemno".
QString captionOf(const Field& field, const QString& given) {
    const QString label = field.displayLabel();
    return given.isEmpty() || label.contains('-') ? label.section('-', 0, 0) : given;
}

} // namespace

TFMisParam::TFMisParam(DataSet& rows, const PickList& list, const PreFilter& preFilter)
    : Dialog("FMisParam", "選取資料"), rows_(rows), list_(list), preFilterColumn_(preFilter.column) {
    using namespace ui;
    resize(fullSize.boundedTo(screen()->availableSize() - QSize(20, 50)));
    Lpickup.setText(list.preFilterLabel);
    CBPickup.setItems(preFilter.choices);
    CBPickup.setText({});
    addColumns();

    LbMutilSelect.setFlow(QListView::LeftToRight);
    LbMutilSelect.setWrapping(true);
    LbMutilSelect.setGridSize({width() / 4, fontMetrics().height() + 2});
    collecting_.setContent(Column{add<Label>("LHelp", howToCollect).note(),
                                  Row{Grow{LbMutilSelect}, Column{BtnAllSelect, btnMutiGet}}});
    Panel1.setContent(collecting_);
    setContent(Column{Panel1, Grow{DBGSel}});

    Lpickup.setVisible(!preFilter.choices.isEmpty());
    CBPickup.setVisible(!preFilter.choices.isEmpty());
    collecting_.setVisible(list.multiSelect);
    btnMutiGet.setVisible(list.multiSelect);
    DBGSel.popupMenu = list.multiSelect ? &PmSelect : nullptr;
    connectControls();
    searchBoxes_[0]->setFocus();
}

void TFMisParam::addColumns() {
    std::vector<GridColumn> columns;
    std::array<QString, 4> captions;
    for (int i = 0; i < std::min(rows_.fieldCount(), 4); ++i) {
        captions[i] = captionOf(rows_[i], list_.captions.value(i));
        columns.emplace_back(rows_[i].name(), captions[i]).width = columnWidth;
    }
    if (rows_.fieldCount() == 2)
        columns[1].width = width() - 200;
    DBGSel.design(columns);

    const auto box = [&](int i) {
        Label& label = add<Label>({}, captions[i]);
        Panel& pair = add<Panel>({}).setContent(ui::Column{label, searchBoxes_[i]->chars(18)});
        pair.layout()->setContentsMargins({});
        return ui::Item(i < std::ssize(columns) ? pair : pair.hidden());
    };
    Panel1.setContent(ui::Row{box(0), box(1), box(2), box(3), ui::Stretch{}, ui::Column{Lpickup, CBPickup}});
}

void TFMisParam::connectControls() {
    for (ControlBase* control : all<ControlBase>())
        control->onKey = [this](QKeyEvent& key) { return FormKeyDown(key); };
    for (Edit* box : searchBoxes_) {
        box->onChange = [this, box] {
            search_ = box;
            applyFilter();
        };
        box->onReturn = [this] { DBGSel.focus(); };
        box->onKey = [this](QKeyEvent& key) {
            const int step = (key.key() == Qt::Key_Down) - (key.key() == Qt::Key_Up);
            if (step != 0)
                rows_.moveBy(step);
            return step != 0 || FormKeyDown(key);
        };
    }
    CBPickup.onChange = CBPickup.onSelect = [this] { applyFilter(); };
    DBGSel.onDblClick = DBGSel.onReturn = [this] { DBGSelDblClick(); };
    DBGSel.onTitleClick = [this](GridColumn& clicked) {
        rows_.sort(clicked.field);
        for (GridColumn& column : DBGSel.columns())
            column.sortMark = &column == &clicked;
    };
    PMSelRec.onClick = [this] { PMSelRecClick(); };
    BtnAllSelect.onClick = [this] { BtnAllSelectClick(); };
    btnMutiGet.onClick = [this] { btnMutiGetClick(); };
}

bool TFMisParam::FormKeyDown(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_F2:
        PMSelRecClick();
        return true;
    case Qt::Key_F3:
        BtnAllSelectClick();
        return true;
    case Qt::Key_F5:
        btnMutiGetClick();
        return true;
    default:
        return false;
    }
}

Field& TFMisParam::preFilterField() const {
    const QString name = preFilterColumn_.section('-', -1);
    for (Field* field : rows_.fields())
        if (field->name().section('-', -1).compare(name, Qt::CaseInsensitive) == 0)
            return *field;
    return rows_[preFilterColumn_]; // raises, with the name
}

void TFMisParam::applyFilter() {
    std::vector<std::pair<const Field*, QString>> patterns;
    if (!CBPickup.text().isEmpty())
        patterns.emplace_back(&preFilterField(), CBPickup.text());
    if (search_ && !search_->text().isEmpty())
        patterns.emplace_back(&rows_[search_->tag], '%' + search_->text() + '%');
    rows_.setFilterFunction([patterns] {
        return std::ranges::all_of(patterns,
                                   [](auto& each) { return isLike(each.first->text(), each.second); });
    });
}

void TFMisParam::collectCurrent() {
    const QString value = rows_[0].text();
    if (value.isEmpty() || collected_.contains(value))
        return;
    collected_ << value;
    LbMutilSelect.addItem(value);
    collecting_.show(); // the keys also collect in a list that was meant for one value
}

void TFMisParam::PMSelRecClick() {
    collectCurrent();
}

void TFMisParam::BtnAllSelectClick() {
    rows_.forEach([&] { collectCurrent(); });
}

void TFMisParam::PickValue(QString value) {
    if (!list_.targetField)
        return;
    Field& target = *list_.targetField;
    if (value.isEmpty())
        value = rows_[0].text();
    else
        rows_.locate(rows_[0].name(), value);

    if (list_.newRow && !target.isEmpty())
        target.dataSet().append();
    else
        target.dataSet().edit();
    target = list_.appendText ? (target.text() + ' ' + value).trimmed() : value;
    if (list_.secondTarget && rows_.fieldCount() > 1)
        *list_.secondTarget = rows_[1];
}

void TFMisParam::closeAfter(const Handler& pick) {
    const auto closing = qScopeGuard([this] { accept(); });
    pick();
}

void TFMisParam::DBGSelDblClick() {
    if (rows_.isEmpty())
        return;
    closeAfter([&] {
        PickValue();
        if (auto* box = dynamic_cast<Input*>(list_.target))
            box->enter(rows_[0].text());
    });
}

void TFMisParam::btnMutiGetClick() {
    closeAfter([&] {
        rows_.setFilterFunction({}); // a value collected earlier may be hidden by now
        for (const QString& value : LbMutilSelect.items())
            PickValue(value);
    });
}

} // namespace zumis
