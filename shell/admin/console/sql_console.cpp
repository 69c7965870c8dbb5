/*
 * Runs typed SQL and scripts against the session's main database, shows and exports results, and
 * can switch that connection to another database. BtnRunClick passes the text to runStatement,
 * which either executes it or opens it as a result in MainQy, and then files it in the history
 * table behind MtSQL. Statements that may write are left open in TrSqlTool until the user answers
 * the commit question. ownDatabase_ remembers where the form started, so that closing it leads
 * back there.
 */
#include "shell/admin/console/sql_console.h"

#include "foundation/data/report_store.h"
#include "foundation/routines.h"
#include "foundation/spreadsheets.h"
#include "platform/core/program_folder.h"
#include "platform/db/statement.h"
#include "platform/io/files.h"
#include "platform/widgets/dialogs.h"
#include "shell/admin/tools.h"
#include "shell/window/main_form.h"

#include <QFile>

namespace zumis {
namespace {

constexpr int exportedRowsPerCommit = 500;
constexpr int historyTextLength = 1000;

bool isCtrlDelete(const QKeyEvent& key) {
    // Other modifiers may be held down as well, since only the Ctrl bit is tested.
    return key.key() == Qt::Key_Delete && key.modifiers() & Qt::ControlModifier;
}

} // namespace

TfSQLTOOL::TfSQLTOOL() : SqlConsoleDesign(session().TRAutoCommit, session().gTrMain) {
    wireQueryPage();
    wireCopyPage();
    BtnCls.onClick = [this] { closeForm(); };
    BtnLoadSCript.onClick = [this] { BtnLoadSCriptClick(); };
    btnExecScript.onClick = [this] { btnExecScriptClick(); };
    BtnPrintBarCode.onClick = [this] { BtnPrintBarCodeClick(); };
}

void TfSQLTOOL::wireQueryPage() {
    MainQy.beforeOpen = [this] { MainQyBeforeOpen(); };
    MtSQL.onCalcFields = [this] { MtSQLCalcFields(); };
    BtnRun.onClick = [this] { BtnRunClick(); };
    // The comma yields true once the button is pressed, which marks F9 as handled; for other keys
    // the result is false.
    MMSQL.onKey = [this](QKeyEvent& key) { return key.key() == Qt::Key_F9 && (BtnRun.press(), true); };
    BtnDbVer.onClick = [this] { BtnDbVerClick(); };
    btnEmpty.onClick = [this] { btnEmptyClick(); };
    BtnExPortTxt.onClick = [this] { BtnExPortTxtClick(); };
    BtnConnect.onClick = [this] { BtnConnectClick(); };
    SMDBGrid1.onDblClick = MMHistory.onDblClick = [this] { SMDBGrid1DblClick(); };
    SMDBGrid1.onKey = [this](QKeyEvent& key) { return SMDBGrid1KeyDown(key); };
    DBGrid2.onKey = [this](QKeyEvent& key) { return DBGrid2KeyDown(key); };
    DBGrid2.onTitleClick = [this](GridColumn& column) { DBGrid1TitleClick(column); };
    PMSendtoExcel_NoSQL.onClick = [this] { sendToExcel({}); };
    PMSendtoExcel.onClick = [this] { sendToExcel(MainQy.sql().trimmed()); };
}

void TfSQLTOOL::FormCreate() {
    // Taken before any reconnect, because FormClose and connectTo compare the current database
    // with it.
    ownDatabase_ = session().gDbMain.name();
    mainWindow().collapseBrowser();
    openHistory();
    source_ = ConnectionString(session().gsPilotADOString);
    EDADOString.setText(source_.shown());
}

void TfSQLTOOL::FormActivate() {
    // An empty caption_ marks the first activation, so coming back to the form later changes
    // neither the page nor the focus.
    if (caption_.isEmpty())
        FormShow();
}

void TfSQLTOOL::FormShow() {
    caption_ = windowTitle();
    TsQuery.activate();
    MMSQL.focus();
}

void TfSQLTOOL::FormClose() {
    // Comes before the reconnect, while the transaction holding the changes still belongs to the
    // open connection.
    askAboutUnsavedChanges();
    if (session().gDbMain.name() != ownDatabase_)
        connectTo(ownDatabase_);
}

void TfSQLTOOL::askAboutUnsavedChanges() {
    // Takes in what is still being typed first, so that it counts as a change below.
    PendingInput::takeIn();
    if (!hasUnsavedChanges())
        return;
    // Mind the answers: Yes throws the changes away and No writes them.
    if (gfConfirm("之前編輯作業尚未寫入資料庫 Y:取銷 N:寫入資料庫?"))
        gpRollback(MainQy);
    else
        gpCommit(MainQy);
}

void TfSQLTOOL::MainQyBeforeOpen() {
    // The check box is read here only, so ticking it takes effect when the next query is opened.
    MainQy.readOnly = DBGrid2.readOnly = !editable.isChecked();
    setWindowTitle(caption_ + (editable.isChecked() ? " <<EDIT>>" : ""));
}

void TfSQLTOOL::BtnRunClick() {
    const QString sql = MMSQL.text();
    if (sql.trimmed().isEmpty())
        return;
    try {
        const qint64 rows = runStatement(sql);
        // The history is opened before its current row is read. A statement equal to that row,
        // such as one just loaded by double click and run again, is not stored a second time.
        if (openHistory() && sql != MtSQL["HELPTXT"].text())
            remember(formatDate("mmddhhmmss", workstationNow()) + "Row:" + QString::number(rows), sql);
    } catch (const db::DatabaseError& error) {
        // Ends the transaction of the failed statement, so that the next run does not continue in
        // it.
        TrSqlTool.rollback();
        dialogs().message("ZuMis", error.message() + " SQL ERROR");
    }
}

void TfSQLTOOL::loadStatement(const QString& sql) {
    if (MainQy.active())
        MainQy.settle();
    // Fields, filter and hidden rows belong to the previous result. Old bookmarks left in
    // dismissedRows_ could hide rows of the new one.
    MainQy.clearFields();
    MainQy.setFilter({});
    dismissedRows_.clear();
    // With the line break no typed text is taken for the name of a compiled-in file.
    MainQy.setSql(sql + u'\n');
    DBGrid2.showFooter(false);
}

qint64 TfSQLTOOL::runStatement(const QString& sql) {
    loadStatement(sql);
    // The prepared statement tells the kind, not the text. An update is executed here, while a
    // block that returns rows counts as a Select and goes on below.
    if (session().gDbMain.prepare(MainQy.sql())->kind() != db::Statement::Select) {
        const qint64 rows = MainQy.execute();
        askToCommit(rows);
        TsHistory.activate();
        return rows;
    }
    // A query runs where it cannot write. Only a block that returns rows may also change some.
    const bool mayWrite = db::firstWord(sql) == "EXECUTE";
    // Committing ends whatever transaction is open before a plain query; a block gets one started
    // that askToCommit can still roll back.
    mayWrite ? TrSqlTool.start() : TrSqlTool.commit();
    MainQy.open();
    // The rows are on screen before the commit question, so the user can judge them first.
    TsResult.activate();
    const int rows = MainQy.recordCount();
    gpShowStatus("Row:" + QString::number(rows));
    if (mayWrite)
        askToCommit(rows);
    return rows;
}

void TfSQLTOOL::askToCommit(qint64 rows) {
    if (gfConfirm("row affected:" + QString::number(rows) + "; COMMIT?(Y/N)"))
        TrSqlTool.commit();
    else
        TrSqlTool.rollback();
}

// Another program's database has no table for it.
bool TfSQLTOOL::openHistory() {
    return quietly([&] { MtSQL.open(); });
}

void TfSQLTOOL::remember(const QString& key, const QString& sql) {
    if (!openHistory())
        return;
    QString free = key;
    // Two runs in the same second with the same row count give the same key. If "0315142530Row:12"
    // is taken, " #2" is tried, then " #3", until one is free.
    for (int n = 2; !MtSQL.transaction().select("select 1 from jmishelp where formname = ?", {free}).empty();
         ++n)
        free = key + " #" + QString::number(n);
    MtSQL.appendRow({{"FORMNAME", free}, {"HELPTXT", sql}});
}

void TfSQLTOOL::MtSQLCalcFields() {
    const QString key = MtSQL["FORMNAME"].text();
    // A shortened copy for display; HELPTXT keeps the full statement, which is what a double click
    // loads.
    MtSQL["SQLStr"] = leftCharacters(MtSQL["HELPTXT"].text(), historyTextLength);
    MtSQL["R_Row"] = key.contains("SQLTOOL") ? gfStrAfter(key, "SQLTOOL") : key;
}

void TfSQLTOOL::SMDBGrid1DblClick() {
    if (!MtSQL.isEmpty())
        MMSQL.setText(MtSQL["HELPTXT"].text());
}

bool TfSQLTOOL::SMDBGrid1KeyDown(const QKeyEvent& key) {
    if (!isCtrlDelete(key) || MtSQL.isEmpty())
        return false;
    MtSQL.remove();
    return true;
}

void TfSQLTOOL::btnEmptyClick() {
    MMSQL.setText({});
    // Keys written by BtnRunClick start with the digits of the month and so sort before 'A'. Rows
    // of jmishelp named with a letter stay.
    MtSQL.transaction().execute("delete from jmishelp where formname < 'A'");
    // The delete went past the data set, which would otherwise go on showing the removed rows.
    MtSQL.reopen();
}

void TfSQLTOOL::BtnDbVerClick() {
    // Calls runStatement directly, so the typed text stays and nothing is added to the history.
    runStatement("select first 20 * from jmisparad where pk_param between 20000000 and 29990000"
                 "  order by pk_param desc");
}

bool TfSQLTOOL::DBGrid2KeyDown(const QKeyEvent& key) {
    if (!isCtrlDelete(key) || MainQy.isEmpty())
        return false;
    if (MainQy.canModify()) {
        MainQy.remove();
        return true;
    }
    const int place = MainQy.rowIndex();
    // In a result that cannot be modified the row is only hidden, by its bookmark; the database
    // keeps it, and the next statement clears the list.
    dismissedRows_.insert(MainQy.bookmark());
    MainQy.setFilterFunction([this] { return !dismissedRows_.contains(MainQy.bookmark()); });
    // Keeps the cursor in place. Hiding the last of five rows, index 4, leaves four, so it moves
    // to index 3.
    MainQy.goTo(std::min(place, MainQy.recordCount() - 1));
    return true;
}

void TfSQLTOOL::DBGrid1TitleClick(GridColumn& column) {
    const Field* field = DBGrid2.fieldOf(column);
    // A sum makes no sense for long text, so a click on such a title adds the current row's text
    // to the SQL editor instead.
    if (field && (field->type() == FieldType::Memo || field->type() == FieldType::Blob))
        MMSQL.appendPlainText(field->text());
    else
        gpGridColumnSum(DBGrid2, column);
}

void TfSQLTOOL::sendToExcel(const QString& title) {
    requireExportRight();
    if (MainQy.active())
        gfGridToExcel(DBGrid2, title);
}

void TfSQLTOOL::BtnExPortTxtClick() {
    requireExportRight();
    if (MainQy.isEmpty())
        refuse("目前沒有查詢結果");
    const QString commit = "commit work;\n";
    QString text;
    // Starts at the current row, not the first, and takes only the first column, one line per row.
    for (int row = MainQy.rowIndex(), count = 1; row < MainQy.recordCount(); ++row) {
        MainQy.peek(row, [&] { text += MainQy[0].text() + u'\n'; });
        if (++count % exportedRowsPerCommit == 0)
            text += commit;
    }
    QFile file(pathFromTyping(EdTxtFn.trimmed()));
    // Append keeps what the file already holds. Written data may still sit in the buffer, so
    // flush() is tested too; a full disk can show up only there.
    if (!file.open(QIODevice::Append | QIODevice::Text) || file.write((text + commit).toUtf8()) < 0 ||
        !file.flush())
        refuse("無法寫入檔案：" + file.fileName());
    dialogs().open(QUrl::fromLocalFile(file.fileName()));
}

void TfSQLTOOL::BtnLoadSCriptClick() {
    const QString path = dialogs().openFile("LOAD SQL", programFolder(), "SQL (*.sql *.txt);;* (*)");
    if (!path.isEmpty())
        mmScript.setText(decodeText(readWholeFile(path)));
}

void TfSQLTOOL::btnExecScriptClick() {
    // A failing statement is logged with its codes and the loop goes on, so later statements must
    // not count on earlier ones having worked.
    for (const QString& statement : db::splitScript(mmScript.text())) {
        mmRunScrip.appendPlainText("** ExecSQL: " + statement);
        keepPainted();
        try {
            session().TRAutoCommit.execute(statement);
        } catch (const db::DatabaseError& error) {
            SQLTOOL_ScriptError(statement, error);
        }
    }
    addLine(mmRunScrip, "   ****************   \n   **** finish ****   \n   ****************   ");
}

void TfSQLTOOL::SQLTOOL_ScriptError(const QString& statement, const db::DatabaseError& error) {
    QStringList codes;
    for (const qint64 code : error.codes)
        codes << QString::number(code);
    addLine(mmScripError, error.message() + "  " + statement + u'\n' + codes.join(u' ') + u'\n' +
                              gfDbErrorText(error.message()));
}

void TfSQLTOOL::BtnConnectClick() {
    askAboutUnsavedChanges();
    addLine(MMSQL, "starting connect to " + session().gDbMain.name());
    connectTo(EdReConnect.trimmed());
    // Without a connection the rest is skipped, and the editor shows the starting line but no
    // "connected" line.
    if (!session().gDbMain.connected())
        return;
    addLine(MMSQL, session().gDbMain.name() + " connected");
    openHistory();
}

void TfSQLTOOL::connectTo(const QString& database) {
    requireNoFormEditing();
    FMain().ConnectDb(database);
    // Settings read so far came from the database just left.
    forgetSettings();
    // Message events are registered again only on return to the form's own database, and only if
    // the message menu item is visible.
    if (session().gDbMain.name() == ownDatabase_ && FMain().menuItem("MUMisMsgEdit").isVisible())
        FMain().RegisterMsgEvent();
}

void TfSQLTOOL::BtnPrintBarCodeClick() {
    // The columns must carry exactly these names, so a query on other tables needs aliases for
    // them.
    if (MainQy.isEmpty() || !MainQy.hasField("bname") || !MainQy.hasField("bno"))
        refuse("請先查出 bname 及 bno 兩個欄位");
    ReportStore::PreviewOwnReport(*this, "BarCode Report", labelFormat);
}

} // namespace zumis
