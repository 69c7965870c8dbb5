// SQLTOOL, the administrator's console on the live database. It runs whatever is typed.
#pragma once

#include "forms/shell/admin/sql_console_design.h"
#include "shell/admin/console/connection_string.h"

#include <set>

namespace zumis {

class TfSQLTOOL : public SqlConsoleDesign {
public:
    TfSQLTOOL();

    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;

    /// Whether the live result has changes that are not committed.
    bool hasUnsavedChanges() const { return MainQy.modified() || TrSqlTool.active(); }

private:
    // sql_console.cpp: statements, their history, the result and scripts
    void wireQueryPage();
    void FormShow();
    void MainQyBeforeOpen();
    void BtnRunClick();
    /// Returns the number of rows that were read or changed.
    qint64 runStatement(const QString& sql);
    void loadStatement(const QString& sql);
    void askToCommit(qint64 rows);
    void askAboutUnsavedChanges();
    bool openHistory();
    void remember(const QString& key, const QString& sql);
    void MtSQLCalcFields();
    void SMDBGrid1DblClick();
    bool SMDBGrid1KeyDown(const QKeyEvent& key);
    void btnEmptyClick();
    void BtnDbVerClick();
    bool DBGrid2KeyDown(const QKeyEvent& key);
    void DBGrid1TitleClick(GridColumn& column);
    void sendToExcel(const QString& title);
    void BtnExPortTxtClick();
    void BtnLoadSCriptClick();
    void btnExecScriptClick();
    void SQLTOOL_ScriptError(const QString& statement, const db::DatabaseError& error);
    void BtnConnectClick();
    void connectTo(const QString& database);
    void BtnPrintBarCodeClick();

    // sql_console_copy.cpp: outside rows into a table
    void wireCopyPage();
    void takeInConnectionString();
    void BtnAdoConnectClick();
    void BtnAdoOpenClick();
    void BtnOpenXlsClick();
    void BtnOpenCsvClick();
    void AdoDsAfterOpen();
    void BtnSetColumnWClick();
    QString targetTable() const;
    void BtnOpenFbClick();
    void BtnAdoTOFbClick();
    void copySourceRow();
    void BtnGetFBlistClick();
    void LbFbFieldListDblClick();
    void BtnSetFieldOrderClick();
    void BtnGetAodFiedlListClick();
    void BtnGenScripClick();

    QString ownDatabase_;
    QString caption_;
    /// Rows that were taken off a result that is not live.
    std::set<Bookmark> dismissedRows_;
    ConnectionString source_;
    /// The table that FBTb was last opened on.
    QString openedTable_;
};

} // namespace zumis
