// The console's page that brings outside rows into a table, directly or as a script of updates.
#include "foundation/routines.h"
#include "foundation/spreadsheets.h"
#include "shell/admin/console/odbc_source.h"
#include "shell/admin/console/sql_console.h"
#include "shell/admin/tools.h"

namespace zumis {
namespace {

constexpr int copiedRowsPerCommit = 500;
constexpr int updatesPerCommit = 50;
constexpr int pixelsPerWidthUnit = 10;

QStringList fieldNames(DataSet& set) {
    QStringList names;
    for (const Field* field : set.fields())
        names << field->name();
    return names;
}

QString firstTwoValues(DataSet& set) {
    return set[0].text() + "  " + (set.fieldCount() > 1 ? set[1].text() : QString());
}

QString equations(DataSet& row, const QStringList& names, const QString& separator) {
    QStringList terms;
    for (const QString& name : names)
        terms << name + u'=' + (row[name].type() == FieldType::Blob ? QString() : db::literal(row[name]));
    return terms.join(separator);
}

} // namespace

void TfSQLTOOL::wireCopyPage() {
    EDADOString.onExit = [this] { takeInConnectionString(); };
    BtnAdoConnect.onClick = [this] { BtnAdoConnectClick(); };
    BtnAdoOpen.onClick = [this] { BtnAdoOpenClick(); };
    BtnOpenXls.onClick = [this] { BtnOpenXlsClick(); };
    BtnOpenCsv.onClick = [this] { BtnOpenCsvClick(); };
    BtnSetColumnW.onClick = [this] { BtnSetColumnWClick(); };
    BtnOpenFb.onClick = [this] { BtnOpenFbClick(); };
    BtnAdoTOFb.onClick = [this] { BtnAdoTOFbClick(); };
    FBTb.beforePost = [this] { gpSetFieldDefaults(FBTb); };
    BtnGetFBlist.onClick = [this] { BtnGetFBlistClick(); };
    LbFbFieldList.onDblClick = [this] { LbFbFieldListDblClick(); };
    BtnSetFieldOrder.onClick = [this] { BtnSetFieldOrderClick(); };
    BtnGetAodFiedlList.onClick = [this] { BtnGetAodFiedlListClick(); };
    BtnGenScrip.onClick = [this] { BtnGenScripClick(); };
}

void TfSQLTOOL::takeInConnectionString() {
    if (EDADOString.trimmed().isEmpty())
        return;
    source_ = source_.edited(EDADOString.text());
    EDADOString.setText(source_.shown());
}

void TfSQLTOOL::BtnAdoConnectClick() {
    if (!EDADOString.trimmed().isEmpty())
        return takeInConnectionString();
    source_ = source_.editedInDialog().value_or(source_);
    EDADOString.setText(source_.shown());
}

void TfSQLTOOL::BtnAdoOpenClick() {
    takeInConnectionString();
    try {
        OdbcSource(source_.plain()).read(MMADO.text(), AdoDs);
    } catch (const Error& error) {
        refuse("ERROR " + source_.shown() + u'\n' + error.message());
    }
    AdoDsAfterOpen();
    gpShowStatus(MMADO.text().simplified());
    remember("SQLTOOL  ADO dt:" + formatDate("mm/dd hh:mm:ss", workstationNow()), MMADO.text());
}

void TfSQLTOOL::BtnOpenXlsClick() {
    if (gfOpenExcelFile(AdoDs))
        AdoDsAfterOpen();
}

void TfSQLTOOL::BtnOpenCsvClick() {
    if (gfOpenCsvFile(AdoDs))
        AdoDsAfterOpen();
}

void TfSQLTOOL::AdoDsAfterOpen() {
    DBGADO.resetColumns();
    SPColumn.setValue(static_cast<int>(DBGADO.columns().size()));
    BtnSetColumnWClick();
    TsAdoData.activate();
}

void TfSQLTOOL::BtnSetColumnWClick() {
    for (Grid* grid : {&DBGADO, &DBGFb}) {
        for (GridColumn& column : grid->columns())
            column.width = SPColWidth.value() * pixelsPerWidthUnit;
        grid->columnsChanged();
    }
}

QString TfSQLTOOL::targetTable() const {
    if (EDFbTable.trimmed().isEmpty())
        refuse("FB Table Name is Blank");
    return EDFbTable.trimmed();
}

// Opening the same table again keeps the order that its fields were given.
void TfSQLTOOL::BtnOpenFbClick() {
    if (targetTable().compare(openedTable_, Qt::CaseInsensitive) != 0) {
        FBTb.clearFields();
        FBTb.setSql("select * from " + targetTable() + u'\n');
        openedTable_ = targetTable();
    }
    try {
        FBTb.refresh();
    } catch (const db::DatabaseError& error) {
        refuse(error.message() + " SQL ERROR");
    }
}

void TfSQLTOOL::BtnAdoTOFbClick() {
    BtnOpenFbClick();
    if (!AdoDs.active())
        refuse("請先開啟來源資料");
    MMErr.setText({});
    const auto restoreCaption = qScopeGuard([&] { BtnAdoTOFb.setCaption("ADO->FB"); });
    const DataSet::Frozen frozen(FBTb);
    db::UnitOfWork work(FBTb.transaction());
    int stored = 0;
    for (int row = 0; row < AdoDs.recordCount(); ++row) {
        bool copied = false;
        QString shown;
        AdoDs.peek(row, [&] {
            shown = firstTwoValues(AdoDs);
            copied = quietly([&] { copySourceRow(); });
        });
        if (!copied) {
            FBTb.cancel();
            addLine(MMErr, "** " + shown);
            continue;
        }
        BtnAdoTOFb.setCaption(QString::number(++stored) + u':' + shown);
        keepPainted();
        if (stored % copiedRowsPerCommit == 0) {
            FBTb.transaction().commit();
            addLine(MMErr, " commit  筆數： " + QString::number(stored));
        }
    }
    work.commit();
    addLine(MMErr, "finish commit  總筆數： " + QString::number(stored));
    if (stored < AdoDs.recordCount())
        TsRmk.activate();
}

void TfSQLTOOL::copySourceRow() {
    if (RGKeyStyle.index() == UpdateByFirstField && FBTb.locate(FBTb[0].name(), FBTb[0].converted(AdoDs[0])))
        FBTb.edit();
    else
        FBTb.append();
    if (RGKeyStyle.index() == AppendWithNewKey)
        FBTb[SPColumn.value()] = gfGenId();
    for (int i = 0; i < std::min<int>(SPColumn.value(), std::ssize(DBGADO.columns())); ++i) {
        const Field& from = AdoDs[DBGADO.columns()[i].field];
        if (from.isEmpty())
            continue;
        Field* namesake = CBUseFieldname.isChecked() ? FBTb.findField(from.name()) : nullptr;
        (namesake ? *namesake : FBTb[DBGFb.columns().at(i).field]) = from;
    }
    FBTb.post();
}

void TfSQLTOOL::BtnGetFBlistClick() {
    BtnOpenFbClick();
    LbFbFieldList.setItems(fieldNames(FBTb));
    MMSetField.setText({});
}

void TfSQLTOOL::LbFbFieldListDblClick() {
    if (!LbFbFieldList.currentItem())
        return;
    MMSetField.appendPlainText(LbFbFieldList.text());
    delete LbFbFieldList.currentItem();
}

void TfSQLTOOL::BtnSetFieldOrderClick() {
    BtnOpenFbClick();
    QStringList names;
    for (const QString& line : gfStrToList(MMSetField.text(), "\n")) {
        if (!FBTb.hasField(line.trimmed()))
            refuse(targetTable() + " 沒有欄位 " + line);
        names << FBTb[line.trimmed()].name();
    }
    names.removeDuplicates();
    SPColumn.setValue(static_cast<int>(names.size()));
    names += fieldNames(FBTb);
    names.removeDuplicates();
    FBTb.setSql("select \"" + names.join("\", \"") + "\" from " + targetTable() + u'\n').open();
    DBGFb.resetColumns();
    TsTarget.activate();
}

void TfSQLTOOL::BtnGetAodFiedlListClick() {
    BtnOpenFbClick();
    QStringList shared = fieldNames(AdoDs);
    shared.removeIf([&](const QString& name) { return !FBTb.hasField(name); });
    CBLUpdate.setItems(shared);
    CBLWhere.setItems(shared);
}

void TfSQLTOOL::BtnGenScripClick() {
    const QString table = targetTable();
    const QStringList changed = CBLUpdate.ticked(), keys = CBLWhere.ticked();
    if (changed.isEmpty() || keys.isEmpty())
        refuse("Update Field 及 Where Field 都至少要勾選一個欄位");
    QStringList lines;
    int updates = 0;
    AdoDs.forEach([&] {
        if (AdoDs[CBLUpdate.item(0)->text()].isEmpty())
            return;
        lines << "Update " + table + " set " + equations(AdoDs, changed, ",") + " where " +
                     equations(AdoDs, keys, " and ") + " ;";
        if (++updates % updatesPerCommit == 0)
            lines << "commit work;";
    });
    lines << "commit work;";
    (CBToScript.isChecked() ? mmScript : MMErr).setText(lines.join(u'\n'));
    (CBToScript.isChecked() ? TsScript : TsRmk).activate();
}

} // namespace zumis
