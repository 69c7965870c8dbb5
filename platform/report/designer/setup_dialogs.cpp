/*
 * Dialogs that ask for one part of a report format and put it into the draft when confirmed. Each
 * function fills a SetupDialog with rows and gives run() the work to do on OK; accept() does that
 * work and closes the dialog if nothing is thrown. Headings and tables are first composed as
 * shorthand text, which bandsOf() has the format reader expand into bands. Page settings and
 * openings are written to the format directly. The work gathers and checks its input before
 * touching the draft, so refused input changes nothing.
 */
#include "platform/report/designer/setup_dialogs.h"

#include "platform/report/plan.h"
#include "platform/report/words.h"
#include "platform/widgets/dialogs.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>

#include <numeric>

namespace zumis::report {
namespace {

/// Labelled rows over OK and Cancel. It stays open when its work raises an Error.
class SetupDialog : public QDialog {
public:
    SetupDialog(const QString& title, QWidget* parent) : QDialog(parent), form_(new QFormLayout) {
        setWindowTitle(title);
        setMinimumWidth(380);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // accept() is virtual, so this connection reaches the override below.
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form_);
        layout->addWidget(buttons);
    }

    // The layout makes the widget a child of the dialog, so the reference is good for as long as
    // the dialog lives. The name is kept as the object name, which setUpOpening() reads back as
    // the parameter's name.
    template <class Widget, class... Arguments>
    Widget& add(const QString& name, const QString& label, Arguments&&... arguments) {
        auto* widget = new Widget(std::forward<Arguments>(arguments)...);
        widget->setObjectName(name);
        form_->addRow(label, widget);
        return *widget;
    }

    QDoubleSpinBox& addLength(const QString& name, const QString& label, double value,
                              const QString& unit = " mm") {
        auto& box = add<QDoubleSpinBox>(name, label);
        // The range must be set before the value: a new spin box ends at 99.99 and would cut a
        // paper width of 210 down to that.
        box.setRange(0, 2000);
        box.setDecimals(1);
        box.setSuffix(unit);
        box.setValue(value);
        return box;
    }

    QCheckBox& addFlag(const QString& name, const QString& caption, bool on) {
        auto& box = add<QCheckBox>(name, "", caption);
        box.setChecked(on);
        return box;
    }

    // The callers' work refers to their local variables, so it must not run after they have
    // returned.
    void run(std::function<void()> work) {
        work_ = std::move(work);
        dialogs().run(*this);
    }

    // The work comes first and closing second, so anything thrown skips the closing. An Error
    // becomes a warning here; other exceptions go on to guarded().
    void accept() override {
        guarded([&] {
            try {
                work_();
                QDialog::accept();
            } catch (const Error& error) {
                dialogs().message("Warning", error.message());
            }
        });
    }

private:
    QFormLayout* form_;
    std::function<void()> work_;
};

/// The bands that shorthands expand into on the draft's page.
std::vector<Band> bandsOf(const Draft& draft, const QString& shorthands) {
    const Format& format = draft.format();
    // Writes a format that has the draft's page, font and size but no bands, and appends the
    // shorthand. The reader thus meets the page before it expands the lines that depend on it. The
    // draft itself is only read.
    return readFormat(writeFormat({format.page, format.font, format.fontSize}) + shorthands.toUtf8()).bands;
}

// Writes a table line, one line per column and, if wanted, a total line. `fields` must not be
// empty. Widths are scaled to fill `room`: with 190 mm and fields of 30, 20 and 45, the sum is 95,
// so the first two get 60 and 40, and the last is written as 0 to take the remaining 90. The
// others get at least 1, because a width rounded down to 0 would read as that mark.
QString tableText(const std::vector<FieldInfo>& fields, double room, bool totals) {
    const double wanted =
        std::accumulate(fields.begin(), fields.end(), 0.0,
                        [](double sum, const FieldInfo& field) { return sum + field.width; });
    QString text = "table " + fields.front().set + '\n';
    for (const FieldInfo& field : fields) {
        // The last column takes what rounding leaves over.
        const int width = &field == &fields.back() ? 0 : std::max(1, int(field.width * room / wanted));
        // Braces enclose expressions in an item's text, so an opening brace in a label is doubled
        // to stay a plain character. The label is copied first because replace() works in place.
        text += "column " + quotedWord(QString(field.label).replace('{', "{{")) + ' ' +
                QString::number(width) + ' ' + field.reference() + (field.isPicture ? " picture" : "") +
                (totals && field.isAmount ? " sum\n" : "\n");
    }
    return text + (totals ? "total\n" : "");
}

} // namespace

