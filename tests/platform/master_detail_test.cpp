/*
 * Builds a small order form, a header with its lines in a grid, and works it by keyboard as a
 * clerk would. Header and lines are two live queries in one transaction: moving in the header
 * reopens the lines, posting sends rows to the database, and only the save button commits. The
 * fixture types and saves one order before each test, so the tests start with the cursor still in
 * the last quantity. They then compare what is stored, shown or painted.
 */
#include "platform/dataset/query.h"
#include "tests/support/database_test.h"
#include "tests/support/form_driver.h"

#include <QTest>

namespace zumis::test {
namespace {

/// The least that a document form is, built on the platform alone.
class OrderPad : public Form {
public:
    explicit OrderPad(db::Connection& connection)
        : Form("OrderPad", "訂單"), work(add<Transaction>("TR", connection)) {
        using namespace ui;
        const Bound main(*this, header);
        grid.design({{"SHIPSNO", "項次", 4, GridColumn::ReadOnly},
                     {"ITEMNO", "品號"},
                     {"SHIPQTY", "數量", 8, "#,##0.0"}});
        grid.readOnly = false;
        setContent(Column{
            Row{newButton, save, cancel, Stretch{}},
            Fields{{"單號", main.edit("SHIPNO"), "日期", main.date("SHIPDT")}, {"備註", main.edit("SMRMK")}},
            Grow{grid}});
        newButton.onClick = [this] {
            header.append();
            inputOf(header, "SHIPNO").focus();
        };
        // Both are posted before the commit, since a row still being edited has not reached the
        // database and would be left out.
        save.onClick = [this] {
            lines.post();
            header.post();
            work.commit();
        };
        // Half-typed text is dropped instead of checked, so that a refused value cannot keep the
        // clerk from cancelling.
        cancel.discardsInput = true;
        cancel.onClick = [this] { work.rollback(); };
        header.afterScroll = [this] { lines.openWith({header["SHIPNO"]}); };
        // The header reaches the database before a line that belongs to it.
        lines.beforeInsert = [this] { header.post(); };
        lines.onNewRecord = [this] {
            // The count already includes the new record, so the first line gets 1 and the second
            // 2.
            lines["SHIPSNO"] = lines.recordCount();
            lines["SHIPNO"] = header["SHIPNO"];
        };
        lines.declare("SHIPQTY").onValidate = [this] {
            if (lines["SHIPQTY"].num() < 0)
                throw Error("negative");
        };
        // The lines may have been opened before the number was typed. With the parameter renewed,
        // reading them again finds this document.
        lines.afterPost = [this] { lines.setParam(0, header["SHIPNO"]); };
        // Opened last, when the handlers are in place, so that the first record already brings its
        // lines.
        header.open();
    }

    // Members are built in this order, and each one uses those above it: the queries need the
    // transaction, the grid needs the lines.
    Transaction& work;
    Query& header = add<Query>("qMain", work, "select * from jpkshipm").live();
    Query& lines =
        add<Query>("qDtl", work, "select * from jpkshipd where shipno = :no order by shipsno").live();
    Grid& grid = add<Grid>("grid", lines);
    Button& newButton = add<Button>("add", "新增&A", "add");
    Button& save = add<Button>("save", "存檔&W", "save");
    Button& cancel = add<Button>("cancel", "取消&U", "cancel");
};

class MasterDetail : public DatabaseTest {
protected:
    MasterDetail() {
        pad.resize(600, 300);
        pad.show();
        // Typed keys go to the widget with the focus, so the window must be active first.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&pad));
        form.press("add");
        // Enter and Tab lead from field to field and on into the grid, past the read-only number.
        // Enter after a quantity begins the next line, and "1,200" is read as 1200.
        typeKeys("S1\n20240305\t急件\tBOLT\n1,200\n螺帽\n3");
        form.press("save");
    }

    QStringList stored() { return rows("select shipsno, itemno, shipqty from jpkshipd order by 1"); }

    OrderPad pad{connection()};
    FormDriver form{pad};
};

TEST_F(MasterDetail, ADocumentIsTypedWithoutTheMouse) {
    EXPECT_EQ(rows("select shipno, shipdt, smrmk from jpkshipm"), QStringList("S1|2024/03/05|急件"));
    EXPECT_EQ(stored(), QStringList({"1|BOLT|1200", "2|螺帽|3"}));

    pressKey(Qt::Key_Down); // a blank line, which moving away drops again
    pressKey(Qt::Key_Up);
    // F2 edits the cell's present text instead of replacing it, so 5 typed at the end of 3 makes
    // 35.
    pressKey(Qt::Key_F2);
    pressKey(Qt::Key_End);
    typeKeys("5");
    form.picture("platform").press("save");
    EXPECT_EQ(stored(), QStringList({"1|BOLT|1200", "2|螺帽|35"}));
}

TEST_F(MasterDetail, CancelUndoesPostedLinesAndHalfTypedText) {
    // This changes the second quantity to 9, adds a line NUT with 4, and leaves WASH unfinished in
    // a third.
    typeKeys("9\nNUT\n4\nWASH");
    form.press("cancel");
    EXPECT_EQ(form.rows("qDtl", "ITEMNO,SHIPQTY"), QStringList({"BOLT|1200", "螺帽|3"}));
    form.press("save");
    EXPECT_EQ(stored().size(), 2);
}

TEST_F(MasterDetail, ARefusedCellKeepsTheCursorUntilEsc) {
    int errors = 0;
    setErrorHandler([&](const std::exception&) { ++errors; });
    typeKeys("-1\n");
    // The click checks the cell again before the button acts, hence a second error and nothing
    // saved. Esc brings back the 3.
    pad.save.click();
    EXPECT_EQ(errors, 2);
    typeKeys("\x1b");
    form.focus("SHIPDT");
    // February 30 is the third error; Esc restores the stored date, so the save after it passes.
    typeKeys("2/30\t\x1b");
    form.press("save");
    EXPECT_EQ(errors, 3);
    EXPECT_EQ(form["SHIPDT"], QDate(2024, 3, 5));
    EXPECT_EQ(stored().last(), "2|螺帽|3");
}

TEST_F(MasterDetail, AChangedLineIsPaintedAgain) {
    struct Paintings : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::Paint;
            // False lets the event go on to the grid, which still has to paint.
            return false;
        }
    } paintings;
    pad.grid.viewport()->installEventFilter(&paintings);
    const auto paintedAfter = [&](const Handler& change) {
        // Paintings already due are done first, so that only those caused by the change are
        // counted.
        QApplication::processEvents();
        const int before = paintings.count;
        change();
        QApplication::processEvents();
        return paintings.count - before;
    };
    const auto setQuantity = [&](int quantity) {
        // The quantity is copied because the handler runs after setQuantity has returned, when a
        // reference to it would dangle.
        return [&, quantity] {
            pad.lines["SHIPQTY"] = quantity;
            pad.lines["SHIPQTY"] = quantity + 1;
        };
    };

    EXPECT_GE(paintedAfter(setQuantity(7)), 1);
    EXPECT_GE(paintedAfter(setQuantity(8)), 1);
    pad.grid.hide();
    EXPECT_EQ(paintedAfter(setQuantity(9)), 0);
    EXPECT_GE(paintedAfter([&] { pad.grid.show(); }), 1);
    // Changes made while the grid was hidden must not stop later ones from being painted.
    EXPECT_GE(paintedAfter(setQuantity(10)), 1);
    pad.lines.post();
    EXPECT_EQ(pad.lines["SHIPQTY"].num(), 11);
}

} // namespace
} // namespace zumis::test
