/*
 * Takes report formats through their life in the table jmisqrd: designing, running, copying,
 * deleting, saving to and loading from files, and the starter formats. Nearly everything goes
 * through FDmPuB().RunReport, which gets the form, the combo with the report's name and the wanted
 * action. The fixture supplies a form with a master and a detail table, a status label for
 * messages, and a ReportCatcher that keeps the printed jobs. Dialogs are answered through boxes,
 * whose answers must be queued before the action that asks for them.
 */
#include "foundation/data/report_store.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/core/program_folder.h"
#include "platform/core/resources.h"
#include "platform/io/files.h"
#include "platform/io/picture.h"
#include "platform/report/painting.h"
#include "platform/widgets/form.h"
#include "platform/widgets/inputs.h"
#include "tests/foundation/shared_data_test.h"
#include "tests/support/designer_driver.h"
#include "tests/support/form_driver.h"
#include "tests/support/linux_programs.h"
#include "tests/support/outside_tools.h"
#include "tests/support/report_catcher.h"

#include <QDir>

namespace zumis::test {
namespace {

using enum ReportAction;
using testing::ElementsAre;
using testing::HasSubstr;

// A small valid format: one line for each row of qDtl. It serves wherever a test needs sound
// contents that can be compared byte by byte.
const QByteArray lineList = "ZuMisReport 1\ndetail qDtl\nrow \"{ITEMNO}\"\n";

class StoredReports : public SharedDataTest {
protected:
    StoredReports() {
        // The messages of RunReport appear in this label, where the tests read them.
        session().gpnlMsg = &status;
        form->add<MemTable>("qMain")
            .define({{"SHIPNO", FieldType::Text, 12, "出貨單號"}})
            .setRows({{"OD24030001"}});
        lines.define(
            {{"ITEMNO", FieldType::Text, 20, "品號"}, {"PHOTO"}, {"AMT", FieldType::Number, 4, "金額"}});
        // Neither picture exists yet. A test that needs bolt.png writes it first, and none.png
        // stays missing.
        lines.setRows({{"BOLT", inHome("bolt.png"), 1200}, {"螺帽", inHome("none.png"), 34.5_c}});
    }

    // Style 0 is preview; SwitchStyle changes it to direct printing.
    void store(const QString& name, const QByteArray& format) {
        insert("jmisqrd", {{"formname", "FNotes"}, {"qrname", name}, {"qrd", format}, {"qrstyle", 0}});
    }
    bool run(const QString& name, ReportAction action, bool createMissing = true) {
        combo.setText(name);
        return FDmPuB().RunReport("FNotes", combo, action, createMissing, *form);
    }
    Value stored(const QString& column, const QString& name) {
        return scalar("select " + column + " from jmisqrd where formname = 'FNotes' and qrname = :n", {name});
    }

