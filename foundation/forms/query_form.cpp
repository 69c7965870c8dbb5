#include "foundation/forms/query_form.h"

#include "foundation/routines.h"
#include "platform/dataset/mem_table.h"

#include <QKeyEvent>

namespace zumis {

TFQ0::TFQ0(const QString& name, const QString& caption)
    : QueryFormDesign(name, caption), FormConventions(static_cast<BarFormDesign&>(*this)) {
    btnQy.onClick = [this] {
        const auto hideProgress = qScopeGuard([this] { pnPrg.hide(); });
        btnQyClick();
    };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
}

void TFQ0::FormCreate() {
    takeOverMainWindow();
}

void TFQ0::FormActivate() {
    session().gsCurComNo.clear();
    if (std::exchange(tag, -1) >= 0)
        SetupForm();
}

void TFQ0::SetupForm() {
    TabSheet1.activate();
    searchFrom(Panel3);
    setUpComponents(BitBtn1);
}

void TFQ0::FormClose() {
    leaveMainWindow();
}

void TFQ0::BitBtn1Click() {
    try {
        printChosenFormat(BitBtn1);
    } catch (const Abort&) {
    }
}

void TFQ0::ShowProgress(int count, const QString& text) {
    if (count >= 2)
        pbar.setRange(0, count);
    pbar.setValue(count >= 2 ? 0 : pbar.value() + 1);
    if (!text.isEmpty())
        LMsg.setText(text);
    pnPrg.move(rect().center() - pnPrg.rect().center());
    pnPrg.setVisible(count > 0);
    pnPrg.raise();
    if (count > 0)
        progressOnShow(pnPrg);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFQ0::setUpGrid(Grid& grid) {
    FormConventions::setUpGrid(grid);
    // A grid on stored rows writes them; one on a table of the form's own only arranges what is shown.
    if (!dynamic_cast<MemTable*>(grid.dataSet()) && !hasRight(ChangeRight))
        grid.readOnly = true;
    if (session().gbAdminUser)
        grid.onColumnMoved = [&grid](int, int to) { MGRIDColumnMoved(grid, to); };
}

void TFQ0::MGRIDColumnMoved(Grid& grid, int to) {
    GridColumn& column = grid.columns().front();
    QString title = grid.titleOf(column);
    if (to != 0 || !gfInputBox("修改", "新欄位標題(空白:隱藏欄位)：", false, false, title))
        return;
    if (title.isEmpty())
        column.visible = false;
    else
        column.title = title;
    grid.columnsChanged();
}

void TFQ0::ppmu1Popup() {
    FormConventions::ppmu1Popup();
    for (MenuItem* item : {&PMF5, &PMF6, &PMF7, &PMF8})
        item->setVisible(menuGrid() && menuGrid()->isDesigned());
}

bool TFQ0::DtlGridKeyDown(Grid& grid, const QKeyEvent& key) {
    auto* table = dynamic_cast<MemTable*>(grid.dataSet());
    if (key.key() != Qt::Key_Delete || !table || table->isEmpty())
        return false;
    table->remove();
    return true;
}

} // namespace zumis
