/*
 * Keeps report formats as rows of jmisqrd and carries out the commands of a form's report combo on
 * them. RunReport finds the row that the combo names, or inserts one, and hands it to a
 * short-lived Actions object, whose perform picks the step. Printing and previewing both go
 * through produce, which lays a format out over the form's report environment and gives back the
 * printer used. Writes mostly run inside attempt, so a failed one ends as a status message while
 * the form goes on. A format's text is not held in memory with its row but read again when a step
 * needs it.
 */
#include "foundation/data/report_store.h"

#include "foundation/data/report_environment.h"
#include "foundation/data/starter_reports.h"
#include "foundation/routines.h"
#include "foundation/spreadsheets.h"
#include "platform/core/program_folder.h"
#include "platform/core/text.h"
#include "platform/io/files.h"
#include "platform/report/delivery.h"
#include "platform/report/designer/designer.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/inputs.h"

#include <QDir>
#include <QPrinterInfo>

namespace zumis {
namespace {

// These numbers are stored in qrstyle, and the starter reports are inserted with a literal 0, so a
// value must keep its meaning.
enum Style { Preview = 0, DirectPrint = 1, Undesigned = 2 };
// Equals the varchar(60) to which duplicate casts a new name. RunReport cuts the combo's text to
// the same length, so a longer entry still finds its row.
constexpr qsizetype longestName = 60;
const QString savingFailed = "報表格式存檔失敗";
const QString loadingFailed = "報表格式載入失敗";
const QString fileFilter = "報表格式 (*.QR2)";

db::Transaction& database() {
    return session().TRAutoCommit;
}

/// A row of JMISQRD, without its format.
struct StoredFormat {
    QString formName;
    QString name;
    qint64 style = Undesigned;
    QString printer;

    QByteArray text() const {
        return database()
            .scalar("select qrd from jmisqrd where formname = :f and qrname = :n", {formName, name})
            .bytes();
    }
    // The column name becomes part of the statement, so callers pass literals; the value itself is
    // bound. An update that touches no row counts as a failure, which catches a format that was
    // deleted or could not be inserted.
    void set(const QString& column, const Value& value) const {
        if (database().execute("update jmisqrd set " + column + " = :v where formname = :f and qrname = :n",
                               {value, formName, name}) == 0)
            throw Error(savingFailed);
    }
    /// Keeps the stored format unless the file holds a sound one.
    void loadFrom(const QString& path) const {
        // The parsed result is dropped: readFormat is called for its exception, which leaves
        // before the row is written.
        const QByteArray content = readWholeFile(path);
        report::readFormat(content);
        set("qrd", content);
    }
};

std::vector<StoredFormat> formatsContaining(const QString& partOfFormName) {
    std::vector<StoredFormat> formats;
    for (const Record& row :
         database().select("select formname, qrname, qrstyle, qrrmk from jmisqrd"
                           " where formname containing :formname order by formname, qrname",
                           {partOfFormName}))
        formats.push_back(
            {row["formname"].text(), row["qrname"].text(), row["qrstyle"].integer(), row["qrrmk"].text()});
    return formats;
}

std::vector<StoredFormat> formatsOf(const QString& formName) {
    // Drops the first letter of the form name and matches the rest anywhere in a stored name,
    // whatever its case. "FORDER" searches for "ORDER" and so also finds rows of "FORDER2"; the
    // rows' own formName can therefore differ from the one asked for.
    return formatsContaining(formName.mid(1, 30));
}

std::optional<StoredFormat> named(const std::vector<StoredFormat>& formats, const QString& name,
                                  Qt::CaseSensitivity cs) {
    // The first match wins, and rows come ordered by form name, then report name.
    for (const StoredFormat& format : formats)
        if (format.name.compare(name, cs) == 0)
            return format;
    return std::nullopt;
}

/// The store tells of its failures on the status line only.
bool attempt(const QString& failure, const Handler& step) {
    const bool done = quietly(step);
    if (!done)
        gpShowStatus(failure);
    return done;
}

/// Returns the printer that was used, if any.
QString produce(const report::Format& format, const QString& title, ComponentOwner& form, bool preview,
                const QString& printer = {}) {
    // The right to export is handed over as a callable, so it is not demanded just for laying out
    // the report.
    report::Job job{report::layOut(format, reportEnvironment(form)), preview, printer,
                    [] { requireExportRight(); }};
    job.document.title = title;
    return report::deliver(job, QApplication::activeWindow());
}

report::Format parsed(const QByteArray& text) {
    // A row that RunReport has just inserted has no qrd yet, and its empty text stands for a blank
    // report instead of a broken one.
    return text.isEmpty() ? report::Format() : report::readFormat(text);
}

/// The actions of a report combo on one format.
struct Actions {
    StoredFormat stored;
    QString title;
    Combo& combo;
    ComponentOwner& form;