    QLabel status;
    ReportCatcher reports;
    // Must be declared before lines and combo, which refer to objects that the form owns and are
    // initialised in order of declaration. Both are invalid once the form has been reset.
    std::unique_ptr<Form> form = std::make_unique<Form>("FNotes", "");
    MemTable& lines = form->add<MemTable>("qDtl");
    Combo& combo = form->add<Combo>("CBQRD");
};

TEST_F(StoredReports, AClerkDesignsADeliveryNoteAndPrintsIt) {
    // The name is changed in the table, so settings and company data have to be loaded again, in
    // this order, before a heading can show it.
    execute("update jmisconst set constdata = '金日螺絲' where upper(constno) = 'SYSCOM'");
    FDmPuB().LoadSettings();
    FDmPuB().LoadCompanyData(true);
    // Registered before run(), which opens the designer. The two inner handlers are likewise
    // queued before choose() opens the heading and the table dialogs.
    boxes.operate([&](QDialog& designer) {
        EXPECT_EQ(designer.windowTitle(), "FNotes 送貨單");
        DesignerDriver clerk(designer);
        boxes.operate([](QDialog& heading) { heading.accept(); });
        boxes.operate([](QDialog& table) {
            savePicture(table, "designer-table");
            tickTableFields(table, "qDtl", {"品號", "金額"});
        });
        clerk.choose("heading").choose("table").dropField("qMain", "出貨單號", {0, 0, 31});
        child<QCheckBox>(designer, "bold").click();
        savePicture(designer, "designer-delivery-note");
        clerk.choose("save");
    });
    // No format of this name exists yet, so the first run leads to the designer and prints
    // nothing. The second run finds the saved format and shows it.
    run("送貨單", ReportAction::Run);
    EXPECT_TRUE(reports.jobs.empty());
    EXPECT_THAT(combo.items(), ElementsAre("送貨單"));

    run("送貨單", ReportAction::Run);
    EXPECT_TRUE(reports.last().preview);
    // The pages are turned into a PDF and read back as text. simplified() folds the spaces of the
    // layout into single ones, so a whole row can be compared. The total is 1200 + 34.5 = 1234.5.
    report::writePdf(reports.last().document, inHome("note.pdf"));
    const std::string text =
        outputOf("pdftotext", {"-layout", linuxPath(inHome("note.pdf")), "-"}).simplified().toStdString();
    for (const char* expected :
         {"金日螺絲", "送貨單", "出貨單號：OD24030001", "BOLT 1,200 螺帽 34.5 合計 1,234.5"})
        EXPECT_THAT(text, HasSubstr(expected));
}

TEST_F(StoredReports, TheComboRemembersTheChoiceAndTheFormatItsPrinter) {
    store("List", lineList);
    // An empty name, or a missing format that may not be created, gives false without opening a
    // designer.
    EXPECT_FALSE(run("", ReportAction::Run));
    EXPECT_FALSE(run("other", ReportAction::Run, false));
    // Written in lower case, yet it changes the stored List, as the later runs without preview
    // show.
    run("list", SwitchStyle);
    EXPECT_EQ(status.text(), "已設為[直接列印]模式");
    reports.printer = "Laser";
    run("List", ReportAction::Run);
    run("List", ReportAction::Run);
    EXPECT_FALSE(reports.last().preview);
    EXPECT_EQ(reports.last().printer, "Laser");

    // The first copy takes the proposed name List-1. The second asks for LIST, which differs from
    // List only in case and is therefore refused.
    boxes.type("新報表名稱:", Boxes::proposal).type("新報表名稱:", "LIST");
    run("List", Duplicate);
    EXPECT_EQ(stored("qrd", "List-1").bytes(), lineList);
    run("List", Duplicate);
    EXPECT_EQ(status.text(), "報表格式存檔失敗");

    FDmPuB().FillReportCombo("FNotes", combo);
    EXPECT_THAT(combo.items(), ElementsAre("", "List", "List-1"));
    EXPECT_EQ(combo.text(), "List");
    // With this setting the combo is filled but no earlier choice is put into it.
    session().gbQrDesign = "A";
    FDmPuB().FillReportCombo("FNotes", combo);
    EXPECT_EQ(combo.text(), "");

    boxes.no("確定刪除報表[List]？").yes("[List-1]");
    run("List", Delete);
    run("List-1", Delete);
    EXPECT_THAT(rows("select qrname from jmisqrd where formname = 'FNotes'"), ElementsAre("List"));

    // A format that was never designed becomes a preview.
    run("New", Choose);
    run("New", SwitchStyle);
    EXPECT_EQ(status.text(), "已設為[預覽]模式");
    EXPECT_EQ(stored("qrstyle", "New"), 0);
}

TEST_F(StoredReports, OnlyASoundFileReplacesAFormat) {
    store("a", lineList);
    writeWholeFile(inHome("bad.txt"), "ZuMisReport 1\ndetail");
    // Five answers, used up in order by the calls below: save as proposed, save as out, load
    // bad.txt, load out.QR2, and save into a folder that does not exist. The name out gets its
    // ending on saving, which is why out.QR2 can be loaded.
    boxes.choose(Boxes::proposal)
        .choose(inHome("out"))
        .choose(inHome("bad.txt"))
        .choose(inHome("out.QR2"))
        .choose(inHome("no/folder"));
    // Proposed where the clerk keeps files, by its name.
    run("a", Save);
    EXPECT_EQ(readWholeFile(documentsFolder() + "a.QR2"), lineList);
    EXPECT_EQ(status.text(), "報表格式已存到 " + documentsFolder() + "a.QR2");
    run("a", Save);
    run("a", Load);
    EXPECT_EQ(status.text(), "報表格式載入失敗");
    // The file that could not be read must leave the stored format untouched.
    EXPECT_EQ(stored("qrd", "a").bytes(), lineList);
    run("b", Load);
    EXPECT_EQ(status.text(), "報表格式已從 " + QDir::toNativeSeparators(inHome("out.QR2")) + " 載入");
    EXPECT_EQ(stored("qrd", "b").bytes(), lineList);
    run("a", Save);
    EXPECT_EQ(status.text(), "報表格式存檔失敗");

    // Four files now wait in the home folder, beside the out.QR2 from before. a is accepted, b is
    // declined, and c is accepted but cannot be read.
    store("c", lineList);
    const QByteArray newer = lineList + "summary 5\n";
    writeWholeFile(inHome("a.QR2"), newer);
    writeWholeFile(inHome("b.QR2"), newer);
    writeWholeFile(inHome("c.QR2"), "damaged");
    writeWholeFile(inHome("unknown.QR2"), newer); // replaces nothing and is not asked about
    boxes.yes("[a.QR2] 請按『YSE』").no("[b.QR2]").yes("[c.QR2]");
    FDmPuB().OfferReportFiles();
    EXPECT_EQ(stored("qrd", "a").bytes(), newer);
    EXPECT_EQ(stored("qrd", "b").bytes(), lineList);
    EXPECT_EQ(stored("qrd", "c").bytes(), lineList);
    // The accepted, the declined and the unmatched files are gone. The damaged one stays, and so
    // does the stored format that it was meant to replace.
    EXPECT_THAT(QDir(inHome(".")).entryList({"*.QR2"}), ElementsAre("c.QR2"));
}

TEST_F(StoredReports, AFaultyFormatIsExplained) {
    store("missing", "ZuMisReport 1\ndetail qDtl\nrow \"{GONE}\"");
    store("foreign", "unknown");
    // One answer for each of the three runs below, in order. Declining the empty report leaves the
    // foreign bytes as they were.
    boxes.expect("欄位 GONE 不存在").expect("不是 ZuMis 的報表格式").no("從空白報表重新設計");
    run("missing", ReportAction::Run);
    run("foreign", ReportAction::Run);
    run("foreign", Design);
    EXPECT_EQ(stored("qrd", "foreign").bytes(), "unknown");
}

TEST_F(StoredReports, HooksFillNamedPicturesAndTexts) {
    // Codes make pictures that can be told apart on the page.
    writeWholeFile(inHome("bolt.png"), Picture(FDmPuB().RenderQrCode("photo")).toPng());
    const QByteArray logo = Picture(FDmPuB().RenderQrCode("logo")).toPng().toBase64();
    // The title has a logo, which is to stay, and a picture named drawimg whose designed contents
    // must not show up: "stale" is missing from the codes read below. The detail pictures are
    // filled by their names from the session's three fields.
    store("labels", "ZuMisReport 1\ntitle\npicture 0 0 25 25 name=qrlogo_c data=" + logo +
                        "\npicture 30 0 25 25 name=drawimg data=" +
                        Picture(FDmPuB().RenderQrCode("stale")).toPng().toBase64() + R"(
        detail qDtl 35
          row h=25 "{ITEMNO}" hook=Shout "" picture name=d_barcode "" picture name=d_qrcode "" picture name=d_drawimg)");
    // The hook reads AMT from the row being printed, so the text must change with each line.
    form->add<ReportTextHook>("Shout", [&](QString& text) { text += " x" + lines["AMT"].text(); });
    session().goQrd_dtl_BarStrField = lines["ITEMNO"];
    session().goQrd_dtl_QrCodeField = lines["AMT"];
    session().goQrd_dtl_FileField = lines["PHOTO"];

    run("labels", ReportAction::Run);
    EXPECT_EQ(reports.text(), "BOLT x1200\n螺帽 x34.5\n");
    // The expected codes are both amounts, BOLT as the bar code, the logo and the contents of
    // bolt.png. The second row's photo does not exist and adds nothing.
    EXPECT_THAT(scannedFrom(reports.image()), ElementsAre("1200", "34.5", "BOLT", "logo", "photo"));

    // A development machine shows the photo's file name in its place, and keeps the designed logo.
    workstation().gbDiagnostics = true;
    run("labels", ReportAction::Run);
    EXPECT_THAT(scannedFrom(reports.image()), ElementsAre("1200", "34.5", "BOLT", "logo"));
    // The workstation object is shared, so the switch is turned back for whatever runs later.
    workstation().gbDiagnostics = false;

    // The session must let go of the form's fields when the form is destroyed; otherwise it would
    // point to a freed object.
    form.reset();
    EXPECT_FALSE(session().goQrd_dtl_BarStrField);
}

TEST_F(StoredReports, EveryStarterFormatIsSoundAndIsStored) {
    // With the table emptied, the starter formats have to come from the program's resources. Their
    // number is compared first, so that the loop cannot pass by having too little to read.
    execute("delete from jmisqrd");
    FDmPuB().OfferReportFiles();
    const Records formats = select("select formname, qrname, qrd from jmisqrd");
    EXPECT_EQ(qsizetype(formats.size()), resourcesIn("database/reports").size());
    for (const Record& format : formats) {
        // Names the form and the report in the message if one of them fails to parse.
        SCOPED_TRACE((format["formname"].text() + ' ' + format["qrname"].text()).toStdString());
        EXPECT_NO_THROW(report::readFormat(format["qrd"].bytes()));
    }
}

} // namespace
} // namespace zumis::test