void setUpPage(Draft& draft, QWidget* parent) {
    const PageSetup& page = draft.format().page;
    SetupDialog dialog("版面設定", parent);
    auto& paper = dialog.add<QComboBox>("paper", "紙張");
    auto& width = dialog.addLength("paperWidth", "寬", page.paper.width());
    auto& height = dialog.addLength("paperHeight", "高", page.paper.height());
    // The custom size must stay at index 0 and without data; the handler and the fallback below
    // count on both.
    paper.addItem("自訂");
    for (const Paper& standard : standardPapers())
        paper.addItem(standard.name, standard.size);
    paper.addItem("連續報表紙 中一刀", QSizeF(215.9, 139.7));
    // A standard paper fills in its size and locks both boxes. The custom entry yields an invalid
    // size, so the numbers stay as they are and the boxes open for typing.
    QObject::connect(&paper, &QComboBox::currentIndexChanged, &dialog, [&] {
        if (const QSizeF size = paper.currentData().toSizeF(); size.isValid()) {
            width.setValue(size.width());
            height.setValue(size.height());
        }
        width.setEnabled(paper.currentIndex() == 0);
        height.setEnabled(paper.currentIndex() == 0);
    });
    // findData() gives -1 for a size that is not listed, which becomes 0, the custom entry. That
    // is already current, so no signal comes and the page's own size remains. A listed paper does
    // emit the signal and locks the boxes.
    paper.setCurrentIndex(std::max(0, paper.findData(page.paper)));
    auto& landscape = dialog.addFlag("landscape", "橫印", page.landscape);
    auto& left = dialog.addLength("leftMargin", "左邊界", page.margins.left());
    auto& top = dialog.addLength("topMargin", "上邊界", page.margins.top());
    auto& right = dialog.addLength("rightMargin", "右邊界", page.margins.right());
    auto& bottom = dialog.addLength("bottomMargin", "下邊界", page.margins.bottom());
    auto& columns = dialog.add<QSpinBox>("columns", "標籤欄數");
    columns.setRange(1, 50);
    columns.setValue(page.columns);
    auto& gap = dialog.addLength("gap", "欄距", page.gap);
    auto& down = dialog.addFlag("down", "先由上而下印滿一欄", page.down);
    auto& font = dialog.add<QComboBox>("reportFont", "字型");
    font.setEditable(true);
    font.addItems(QFontDatabase::families());
    font.setCurrentText(draft.format().font);
    auto& fontSize = dialog.addLength("fontSize", "字體大小", draft.format().fontSize, " pt");

    dialog.run([&] {
        // The values are in the order of the members, so they must move along if those are
        // rearranged.
        const Format chosen{{{width.value(), height.value()},
                             landscape.isChecked(),
                             {left.value(), top.value(), right.value(), bottom.value()},
                             columns.value(),
                             gap.value(),
                             down.isChecked()},
                            font.currentText(),
                            fontSize.value()};
        // Checked on a separate format, so that an Error keeps the dialog open with the draft as
        // it was.
        checkFormat(chosen);
        // Copies these three members alone; `chosen` has no bands or openings, and assigning it
        // whole would wipe out the draft's.
        draft.change([&](Format& format) {
            format.page = chosen.page;
            format.font = chosen.font;
            format.fontSize = chosen.fontSize;
        });
    });
}

void insertHeading(Draft& draft, const QString& proposed, QWidget* parent) {
    SetupDialog dialog("插入抬頭", parent);
    auto& title = dialog.add<QLineEdit>("title", "報表標題", proposed);
    auto& letterhead = dialog.addFlag("letterhead", "對外單據：加印商標、地址與電話", true);
    dialog.run([&] {
        // With the box ticked, the heading line gains the word letterhead and a second line, space
        // 12, follows it.
        const QString kind = letterhead.isChecked() ? " letterhead\nspace 12" : "";
        draft.addBands(bandsOf(draft, "heading " + quotedWord(title.text()) + kind));
    });
}

