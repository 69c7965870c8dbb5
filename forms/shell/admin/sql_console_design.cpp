/*
 * Builds the pages of an SQL console: running a query, running a script, copying outside rows into
 * a table and printing barcode labels. The constructor first ties the queries to their
 * transactions, then fills the pages, two of them through helper methods. The result of the query
 * page also feeds the labels, so a label query has to be run there first.
 */
#include "forms/shell/admin/sql_console_design.h"

#include "platform/widgets/sql_highlighter.h"

namespace zumis {

using namespace ui;

// The name MainQy must match the name given to that query, and bname and bno must be columns of
// its result. Renaming any of them in one place only breaks the labels.
const QString SqlConsoleDesign::labelFormat = R"(ZuMisReport 1
page A4 margins=10 columns=2 gap=6
detail MainQy 30
  text 2 2 88 6 "{bname}" size=11 bold center
  barcode 2 9 88 17 "{bno}" type=code128 caption
)";

// The history runs on autoCommit, while TrSqlTool is a separate transaction on the connection of
// standard. Ending the transaction of a user's statement therefore does not end that of the
// history.
SqlConsoleDesign::SqlConsoleDesign(db::Transaction& autoCommit, db::Transaction& standard)
    : Form("fSQLTOOL", "SQLTOOL"), TrSqlTool(add<Transaction>("TrSqlTool", standard.connection())),
      MtSQL(add<Query>("MtSQL", autoCommit, "shell/admin/sql_history.sql").live()),
      FBTb(add<Query>("FBTb", standard).live()) {
    layOutQuery();
    TsScript.setContent(
        Column{Row{BtnLoadSCript, btnExecScript, Stretch{}},
               Grow{SplitDown{Grow{mmScript, 2}, Grow{Split{Grow{Group{"執行紀錄", mmRunScrip}},
                                                            Grow{Group{"錯誤", mmScripError}}}}}}});
    layOutCopy();
    // In the example, an hprono of 4501 gives the text 4501 and the barcode 194501.
    TsBarCode.setContent(
        Column{"先在 SQL Query 查出 bname（文字）及 bno（條碼）兩個欄位，再列印 A4 兩欄標籤。例如：",
               add<Edit>("EdExample", "select hprono as bname,'19'+hprono as bno from jsaitemm").readOnly(),
               Row{BtnPrintBarCode, Stretch{}}, Stretch{}});
    setContent(Grow{PgMain});
    PgMain.setCornerWidget(&BtnCls);
    for (Memo* editor : {&MMSQL, &MMHistory, &mmScript, &MMADO})
        highlightSql(*editor);
}

void SqlConsoleDesign::layOutQuery() {
    TsQuery.setContent(Column{Row{BtnRun, editable, BtnDbVer, btnEmpty, Stretch{}, BtnExPortTxt, EdTxtFn},
                              Grow{SplitDown{Grow{MMSQL}, Grow{PgResult, 2}}}});
    TsResult.setContent(DBGrid2);
    // The menu already holds the two Excel entries, made as members, so printing and refreshing
    // are added after them.
    DBGrid2.popupMenu = &PmResult;
    PmResult.item("PMPrint", "列印", true).setEnabled(false);
    PmResult.item("PMRefresh", "REFRESH").setEnabled(false);

    // These two are not read from the history table; they are declared before the grid below names
    // them as columns.
    MtSQL.calculated("SQLStr", FieldType::Text);
    MtSQL.calculated("R_Row", FieldType::Text);
    SMDBGrid1.design({{"R_Row", "時間及筆數", 22}, {"SQLStr", "SQL", 70}});
    // The memo follows the current row of the history grid, since both use MtSQL.
    TsHistory.setContent(Split{Grow{SMDBGrid1, 2}, Grow{MMHistory.bind(MtSQL, "HELPTXT").readOnly()}});

    // Starter statements for a Firebird database; rdb$system_flag = 0 leaves out the system
    // tables.
    MMNotes.setText("-- 所有資料表\n"
                    "select rdb$relation_name from rdb$relations where rdb$system_flag = 0 order by 1\n\n"
                    "-- 目前的連線\n"
                    "select mon$user, mon$remote_address, mon$timestamp from mon$attachments");
    TsMemo.setContent(MMNotes);
    TsReConnect.setContent(Column{Row{BtnConnect, EdReConnect, Stretch{}}, Stretch{}});
}

void SqlConsoleDesign::layOutCopy() {
    EDADOString.setPlaceholderText("ODBC 連接字串");
    TsAdoSql.setContent(MMADO);
    TsAdoData.setContent(DBGADO);
    TsTarget.setContent(Column{Row{"資料表", EDFbTable, BtnOpenFb, "複製欄數", SPColumn, CBUseFieldname,
                                   Stretch{}, SPColWidth, BtnSetColumnW},
                               Row{RGKeyStyle, BtnAdoTOFb, Stretch{}}, Grow{DBGFb}});
    TsFieldOrder.setContent(Row{Column{Row{BtnGetFBlist, "連按兩下移到右邊", Stretch{}}, LbFbFieldList},
                                Column{Row{BtnSetFieldOrder, Stretch{}}, MMSetField}});
    TsUpdateScript.setContent(
        Column{Row{BtnGetAodFiedlList, BtnGenScrip, CBToScript, Stretch{}},
               Grow{Row{Group{"Update Field", CBLUpdate}, Group{"Where Field", CBLWhere}}}});
    TsRmk.setContent(MMErr);
    // The source is above and the target below, sharing the free height 2 to 3.
    TsCopy.setContent(Column{Row{Grow{EDADOString}, BtnAdoConnect, BtnAdoOpen, BtnOpenXls, BtnOpenCsv},
                             Grow{SplitDown{Grow{PgSource, 2}, Grow{PgTarget, 3}}}});
}

} // namespace zumis
