// Talking to the user: the warning box, questions, the status line, and the standard texts.
#pragma once

#include <QString>

class QWidget;

namespace zumis {

/// Wordings that several forms share.
namespace ZuConst {
inline const QString unknownItem = "品號輸入錯誤";
inline const QString unknownPartner = "客戶編號錯誤";
inline const QString noRightToModify = "權限不足 無法進行修改";
inline const QString noRightToExport = "權限不足 不可轉出資料";
inline const QString headerWithoutLines = "不可只有單頭沒有單身明細記錄";
inline const QString writeFailed = "\r\n資料寫入時發生錯誤 請稍後再試";
inline const QString savedButNotReread = "資料已存檔 但重新查詢時發生錯誤 請重新查詢\r\n";
inline const QString receiptsExist = "刪除採購(委外)紀錄前 請先刪除相對應入貨紀錄";
inline const QString passwordPrompt = "進行%S前 請 KEYIN 你的登入密碼：";
inline const QString wrongPassword = "密碼不符 作業取消";
inline const QString passwordChangeFailed = "密碼修改失敗";
} // namespace ZuConst

/// An empty text shows nothing and aborts nothing.
void gpWarning(const QString& message, bool doAbort = false);
/// The warning box, then the silent abort.
[[noreturn]] void refuse(const QString& message);
/// True without a question when `ask` is false.
bool gfConfirm(const QString& question, bool ask = true);
bool gfInputBox(const QString& caption, const QString& prompt, bool masked, bool upperCase, QString& value);
/// A progress panel that is on show: each of the three boxes above takes it off the screen first, so that it
/// does not stand empty behind the box. The next step of the work shows it again.
void progressOnShow(QWidget& panel);

/// In diagnostics mode the status line keeps its earlier texts behind the new one.
void gpShowStatus(const QString& text);
QString statusText();
void gpBeep(int count, int pauseMs = 0);
/// Refuses unless the user types the login password, where the settings ask for that.
void gpAskPassword(const QString& operation);

/// The user's words for a database error, followed by the server's own.
QString gfDbErrorText(const QString& message);

} // namespace zumis
