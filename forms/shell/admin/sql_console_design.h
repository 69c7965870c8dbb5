// The pages of the SQL console.
#pragma once

#include "platform/dataset/mem_table.h"
#include "platform/dataset/query.h"
#include "platform/widgets/check_list.h"
#include "platform/widgets/form.h"

namespace zumis {

// Creates the console's data sets and controls but gives the buttons no actions; with its
// protected constructor it serves only as a base class. Members depend on earlier ones: a grid
// needs its data set and a page its page control, so moving a declaration can make an initialiser
// use a reference that is not yet bound.
class SqlConsoleDesign : public Form {
public:
    // Declared first because MainQy is created on it. Being the console's own transaction, it can
    // be committed or rolled back without touching the caller's two.
    Transaction& TrSqlTool;
    /// The statement that was last run.
    Query& MainQy = add<Query>("MainQy", TrSqlTool).live();
    /// The statement history.
    Query& MtSQL;
    /// The outside rows, and the table that they are copied into.
    MemTable& AdoDs = add<MemTable>("AdoDs");
    // Runs on the caller's standard transaction and not on TrSqlTool, so ending the latter leaves
    // this table's work alone.
    Query& FBTb;

    // Has to precede its pages, which are added to it in the order in which they are declared.
    Pages& PgMain = add<Pages>("PgMain");
    Page& TsQuery = PgMain.addPage("TsQuery", "SQL Query");
    Page& TsScript = PgMain.addPage("TsScript", "SQL Script");
    Page& TsCopy = PgMain.addPage("TsCopy", "ADO->FB");
    Page& TsBarCode = PgMain.addPage("TsBarCode", "BarCode Report");
    Button& BtnCls = add<Button>("BtnCls", "離開&C", "close");

    // SQL Query
    Memo& MMSQL = add<Memo>("MMSQL");
    Button& BtnRun = add<Button>("BtnRun", "&Run(F9)", "send");
    CheckBox& editable = add<CheckBox>("editable", "修改");
    Button& BtnDbVer = add<Button>("BtnDbVer", "DB Ver");
    Button& btnEmpty = add<Button>("btnEmpty", "Clear History SQL");
    Button& BtnExPortTxt = add<Button>("BtnExPortTxt", "ExPort Result -TXT");
    // Only a suggested path, which the user can overwrite; the doubled backslash stands for a
    // single one.
    Edit& EdTxtFn = add<Edit>("EdTxtFn", "c:\\EXPORTSQL.TXT").chars(32);
    Pages& PgResult = add<Pages>("PgResult");
    Page& TsResult = PgResult.addPage("TsResult", "Result");
    Page& TsHistory = PgResult.addPage("TsHistory", "SQL history");
    Page& TsMemo = PgResult.addPage("TsMemo", "MEMO");
    Page& TsReConnect = PgResult.addPage("TsReConnect", "Db ReConnect");
    Grid& DBGrid2 = add<Grid>("DBGrid2", MainQy);
    // Shows the history through MtSQL, which is declared above and so is already bound here.
    Grid& SMDBGrid1 = add<Grid>("SMDBGrid1", MtSQL);
    Memo& MMHistory = add<Memo>("MMHistory");
    Memo& MMNotes = add<Memo>("MMNotes");
    Edit& EdReConnect = add<Edit>("EdReConnect").chars(60);
    Button& BtnConnect = add<Button>("BtnConnect", "connect to");
    // The two Excel entries are created right after the menu, before layOutQuery runs, and so come
    // first in it.
    Menu& PmResult = add<Menu>("PmResult");
    MenuItem& PMSendtoExcel_NoSQL = PmResult.item("PMSendtoExcel_NoSQL", "Send to Excel");
    MenuItem& PMSendtoExcel = PmResult.item("PMSendtoExcel", "Send to Excel (SQL.Text)");

    // SQL Script
    Memo& mmScript = add<Memo>("mmScript");
    Button& BtnLoadSCript = add<Button>("BtnLoadSCript", "LOAD SQL", "open");
    Button& btnExecScript = add<Button>("btnExecScript", "EXEC Script", "send");
    // Progress and errors go to separate memos, both read-only, so the user can select and copy
    // the text but not change it.
    Memo& mmRunScrip = add<Memo>("mmRunScrip").readOnly();
    Memo& mmScripError = add<Memo>("mmScripError").readOnly();

