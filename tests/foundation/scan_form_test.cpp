/*
 * Drives a small scan station by keystrokes, as a scanner would, and checks how a scan is split,
 * where the focus goes, what the on-screen keyboard writes and when an export is refused. Each
 * test gets a new Station that is shown and active before the first key.
 */
#include "foundation/forms/scan_form.h"
#include "foundation/session.h"
#include "tests/driver/program_test.h"

#include <QTest>

namespace zumis::test {
namespace {

class Station : public TFBarA0 {
public:
    Station() : TFBarA0("FStation", "工作站") {
        Panel1.setContent(ui::Column{EdQty, list});
        CBQRD.show();
        // Hands the keys of the box to EdKBNumKeyDown, through which F1 opens the keyboard.
        EdQty.onKey = [this](const QKeyEvent& key) { return EdKBNumKeyDown(EdQty, key); };
        FormCreate();
        show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        FormActivate();
    }

    Edit& EdQty = add<Edit>("EdQty", "old");
    // Declared before the grid, whose constructor takes a reference to it; members are built in
    // this order.
    MemTable& rows = add<MemTable>("Rows").define({{"A"}});
    Grid& list = add<Grid>("List", rows);
};

class ScanStations : public ProgramTest {
protected:
    Station station;
};

TEST_F(ScanStations, AScanIsACommandAndItsData) {
    // The first two characters form the command and the rest the data, both in capitals. Only the
    // command loses its trailing blanks: " ab " gives " A" and "B ".
    const std::pair<QString, QString> cases[] = {
        {"ab1234", "AB|1234"}, {"a ", "A|"}, {" ab ", " A|B "}, {"", "|"}};
    for (const auto& [scanned, parsed] : cases) {
        station.ShowBarMsg("上一筆的訊息");
        typeKeys(scanned + '\n');
        EXPECT_EQ(station.BarCommand + '|' + station.BarData, parsed);
        EXPECT_FALSE(station.PnMsg.isVisible());
    }
}

TEST_F(ScanStations, TheScanBoxKeepsTheFocusExceptForTheReportCombo) {
    const auto focusAfter = [&](const QString& keys) {
        typeKeys(keys);
        // Lets queued events run, so that the focus is read after any move still pending.
        QApplication::processEvents();
        return dynamic_cast<Component&>(*station.focusWidget()).name();
    };
    EXPECT_EQ(focusAfter("\t"), "edbar");
    EXPECT_EQ(focusAfter("\x1b"), "CBQRD");
    EXPECT_EQ(focusAfter("\x1b"), "edbar");
    EXPECT_EQ(focusAfter("\t"), "edbar");
}

TEST_F(ScanStations, TheKeyboardReplacesABoxsText) {
    station.SetScrollWidth(40);
    // The steps are handed over before F1 opens the dialog. Typing 1 and a point, deleting the
    // point and adding K leaves 1K, which replaces "old".
    boxes.operate([](QDialog& dialog) {
        FormDriver keyboard(dynamic_cast<Dialog&>(dialog));
        const int narrow = dialog.width();
        keyboard.press("Pn123_1").press("Pn123_.").press("PNBS").picture("keyboard-digits");
        keyboard.press("PnAbc_K").picture("keyboard-letters");
        EXPECT_GT(dialog.width(), narrow);
        keyboard.press("BtnAbcOk");
    });
    FormDriver(station).key("EdQty", Qt::Key_F1);
    EXPECT_EQ(station.EdQty.text(), "1K");
}

TEST_F(ScanStations, ExportsObeyTheExportRight) {
    // Gives the grid a row, so that the refusal does not come from an empty list.
    station.rows.setRows({{"x"}});
    session().gsUserAllowExport = "ADMINISTRATOR";
    boxes.expect("ERROR");
    FormDriver(station).choose("List", "pmExcel");
    EXPECT_TRUE(boxes.opened.isEmpty());
}

} // namespace
} // namespace zumis::test
