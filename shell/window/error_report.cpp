#include "shell/window/error_report.h"

#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/core/stack_trace.h"
#include "platform/db/database_error.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/form.h"

namespace zumis {
namespace {

void showStackTrace(const QString& text) {
    Dialog dialog("FStackTrace", "Stack trace");
    auto& close = dialog.add<Button>("BtnClose", "關閉", "close");
    close.onClick = [&] { dialog.accept(); };
    auto& trace = dialog.add<Memo>("MmTrace", text).readOnly();
    trace.setLineWrapMode(QPlainTextEdit::NoWrap);
    dialog.setContent(ui::Column{ui::Grow{trace}, ui::Row{ui::Stretch{}, close}});
    dialog.resize(900, 520);
    dialogs().run(dialog);
}

} // namespace

void showUnhandledError(const std::exception& error) {
    const Session& s = session();
    const bool forDeveloper =
        !workstation().gsDeveloperAccount.isEmpty() && s.gsuser == workstation().gsDeveloperAccount;
    const QString trace = forDeveloper ? stackOfLastThrow() : QString();
    // Neither the clock nor the log may keep the error from being shown.
    const Value now = quietly([] { gpGetServerTime(); }) ? s.gtnow : Value(workstationNow());
    const QString text = "*** " + s.gsuser + u' ' + gfDateTimeText(true, now) + " : " + classNameOf(error) +
                         " - " + error.what() + "\r\n";
    quietly([&] { gpWriteLog(s.gsErrLogFile, text); });
    // A colleague's lock is no fault of the program: the clerk is told to try again, as when saving.
    const auto* databaseError = dynamic_cast<const db::DatabaseError*>(&error);
    gpWarning(databaseError && databaseError->isLockConflict() ? gfDbErrorText(text) : text);
    if (forDeveloper)
        showStackTrace(text + trace);
}

} // namespace zumis