    // ADO->FB
    Edit& EDADOString = add<Edit>("EDADOString");
    Button& BtnAdoConnect = add<Button>("BtnAdoConnect", "Connect ADO");
    Button& BtnAdoOpen = add<Button>("BtnAdoOpen", "OpenADOqy", "send");
    Button& BtnOpenXls = add<Button>("BtnOpenXls", "OpenXLS", "open");
    Button& BtnOpenCsv = add<Button>("BtnOpenCsv", "Open CSV", "open");
    Pages& PgSource = add<Pages>("PgSource");
    Page& TsAdoSql = PgSource.addPage("TsAdoSql", "ADO SQL");
    Page& TsAdoData = PgSource.addPage("TsAdoData", "ADO Data");
    Memo& MMADO = add<Memo>("MMADO");
    // Shows rows held in memory, so the outside data can be looked at before it is copied to the
    // target.
    Grid& DBGADO = add<Grid>("DBGADO", AdoDs);

    Pages& PgTarget = add<Pages>("PgTarget");
    Page& TsTarget = PgTarget.addPage("TsTarget", "FB Table");
    Page& TsFieldOrder = PgTarget.addPage("TsFieldOrder", "Set Field order");
    Page& TsUpdateScript = PgTarget.addPage("TsUpdateScript", "Create Update Script");
    Page& TsRmk = PgTarget.addPage("TsRmk", "RMK");
    Edit& EDFbTable = add<Edit>("EDFbTable").chars(20);
    Button& BtnOpenFb = add<Button>("BtnOpenFb", "OpenFB");
    Button& BtnAdoTOFb = add<Button>("BtnAdoTOFb", "ADO->FB", "copy");
    Spin& SPColumn = add<Spin>("SPColumn", 0, 0, 999).chars(4);
    // Starts at 8 and stays within 5 to 255, so a column cannot be set to zero width.
    Spin& SPColWidth = add<Spin>("SPColWidth", 8, 5, 255).chars(4);
    Button& BtnSetColumnW = add<Button>("BtnSetColumnW", "ColumnWidth");
    CheckBox& CBUseFieldname = add<CheckBox>("CBUseFieldname", "Check FieldName");
    // The values 0, 1 and 2 follow the order of the captions in RGKeyStyle. A new style has to go
    // into both lists at the same position: UpdateByFirstField is 2 and belongs to the third
    // caption.
    enum KeyStyle { Append, AppendWithNewKey, UpdateByFirstField };
    // The captions must stay in the order of KeyStyle, as the position is what links a button to
    // its style.
    RadioGroup& RGKeyStyle = add<RadioGroup>(
        "RGKeyStyle", "",
        QStringList{"Append", "Append AutoPk in Fb.fields[CopyCol+1]", "if exist fields[0] then Update"});
    // Bound to FBTb, so it shows the target table itself and not the rows waiting in AdoDs.
    Grid& DBGFb = add<Grid>("DBGFb", FBTb);

    Button& BtnGetFBlist = add<Button>("BtnGetFBlist", "Get FB Field List");
    ListBox& LbFbFieldList = add<ListBox>("LbFbFieldList");
    Memo& MMSetField = add<Memo>("MMSetField");
    Button& BtnSetFieldOrder = add<Button>("BtnSetFieldOrder", "Set field Order");

    Button& BtnGetAodFiedlList = add<Button>("BtnGetAodFiedlList", "Get ADO Field List");
    // Fields ticked here belong to the update part of the script, and those in CBLWhere to its
    // condition.
    CheckList& CBLUpdate = add<CheckList>("CBLUpdate");
    CheckList& CBLWhere = add<CheckList>("CBLWhere");
    Button& BtnGenScrip = add<Button>("BtnGenScrip", "Generate Script");
    // Ticked at the start.
    CheckBox& CBToScript = add<CheckBox>("CBToScript", "Generate to SQL Script Editor", true);
    Memo& MMErr = add<Memo>("MMErr");

    // BarCode Report
    Button& BtnPrintBarCode = add<Button>("BtnPrintBarCode", "Print Barcode", "print");
    /// The report format of the labels.
    static const QString labelFormat;

protected:
    // Both transactions must outlive the console, because MtSQL and FBTb are created on them. The
    // connection for TrSqlTool is taken from standard.
    SqlConsoleDesign(db::Transaction& autoCommit, db::Transaction& standard);

private:
    // Called once from the constructor, when all members are bound. It adds menu entries and
    // calculated fields, so a second call would declare them again.
    void layOutQuery();
    void layOutCopy();
};

} // namespace zumis
