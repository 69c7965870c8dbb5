#include "foundation/forms/scan_form.h"

#include "foundation/data/shared_data.h"
#include "foundation/forms/keyboard_dialog.h"
#include "foundation/routines.h"
#include "foundation/spreadsheets.h"
#include "foundation/workstation.h"
#include "platform/widgets/dialogs.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace zumis {
namespace {

constexpr int scanning = 0;
constexpr int choosingReport = 1;
constexpr int beepPauseMs = 200;

} // namespace

TFBarA0::TFBarA0(const QString& name, const QString& caption)
    : ScanFormDesign(name, caption, session().gDbMain), FormConventions(static_cast<BarFormDesign&>(*this)) {
    wireMainQuery();
    wireKeys();
    for (MenuItem* item : {&pmExcel, &SendOO})
        runBefore(item->onClick, [] { requireExportRight("ERROR"); });
}

void TFBarA0::wireMainQuery() {
    qMain.onNewRecord = [this] { qMainNewRecord(); };
    qMain.afterEdit = [this] { gpSetAuditFields(qMain, false); };
    qMain.beforePost = [this] { qMainBeforePost(); };
    qMain.afterPost = qMain.afterDelete = [this] { commitRow(); };
    qMain.onPostError = [this](const Error& error) { qMainPostError(error); };
    qMain.onError = [this](const Error& error) {
        qMainError(error);
        ShowBarMsg(gfDbErrorText(error.message()).simplified());
        silentAbort();
    };
}

void TFBarA0::wireKeys() {
    edbar.onReturn = [this] { edbarKeyPress(); };
    edbar.onExit = [this] { edbarExit(); };
    edbar.onKey = [this](const QKeyEvent& key) {
        if (key.key() != Qt::Key_Escape || !CBQRD.shown())
            return false;
        tag = choosingReport;
        CBQRD.focus();
        return true;
    };
    CBQRD.onKey = [this, reportKeys = CBQRD.onKey](QKeyEvent& key) {
        if (key.key() != Qt::Key_Escape)
            return reportKeys(key);
        tag = designTag_;
        edbar.focus();
        return true;
    };
}

void TFBarA0::FormCreate() {
    FDmPuB().LoadHelpText(mmhelp);
    if (CBQRD.shown())
        FDmPuB().FillReportCombo(gfCutNumSuffix(name()), CBQRD);
    designTag_ = tag;
    takeOverMainWindow();
}

void TFBarA0::FormActivate() {
    session().gsCurComNo.clear();
    if (!std::exchange(shown_, true))
        FormShow();
}

void TFBarA0::FormShow() {
    for (Page* page : all<Page>())
        if (page->caption() == "QR")
            page->setShown(false);
    for (Pages* pages : all<Pages>())
        pages->page(pages->tag).activate();
    for (Grid* grid : all<Grid>())
        setUpGrid(*grid);
    edbar.focus();
}

void TFBarA0::ParseBarInput(const QString& text) {
    ShowBarMsg({});
    BarCommand = text.size() > 2 ? text.left(2) : text.trimmed().toUpper();
    BarData = text.mid(2);
}

void TFBarA0::edbarKeyPress() {
    ParseBarInput(edbar.text());
    edbar.clear();
}

void TFBarA0::edbarExit() {
    const bool developer = session().gbAdminUser && session().gsuser == workstation().gsDeveloperAccount;
    if (tag != scanning || developer)
        return;
    // Once Qt has finished moving the focus, and only when it has stayed in this form.
    const auto takeFocusBack = [this] {
        if (tag == scanning && isAncestorOf(QApplication::focusWidget()))
            edbar.focus();
    };
    QMetaObject::invokeMethod(this, takeFocusBack, Qt::QueuedConnection);
}

void TFBarA0::ShowBarMsg(const QString& text) {
    PnMsg.setText(text);
    PnMsg.setVisible(!text.isEmpty());
    if (!text.isEmpty())
        gpBeep(BarBeepCount, beepPauseMs);
}

void TFBarA0::SetScrollWidth(int width) {
    for (QScrollBar* bar : findChildren<QScrollBar*>())
        bar->setStyleSheet(QString(":vertical { width: %1px } :horizontal { height: %1px }").arg(width));
    tag = width;
}

void TFBarA0::ShowKeyboard(Input* target) {
    TFMisKeyboard keyboard(target);
    dialogs().run(keyboard);
}

bool TFBarA0::EdKBNumKeyDown(Input& box, const QKeyEvent& key) {
    if (key.key() == Qt::Key_F1)
        ShowKeyboard(&box);
    return key.key() == Qt::Key_F1;
}

void TFBarA0::qMainNewRecord() {
    gpSetAuditFields(qMain, true);
}

void TFBarA0::qMainBeforePost() {
    gpSetAuditFields(qMain, false);
    gpSetFieldDefaults(qMain);
}

void TFBarA0::commitRow() {
    try {
        TRB0.commit();
    } catch (const Error& error) {
        qMainPostError(error);
    }
}

void TFBarA0::qMainError(const Error& error) const {
    gpWriteLog(BarErrorLog, errorLogText(error, workstationNow()));
}

/// The row goes too: left on the screen it would pass for stored.
void TFBarA0::qMainPostError(const Error& error) {
    TRB0.rollback();
    ShowBarMsg(gfDbErrorText(error.message()).simplified());
    qMainError(error);
    silentAbort();
}

} // namespace zumis