    void list(const QString& name) const {
        // Ignores case, as the lookup in RunReport does, so an entry typed in another case is not
        // listed twice.
        if (!combo.items().contains(name, Qt::CaseInsensitive))
            combo.setItems(combo.items() << name);
    }

    void print(bool preview) const {
        const bool remember = session().gbQrSaveprinter;
        try {
            // Without gbQrSaveprinter the remembered printer is neither used here nor replaced
            // below.
            const QString used =
                produce(parsed(stored.text()), stored.name, form, preview, remember ? stored.printer : "");
            if (remember)
                QRD_DAfterPrint(used);
        } catch (const Error& error) {
            gpWarning("報表「" + stored.name + "」無法列印：" + error.message());
        }
    }

    void QRD_DAfterPrint(const QString& printer) const {
        // An empty name means that nothing was printed, and an unchanged one needs no write.
        if (!printer.isEmpty() && printer != stored.printer)
            attempt("報表印表機名稱存檔失敗", [&] { stored.set("qrrmk", leftCharacters(printer, 120)); });
    }

    void design() const {
        report::Format format;
        // Read outside the try, so a database error is not taken for a damaged format and answered
        // with the offer to start from a blank one.
        const QByteArray text = stored.text();
        try {
            format = parsed(text);
        } catch (const Error& error) {
            // On consent the format is still the blank one from above. The damaged text stays in
            // the row until the designer saves.
            if (!gfConfirm(error.message() + "\n要從空白報表重新設計嗎？"))
                return;
        }
        const auto save = [&](const report::Format& designed) {
            // The status line alone would not reach the designer, so the failure is thrown on to
            // it as well.
            if (!attempt(savingFailed, [&] { stored.set("qrd", report::writeFormat(designed)); }))
                throw Error(savingFailed);
        };
        const auto preview = [&](const report::Format& designed) {
            // The printer that produce returns is dropped, so a trial from the designer does not
            // change the remembered one.
            produce(designed, stored.name, form, true);
        };
        const report::Environment environment = reportEnvironment(form);
        report::Designer QRD_D(format, environment, {stored.name, save, preview},
                               QApplication::activeWindow());
        QRD_D.setWindowTitle(title);
        dialogs().run(QRD_D);
        // Closing the designer ends the Undesigned state even if nothing was saved, and Run will
        // preview from now on. A format set to print directly goes back to preview too.
        attempt(savingFailed, [&] { stored.set("qrstyle", int(Preview)); });
        list(stored.name);
    }

    void load() const {
        const QString path = dialogs().openFile("載入報表格式", {}, fileFilter);
        if (!path.isEmpty() && attempt(loadingFailed, [&] { stored.loadFrom(path); }))
            gpShowStatus("報表格式已從 " + QDir::toNativeSeparators(path) + " 載入");
        // Also reached after a cancelled dialog or a failed load, because RunReport may have
        // inserted the row just before.
        list(stored.name);
    }

