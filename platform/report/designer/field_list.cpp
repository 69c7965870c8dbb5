/*
 * Shows the fields of the data set picked in the combo box, narrowed by the search text, and hands
 * a field on by drag or by double click. fill() rebuilds the list whenever the set or the search
 * text changes, and stores the field's reference under Qt::UserRole. Both the drag data and the
 * double click read that stored reference, not the visible caption.
 */
#include "platform/report/designer/field_list.h"

#include "platform/report/designer/canvas.h"

#include <QMimeData>

namespace zumis::report {
namespace {

class DragList : public QListWidget {
    // The payload is the UTF-8 reference of the first item, under the canvas's own mime type. The
    // list keeps Qt's default single selection, so one field is dragged at a time.
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
        auto* data = new QMimeData;
        data->setData(Canvas::fieldMimeType, items.first()->data(Qt::UserRole).toString().toUtf8());
        return data;
    }
};

} // namespace

FieldList::FieldList(const Catalog& catalog)
    : catalog_(catalog), sets_(new QComboBox), search_(new QLineEdit), fields_(new DragList) {
    sets_->setObjectName("sets");
    sets_->setMaxVisibleItems(25);
    sets_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sets_->addItems(catalog.setNames());
    search_->setPlaceholderText("搜尋欄位");
    search_->setClearButtonEnabled(true);
    fields_->setObjectName("fields");
    fields_->setDragDropMode(QAbstractItemView::DragOnly);
    fields_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* parameters = new QPushButton("查詢參數…");
    parameters->setObjectName("parameters");
    parameters->setAutoDefault(false);
    parameters->setToolTip("作業本身不會開啟的查詢，可由報表給定參數後開啟");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("<b>資料集</b>"));
    layout->addWidget(sets_);
    layout->addWidget(search_);
    layout->addWidget(fields_);
    layout->addWidget(new QLabel("把欄位拖到報表上，或按兩下。"));
    layout->addWidget(parameters);

    connect(sets_, &QComboBox::currentTextChanged, this, [this] { guarded([&] { fill(); }); });
    connect(search_, &QLineEdit::textChanged, this, [this] { guarded([&] { fill(); }); });
    connect(parameters, &QPushButton::clicked, this,
            [this] { guarded([&] { onParameters(sets_->currentText()); }); });
    connect(fields_, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem* entry) {
        // Drops the set's name: a reference such as qDtl.AMT gives AMT. The result of find() is
        // dereferenced, so the name has to belong to the set shown.
        const QString name = entry->data(Qt::UserRole).toString().section('.', 1);
        guarded([&] { onChoose(*catalog_.find(sets_->currentText(), name)); });
    });
    // The combo box took its first entry before the signals were connected, so the first listing
    // is made here.
    fill();
}

void FieldList::fill() {
    fields_->clear();
    for (const FieldInfo& field : catalog_.fieldsOf(sets_->currentText())) {
        // An empty search text is contained in any caption, so it hides nothing.
        if (!field.caption().contains(search_->text(), Qt::CaseInsensitive))
            continue;
        auto* entry = new QListWidgetItem(field.caption(), fields_);
        entry->setData(Qt::UserRole, field.reference());
        entry->setToolTip(field.caption());
    }
}

} // namespace zumis::report
