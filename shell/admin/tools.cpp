/*
 * Small helpers for the administration forms: a check for unsaved edits, painting and waiting
 * during long work, and texts for paths and keys.
 */
#include "shell/admin/tools.h"

#include "foundation/forms/edit_form.h"
#include "foundation/routines/messages.h"
#include "platform/core/program_folder.h"
#include "shell/admin/console/sql_console.h"
#include "shell/window/main_form.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

namespace zumis {

// Edit forms are judged by their Editing flag, the SQL console by its own unsaved changes. The
// first form found is named in the refusal.
void requireNoFormEditing() {
    for (Form* form : FMain().forms()) {
        const auto* editor = dynamic_cast<TFA0*>(form);
        const auto* console = dynamic_cast<TfSQLTOOL*>(form);
        if ((editor && editor->Editing) || (console && console->hasUnsavedChanges()))
            refuse(form->windowTitle() + "\n尚在編輯狀態請存檔或取消後再關閉作業");
    }
}

void keepPainted() {
    static QElapsedTimer sincePainting;
    // The first call paints, since the timer is not yet valid. After that, calls within 50 ms of
    // the last painting return at once.
    if (sincePainting.isValid() && !sincePainting.hasExpired(50))
        return;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sincePainting.start();
}

// A local event loop keeps timers and painting running until the time is up.
void pause(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void addLine(Memo& memo, const QString& line) {
    memo.appendPlainText(line);
    memo.viewport()->repaint();
}

QString pathFromTyping(const QString& text) {
    return QDir::toNativeSeparators(QDir(programFolder()).filePath(drivePath(text)));
}

QString sealedElsewhere(const QString& key) {
    return "系統常數 " + key + " 是在其他工作站設定的 本工作站的金鑰無法讀取";
}

} // namespace zumis
