/*
 * Shows boxes, questions and status texts, and ends an operation through silentAbort when the user
 * must not go on. The boxes that wait for an answer first hide the registered progress panel.
 * refuse builds on gpWarning, and gpAskPassword on gfInputBox and refuse.
 */
#include "foundation/routines/messages.h"

#include "foundation/session.h"
#include "foundation/workstation.h"
#include "platform/widgets/dialogs.h"

#include <QPointer>
#include <QThread>
#include <QWidget>

namespace zumis {
namespace {

// A QPointer turns null when its widget is destroyed, so a panel that has been closed and deleted
// is not touched later.
QPointer<QWidget> progressPanel;

void hideProgress() {
    if (progressPanel)
        progressPanel->hide();
}

} // namespace

void progressOnShow(QWidget& panel) {
    progressPanel = &panel;
}

void gpWarning(const QString& message, bool doAbort) {
    if (message.isEmpty())
        return;
    hideProgress();
    dialogs().message("Warning", message);
    if (doAbort)
        silentAbort();
}

void refuse(const QString& message) {
    // An empty message shows no box, but the abort on the next line still happens, unlike in
    // gpWarning with `doAbort`.
    gpWarning(message);
    silentAbort();
}

bool gfConfirm(const QString& question, bool ask) {
    if (!ask)
        return true;
    hideProgress();
    return dialogs().confirm(question);
}

bool gfInputBox(const QString& caption, const QString& prompt, bool masked, bool upperCase, QString& value) {
    hideProgress();
    const auto answer = dialogs().input(caption, prompt, value, masked, upperCase);
    // After a cancel `value` keeps what the caller passed in, so the result must be checked to
    // tell a cancel from an unchanged answer.
    value = answer.value_or(value);
    return answer.has_value();
}

void gpShowStatus(const QString& text) {
    constexpr int historyLength = 120;
    if (QLabel* panel = session().gpnlMsg)
        panel->setText(
            text.isEmpty() || !showsDiagnostics() ? text : (text + "//" + panel->text()).left(historyLength));
}

QString statusText() {
    return session().gpnlMsg ? session().gpnlMsg->text() : QString();
}

void gpBeep(int count, int pauseMs) {
    for (int i = 0; i < count; ++i) {
        dialogs().beep();
        // This blocks the calling thread after every beep, the last one included: 3 beeps with 200
        // ms take at least 600 ms.
        QThread::msleep(pauseMs);
    }
}

void gpAskPassword(const QString& operation) {
    if (!session().gbPwAskB4Delete || session().gsLoginPassword.isEmpty())
        return;
    QString answer;
    // The result can be ignored: a cancel leaves `answer` empty, which never equals the password,
    // known here to be non-empty.
    gfInputBox("Query", QString(ZuConst::passwordPrompt).replace("%S", operation), true, true, answer);
    if (answer.toUpper() != session().gsLoginPassword.toUpper())
        refuse(ZuConst::wrongPassword);
}

QString gfDbErrorText(const QString& message) {
    static const std::pair<QStringList, QString> translations[] = {
        {{"Attempt to insert duplicate key row", "PRIMARY", "attempt to store duplicate value"},
         "新增記錄之鍵值重複"},
        {{"does not allow null values", "*** null ***"}, "請檢查是否MISS部分欄位之值"},
        {{"numeric value is out of range", "Integer overflow"}, "數值超出欄位可容納的範圍 請檢查輸入的數字"},
        {{"deadlock", "lock conflict", "lock time-out", "update conflicts"},
         "有人在此之前已經修改同一紀錄之資料 請取消編輯作業 稍後再試"},
        {{"connection has been marked dead", "Read from the server has timed out",
          "Error reading data from the connection", "Error writing data to the connection",
          "connection shutdown", "connection lost", "Unable to complete network request"},
         "資料庫斷線 請關閉程式後再重新執行"},
        {{"component named QRStandardPreview"}, "列印時發生錯誤 請關閉程式後再重新執行"}};
    QString found;
    // The search does not stop at a match, so the last matching entry wins: "PRIMARY" together
    // with "connection lost" gives the text for a lost connection. Signs are matched
    // case-sensitively, and without a match the server's message follows two line breaks.
    for (const auto& [signs, text] : translations)
        if (std::ranges::any_of(signs, [&](const QString& sign) { return message.contains(sign); }))
            found = text;
    return found + "\r\n\r\n" + message;
}

} // namespace zumis
