/*
 * Drives the pick list dialog with keys and buttons and checks what it writes into the target row.
 * The fixture holds a small item table to choose from, a table that receives the choice, and the
 * PickList settings, which a test changes before it calls pick(). pick() builds a dialog, hands it
 * to the test's steps while it runs, and returns the target rows as text. The tests cover a single
 * pick, several picks into new rows, picks appended to a text, and a target field that refuses the
 * value.
 */
#include "foundation/forms/pick_list_dialog.h"
#include "platform/dataset/mem_table.h"
#include "tests/support/database_test.h"
#include "tests/support/form_driver.h"

namespace zumis::test {
namespace {

class PickListDialog : public DatabaseTest {
protected:
    PickListDialog() {
        // The second name has two parts: the title 類別 and, after the hyphen, the name ITTYPE that
        // the pre-filter uses. The title wins over the caption "unused" set below.
        items.define({{"ITEMNO"}, {"類別-ITTYPE"}, {"ITNAME"}});
        items.setRows({{"B1", "螺絲", "六角螺栓"}, {"B2", "螺絲", "O'圓頭"}, {"N1", "螺帽", "六角螺帽"}});
        lines.define({{"ITEMNO"}, {"KIND"}}).open();
        list.captions = {"品號", "unused", "品名"};
        list.targetField = &lines["ITEMNO"];
        list.secondTarget = &lines["KIND"];
    }

    /// Returns the target's rows afterwards.
    QStringList pick(const std::function<void(FormDriver)>& use,
                     const TFMisParam::PreFilter& preFilter = {}) {
        TFMisParam dialog(items, list, preFilter);
        // The steps are registered before run(), because the dialog takes over until it is closed.
        // They must close it themselves, which is checked at their end.
        boxes.operate([&](QDialog&) {
            use(FormDriver(dialog));
            EXPECT_FALSE(dialog.isVisible());
        });
        dialogs().run(dialog);
        QStringList picked;
        lines.forEach([&] { picked << lines[0].text() + '|' + lines[1].text(); });
        return picked;
    }

    MemTable items, lines;
    PickList list;
};

TEST_F(PickListDialog, IsSearchedAndPickedFromWithKeysAlone) {
    const auto picked = pick([&](FormDriver dialog) {
        // The search boxes are counted from 0, so three columns end with LGoto2. The buttons for
        // several picks and the pre-filter stay away until the settings ask for them.
        EXPECT_TRUE(dialog.offers("LGoto2"));
        EXPECT_FALSE(dialog.offers("LGoto3") || dialog.offers("btnMutiGet") || dialog.offers("CBPickup"));
        auto& grid = dialog.get<Grid>("DBGSel");
        EXPECT_EQ(grid.titleOf(grid.columns()[0]) + grid.titleOf(grid.columns()[1]), "品號類別");
        // Typed without clicking anywhere first, which shows that the keys reach the search at
        // once. B leaves B1 and B2, and the Down key then moves to B2.
        typeKeys("B");
        EXPECT_EQ(items.recordCount(), 2);
        dialog.picture("pick-list");
        pressKey(Qt::Key_Down);
        typeKeys("\n\n");
    });
    EXPECT_EQ(picked, QStringList{"B2|螺絲"});
    // The picked value is left in a row that is still being edited; the dialog does not post it.
    EXPECT_TRUE(lines.editing());
}

TEST_F(PickListDialog, CollectedValuesKeepTheirOwnNamesWhateverTheFilterHides) {
    list.multiSelect = list.newRow = true;
    list.preFilterLabel = "類別";
    lines.appendRow({{"ITEMNO", "OLD"}});
    const auto use = [&](FormDriver dialog) {
        // Rows are collected under changing filters: first N1, then B1 and B2. The last filter
        // shows one row, yet F5 hands over all three, each with its own KIND. The quote in O' must
        // not break the filter expression.
        dialog.enter({{"CBPickup", "螺帽"}, {"LGoto2", "六角"}}).key("LGoto2", Qt::Key_F2);
        dialog.enter({{"LGoto2", ""}, {"CBPickup", "螺絲"}}).press("BtnAllSelect").key("DBGSel", Qt::Key_F3);
        dialog.enter({{"LGoto2", "O'"}}).picture("pick-list-several");
        EXPECT_EQ(items.recordCount(), 1);
        dialog.key("LGoto2", Qt::Key_F5);
    };
    // The existing row stays first, and the picks follow in the order they were collected. The
    // pre-filter finds its field whatever the case of its name.
    EXPECT_EQ(pick(use, {{"螺絲", "螺帽"}, "ittype"}),
              (QStringList{"OLD|", "N1|螺帽", "B1|螺絲", "B2|螺絲"}));
}

TEST_F(PickListDialog, AppendsToATextOrPicksNothing) {
    list.appendText = true;
    list.secondTarget = nullptr;
    lines.appendRow({{"ITEMNO", "急件"}});
    // F5 with nothing collected must leave the text just as it was, like Escape.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F5})
        EXPECT_EQ(pick([&](FormDriver) { pressKey(key); }), QStringList{"急件|"});
    // F3 collects the rows shown, and F5 adds them after the existing text, separated by spaces.
    EXPECT_EQ(pick([](FormDriver dialog) { dialog.key("LGoto0", Qt::Key_F3).key("LGoto0", Qt::Key_F5); }),
              QStringList{"急件 B1 B2 N1|"});
}

TEST_F(PickListDialog, ClosesWhenTheFieldRefusesTheValue) {
    // The abort raises no message. Both target fields stay empty, and pick() still checks that the
    // dialog has closed.
    lines["ITEMNO"].onValidate = [] { silentAbort(); };
    EXPECT_EQ(pick([](FormDriver dialog) { dialog.doubleClick("DBGSel"); }), QStringList{"|"});
}

} // namespace
} // namespace zumis::test