void insertTable(Draft& draft, const Catalog& catalog, QWidget* parent) {
    SetupDialog dialog("插入表格", parent);
    auto& set = dialog.add<QComboBox>("tableSet", "資料集");
    auto& fields = dialog.add<QListWidget>("tableFields", "欄位");
    fields.setMinimumHeight(300);
    fields.setDragDropMode(QAbstractItemView::InternalMove);
    dialog.add<QLabel>("hint", "", "勾選要列印的欄位；上下拖曳可調整順序。");
    auto& totals = dialog.addFlag("totals", "加上合計列", true);
    // Connected before the sets are added, so that the first one, becoming current, already lists
    // its fields.
    QObject::connect(&set, &QComboBox::currentTextChanged, &dialog, [&](const QString& name) {
        fields.clear();
        for (const FieldInfo& field : catalog.fieldsOf(name)) {
            auto* entry = new QListWidgetItem(field.caption(), &fields);
            // The name is kept beside the caption because the catalog is searched by name on OK.
            entry->setData(Qt::UserRole, field.name);
            entry->setCheckState(Qt::Unchecked);
        }
    });
    set.addItems(catalog.setNames());
    if (!catalog.fieldsOf("qDtl").empty())
        set.setCurrentText("qDtl");

    dialog.run([&] {
        std::vector<FieldInfo> ticked;
        // Goes through the list from top to bottom, so the order the user dragged the entries into
        // becomes the order of the columns.
        for (int i = 0; i < fields.count(); ++i)
            if (fields.item(i)->checkState() == Qt::Checked)
                ticked.push_back(
                    *catalog.find(set.currentText(), fields.item(i)->data(Qt::UserRole).toString()));
        // tableText() takes the first and last field without asking, so an empty choice has to
        // stop here.
        if (ticked.empty())
            throw Error("請先勾選要列印的欄位");
        // The room is the width of one page column and not of the paper, so the table fits where a
        // page has several columns.
        draft.addBands(
            bandsOf(draft, tableText(ticked, draft.format().page.columnWidth(), totals.isChecked())));
    });
}

void setUpOpening(Draft& draft, const Catalog& catalog, const QString& set, QWidget* parent) {
    const auto isThisSet = [&](const Opening& opening) { return sameName(opening.set, set); };
    const auto& openings = draft.format().openings;
    // Used just to fill in the rows. The edit on OK rearranges the list of openings, so the work
    // must not use this iterator.
    const auto former = std::ranges::find_if(openings, isThisSet);
    SetupDialog dialog("查詢參數　" + set, parent);
    // Ticked even when the set has no opening yet, so confirming at once adds one.
    auto& opened = dialog.addFlag("opened", "列印時由報表開啟這個資料集", true);
    std::vector<QLineEdit*> editors;
    for (const QString& name : catalog.parametersOf(set)) {
        editors.push_back(&dialog.add<QLineEdit>(name, name));
        editors.back()->setPlaceholderText("例：qMain.CUSTNO 或 '%'");
        if (former != openings.end())
            for (const auto& [parameter, expression] : former->parameters)
                if (sameName(parameter, name))
                    editors.back()->setText(expression);
    }
    dialog.run([&] {
        Opening opening{set};
        // Parameters whose text parses to nothing are left out of the opening. An Error from the
        // parser keeps the dialog open, and the draft is not yet touched.
        for (const QLineEdit* editor : editors)
            if (parseExpression(editor->text()))
                opening.parameters.emplace_back(editor->objectName(), editor->text());
        // Removes the set's former opening and then appends the new one, so a set never ends up
        // with two. With the box unticked just the removal happens. A replaced opening moves to
        // the end of the list.
        draft.change([&](Format& format) {
            std::erase_if(format.openings, isThisSet);
            if (opened.isChecked())
                format.openings.push_back(opening);
        });
    });
}

} // namespace zumis::report