    void save() const {
        QString path = dialogs().saveFile("儲存報表格式", gfSafeFileName(stored.name) + ".QR2", fileFilter);
        if (path.isEmpty())
            return;
        // A name with some other suffix is kept: "daily" becomes "daily.QR2", but "daily.v2" stays
        // as typed.
        if (QFileInfo(path).suffix().isEmpty())
            path += ".QR2";
        if (attempt(savingFailed, [&] { writeWholeFile(path, stored.text()); }))
            gpShowStatus("報表格式已存到 " + QDir::toNativeSeparators(path));
    }

    void switchStyle() const {
        // Preview turns to direct print; either other style, Undesigned included, turns to
        // preview.
        const bool direct = stored.style == Preview;
        if (attempt(savingFailed, [&] { stored.set("qrstyle", int(direct ? DirectPrint : Preview)); }))
            gpShowStatus(direct ? "已設為[直接列印]模式" : "已設為[預覽]模式");
    }

    void duplicate() const {
        const auto answer = dialogs().input("輸入", "新報表名稱:", stored.name + "-1");
        // A cancelled dialog gives an empty name, which ends the method below without a message.
        const QString name = leftCharacters(answer.value_or("").trimmed(), longestName);
        const auto copy = [&] {
            // A name that differs only in case could never be chosen.
            if (named(formatsOf(stored.formName), name, Qt::CaseInsensitive))
                silentAbort();
            // The row is copied inside the database with its format, style and printer. The cast
            // gives the parameter a type, which Firebird cannot infer for a bare one in a select
            // list.
            database().execute(
                "insert into jmisqrd (formname, qrname, qrd, qrstyle, qrrmk, fname)"
                " select formname, cast(:copy as varchar(60)), qrd, qrstyle, qrrmk, fname from jmisqrd"
                " where formname = :f and qrname = :n",
                {name, stored.formName, stored.name});
        };
        if (name.isEmpty() || !attempt(savingFailed, copy))
            return;
        gpShowStatus("報表[" + name + "]複製完成");
        list(name);
    }

    void remove() const {
        const auto erase = [&] {
            database().execute("delete from jmisqrd where formname = :f and qrname = :n",
                               {stored.formName, stored.name});
        };
        if (!gfConfirm("確定刪除報表[" + combo.text() + "]？") || !attempt(savingFailed, erase))
            return;
        gpShowStatus(combo.text() + " 已刪除");
        QStringList names = combo.items();
        // Uses the name as stored, since the combo's text may differ from it in case.
        names.removeAll(stored.name);
        combo.setItems(names);
        combo.setText({});
    }

    void perform(ReportAction action) const {
        switch (action) {
        case ReportAction::Run:
            // An Undesigned format has nothing to show yet, so Run opens the designer; otherwise
            // the style decides between preview and printer.
            return stored.style == Undesigned ? design() : print(stored.style != DirectPrint);
        case ReportAction::Design:
            return design();
        case ReportAction::Load:
            return load();
        case ReportAction::Save:
            return save();
        case ReportAction::SwitchStyle:
            return switchStyle();
        case ReportAction::Duplicate:
            return duplicate();
        case ReportAction::Delete:
            return remove();
        case ReportAction::Print:
            return print(false);
        case ReportAction::Choose:
            // RunReport has already created the row if needed, and its guard records the choice.
            return;
        }
    }
};

} // namespace

void ReportStore::FillReportCombo(const QString& formName, Combo& combo) {
    QStringList names{""};
    for (const StoredFormat& format : formatsOf(formName))
        names << format.name;
    // formatsOf can return rows of several forms, and two of them may share a report name.
    names.removeDuplicates();
    combo.setItems(names);
    // A size above 1 means that there is a format besides the empty entry.
    const bool recall = names.size() > 1 && !session().gbQrDesign.contains(u'A');
    const QString last = recall ? gfFormSetting(formName, "") : QString();
    // The recorded name may have been deleted or renamed since; the combo then starts empty.
    combo.setText(names.contains(last) ? last : QString());
    combo.setVisible(true);
}

bool ReportStore::RunReport(const QString& formName, Combo& combo, ReportAction action, bool createMissing,
                            ComponentOwner& form) {
    const QString name = leftCharacters(combo.text(), longestName);
    if (name.isEmpty())
        return false;
    auto stored = named(formatsOf(formName), name, Qt::CaseInsensitive);
    if (!stored && !createMissing)
        return false;
    if (!stored) {
        // The style keeps its default, Undesigned, so a Run on the new name leads to the designer.
        stored = {formName, name};
        // A failed insert does not stop the action. It works on the copy in memory, and later
        // writes fail because set finds no row.
        attempt(savingFailed, [&] {
            database().execute(
                "insert into jmisqrd (formname, qrname, qrstyle, qrrmk, fname) values (:f, :n, :s, '', :i)",
                {formName, name, stored->style, form.name().left(20)});
        });
    }
    // Runs on leaving, also when the action throws. The errors are swallowed because it runs in a
    // destructor, from which an exception would end the program.
    const auto recordChoice = qScopeGuard([&] { quietly([&] { gfFormSetting(formName, name); }); });
    Actions{*stored, formName + ' ' + name, combo, form}.perform(action);
    return true;
}

void ReportStore::PreviewOwnReport(ComponentOwner& form, const QString& reportName,
                                   const QString& formatText) {
    // A format that cannot be parsed is not caught here and reaches the caller.
    const QString printer = produce(report::readFormat(formatText.toUtf8()), reportName, form, true);
    if (!printer.isEmpty())
        SavePrinterChoice(form, reportName, printer);
}

void ReportStore::SavePrinterChoice(const ComponentOwner& form, const QString& reportName,
                                    const QString& printer) {
    if (!session().gbQrSaveprinter)
        return;
    quietly([&] {
        // Without a MATCHING clause Firebird goes by the primary key, so a repeated choice
        // overwrites its row. The texts are cut before they are bound, and printerindex is -1 for
        // a printer that Qt does not list.
        database().execute(
            "update or insert into jmisuserreport (empname, formname, qrname, printerindex, printername)"
            " values (:empname, :formname, :qrname, :printerindex, :printername)",
            {leftCharacters(session().gsLoginName, 10), form.name().left(20), leftCharacters(reportName, 20),
             QPrinterInfo::availablePrinterNames().indexOf(printer), leftCharacters(printer, 100)});
    });
}

void ReportStore::OfferReportFiles() {
    // A database that was made on a server from the schema files has none yet.
    attempt(savingFailed, [] {
        // A transaction of its own on the same connection, so the commit inside
        // storeStarterReports covers just the starter reports.
        db::Transaction transaction(database().connection());
        storeStarterReports(transaction);
    });
    const std::vector<StoredFormat> formats = formatsContaining("F");
    for (const QFileInfo& file : QDir(programFolder()).entryInfoList({"*.QR2"}, QDir::Files, QDir::Name)) {
        // The file name without its last suffix must equal the report name exactly, case included:
        // "Order.v2.QR2" looks for "Order.v2".
        const auto stored = named(formats, file.completeBaseName(), Qt::CaseSensitive);
        const bool accepted = stored && gfConfirm("有更新的報表檔在此安裝程式中 若你要更新目前原有報表檔 [" +
                                                  file.fileName() + "] 請按『YSE』 否則請按「NO」?");
        // The file goes when no format has its name, when the user declines, or when it was
        // loaded. It stays just when loading failed, and is then offered again at the next login.
        if (!accepted || attempt(loadingFailed, [&] { stored->loadFrom(file.filePath()); }))
            QFile::remove(file.filePath());
    }
}

} // namespace zumis
