/*
 * Exercises the lookups that forms share: parameters, rates, partners, employees, pick lists, grid
 * layouts, help texts and labels. Tests write rows straight into the tables, call the shared
 * module and inspect its data sets, the target controls or the tables again. The session supplies
 * the current user and switches, so many tests set it before the call. Dialogs and messages are
 * announced to boxes before the call that raises them.
 */
#include "platform/io/picture.h"
#include "tests/foundation/shared_data_test.h"
#include "tests/support/form_driver.h"
#include "tests/support/outside_tools.h"

namespace zumis::test {
namespace {

class SharedLookups : public SharedDataTest {
protected:
    void addParameter(const QString& group, const QString& code, const QString& value) {
        insert("jmisparad", {{"paramname", group}, {"params0", code}, {"params1", value}});
    }

    // The columns get no width, so a width of 0 later shows that no stored layout was applied.
    Grid& gridOn(Form& form, const QString& name) {
        return form.add<Grid>(name).design({{"A", "甲"}, {"B", "乙"}, {"COST", "成本"}});
    }
};

TEST_F(SharedLookups, ARateGivesItsCurrencyItsDecimals) {
    const struct {
        QString code, written;
        Currency rate;
        int decimals;
    } cases[] = {
        {"USD", "30.125", 30.125_c, 3}, {"EUR", "33", 33, 1}, {"JPY", "0.21", 0.21_c, 1}, {"X", "n/a", 1, 0}};
    session().giNtdDigits = 1;
    // The decimals are not a count of the digits written: 0.21 has two but yields 1. A rate that
    // is not a number counts as 1 and yields 0 decimals, although giNtdDigits is 1.
    for (const auto& [code, written, rate, decimals] : cases) {
        addParameter("CURR_幣別主檔", code, written);
        EXPECT_EQ(FDmPuB().GetCurrRate(code), rate);
        EXPECT_EQ(FDmPuB().GetCurrDecimals(code), decimals) << code.toStdString();
    }
    // In a LIKE pattern the underscore would match the S of USD. The answer 1, the value for an
    // unknown code, shows that codes are compared for equality.
    EXPECT_EQ(FDmPuB().GetCurrRate("U_D"), 1);
    // The row is changed behind the module's back, so a rate remembered from the first call would
    // fail here.
    execute("update jmisparad set params1 = '31' where params0 = 'USD'");
    EXPECT_EQ(FDmPuB().GetCurrRate("USD"), 31);
}

TEST_F(SharedLookups, WeightBecomesAQuantityInItsUnit) {
    const struct {
        QString unit;
        Currency kg, grams, quantity;
    } cases[] = {{"PCS", 12.5_c, 2.5_c, 5000}, {"HPC", 12.5_c, 2.5_c, 50},
                 {"mpcs", 1, 3, 0.333_c},      {"組", 1, 3, 167},
                 {"PCS", 12.5_c, 0, 0},        {"PCS", 0.0001_c, 0.0001_c, 1000},
                 {"", 1, 2000.1_c, 0}};
    // Kilograms times 1000, divided by grams apiece, give pieces: 12.5 * 1000 / 2.5 = 5000, or 50
    // in hundreds. For 1 kg at 3 g, 333.33 pieces become 0.333 thousands or, halved, 167. A zero
    // piece weight gives 0 instead of a division error. The last case is 0.49998 pieces: rounding
    // to four decimals on the way would make it 0.5 and then 1, so it must be rounded just once.
    for (const auto& [unit, kg, grams, quantity] : cases)
        EXPECT_EQ(ParameterGroups::QtyFromKg(unit, kg, grams), quantity) << unit.toStdString();
}

TEST_F(SharedLookups, GroupsAreFoundByTheStartOfTheirNames) {
    addParameter("PACK_包裝", "箱", "1");
    addParameter("PACK_包裝", "BAG", "2");
    addParameter("EVEN_事件記錄", "x", "3");
    // PACK is enough to find PACK_包裝, whereas EVEN does not reach the row under EVEN_事件記錄 and the
    // fallback is returned.
    EXPECT_EQ(FDmPuB().GetParamValue("PACK", "BAG", "none", "PARAMS1"), "2");
    EXPECT_EQ(FDmPuB().GetParamValue("EVEN", "x", "none", "PARAMS1"), "none");
    Combo combo({"old"});
    // The old entry is replaced, a blank one comes first, and the two values are joined by two
    // underscores. BAG precedes 箱 although it was inserted later.
    FDmPuB().FillParamCombo(&combo, "PARAMS0", "PACK", true, true, "PARAMS1");
    EXPECT_EQ(combo.items(), (QStringList{"", "BAG__2", "箱__1"}));

    session().giDbParamVer = 20240321;
    // A group is rewritten only for a version above the one the database has: 20240322 exceeds
    // 20240321 and applies, while the equal version in the next call changes nothing.
    FDmPuB().SetParamGroup(20240322, "PACK_包裝", {"new"});
    FDmPuB().SetParamGroup(20240321, "PACK_包裝", {"old"});
    EXPECT_EQ(scalar("select params0 from jmisparam where paramname = 'PACK_包裝'"), "new");
}

TEST_F(SharedLookups, TheDeletionLogTakesAnyText) {
    session().gsuser = "ANN";
    // The text contains a quote, a bracket and a comment mark, and is over 300 characters long. It
    // must arrive as plain data, which the first eight stored characters show.
    FDmPuB().AddDeleteLog("FShip", "O'); --" + QString(300, u'許'));
    session().gbLogDeleteRec = false;
    FDmPuB().AddDeleteLog("FShip", "unlogged");
    EXPECT_EQ(rows("select params1, params2, left(params3, 8) from jmisparad where paramname = 'Delete Rec'"),
              QStringList{"ANN|FShip|O'); --許"});
}

TEST_F(SharedLookups, APartnerIsSearchedByPatternButValidatedByEquality) {
    // As a pattern, A_1 matches both numbers, since the underscore stands for any one character.
    // FindCust therefore lists two partners, while LookupCust must settle on the one whose number
    // is exactly A_1.
    for (const char* number : {"A_1", "AB1"})
        insert("jsacustm", {{"custno", number}, {"custnames", QString("店") + number}});
    EXPECT_TRUE(FDmPuB().FindCust("A_1"));
    EXPECT_EQ(FDmPuB().qCudata.recordCount(), 2);

    MemTable document;
    document.define({{"CUSTNAMES"}}).open();
    FDmPuB().LookupCust("A_1", &document["CUSTNAMES"]);
    EXPECT_EQ(FDmPuB().qCudata["CuNoAndNm"].text(), "店A_1&&A_1");
    // With false as the last argument a failed lookup merely returns false. Without it, the user
    // gets a message, gbHandOver is reset and the call aborts. Neither failure may touch the name
    // already filled in.
    EXPECT_FALSE(FDmPuB().LookupCust("A%", &document["CUSTNAMES"], false));
    session().gbHandOver = true;
    boxes.expect("客戶編號錯誤");
    EXPECT_THROW(FDmPuB().LookupCust("A%", &document["CUSTNAMES"]), Abort);
    EXPECT_FALSE(session().gbHandOver);
    EXPECT_EQ(document["CUSTNAMES"].text(), "店A_1");
}

TEST_F(SharedLookups, EmployeesArePickedAndFoundUntilTheyLeave) {
    insert("jhrempm", {{"empno", "E1"}, {"teamno", "A"}, {"emplvdate", QDate(2020, 1, 1)}});
    insert("jhrempm", {{"empno", "E2"}, {"teamno", "B"}});
    // The extra condition would match everyone if it were joined loosely to the rest. It must stay
    // grouped, so that E1, who left in 2020, remains excluded and just E2 is found.
    FDmPuB().FindEmp({}, {}, {}, "or 1 = 1");
    EXPECT_EQ(FDmPuB().QHrEmp.recordCount(), 1);

    Edit box;
    // preFilter supplies the choices of CBPickup, with a blank one added in front. After B is
    // chosen, the double click puts the first column of the remaining row, E2, into the target
    // box.
    PickList list{.sql = "select empno, teamno from jhrempm",
                  .target = &box,
                  .preFilter = "SELECT teamno from jhrempm"};
    boxes.operate([](QDialog& shown) {
        FormDriver dialog(dynamic_cast<Dialog&>(shown));
        EXPECT_EQ(dialog.get<Combo>("CBPickup").items(), (QStringList{"", "A", "B"}));
        dialog.enter({{"CBPickup", "B"}}).doubleClick("DBGSel");
    });
    FDmPuB().ShowPickList(list);
    EXPECT_EQ(box.text(), "E2");

    box.bind(FDmPuB().QHrEmp, "EMPNO"); // cannot be changed: no list opens
    FDmPuB().ShowPickList(list);
}

// The item list that F1 opens gives a caption to the item number only.
TEST_F(SharedLookups, APickListTitlesItsColumnsWithTheirWording) {
    Edit box;
    // One caption is given for four columns and goes to the first. The next two take the wording
    // known for their fields, and joined, which has none, shows its name in upper case.
    PickList list{.sql = "select itemno, itemno2, itname, itemno || '' as joined from jsaitemm",
                  .captions = {"品號"},
                  .target = &box};
    boxes.operate([](QDialog& shown) {
        auto& grid = FormDriver(dynamic_cast<Dialog&>(shown)).get<Grid>("DBGSel");
        QStringList titles;
        for (const GridColumn& column : grid.columns())
            titles << grid.titleOf(column);
        EXPECT_EQ(titles, (QStringList{"品號", "產品類別", "品名", "JOINED"}));
        shown.reject();
    });
    FDmPuB().ShowPickList(list);
}

TEST_F(SharedLookups, ALayoutBelongsToOneUserAndOneGrid) {
    Form form("FList", {});
    Grid& saved = gridOn(form, "Grid");
    session().gsuser = "ANN";
    // Saving twice as ANN must leave one row, the later layout. The count of 2 further down
    // depends on it: one row for ANN and one for BOB.
    FDmPuB().SaveGridLayout(saved);
    saved.moveColumn(2, 0);
    saved.column("B").width = 33;
    FDmPuB().SaveGridLayout(saved);

    // Builds a fresh form for each call, so that a changed layout can come from the table alone.
    // The result joins the first column's name and the width of B: COST33 is the saved layout, A0
    // the designed one. COST is forbidden before loading, and a layout that puts it first must
    // still not reveal it.
    const auto loaded = [&](const QString& formName) {
        Form again(formName, {});
        Grid& grid = gridOn(again, "Grid");
        grid.forbidColumn("COST");
        FDmPuB().LoadGridLayout(grid);
        EXPECT_FALSE(grid.shows(grid.column("COST")));
        return grid.columns()[0].field + QString::number(grid.column("B").width);
    };
    EXPECT_EQ(loaded("FList"), "COST33");
    EXPECT_EQ(loaded("FOther"), "A0");
    session().gsuser = "BOB";
    EXPECT_EQ(loaded("FList"), "A0");
    FDmPuB().SaveGridLayout(saved);
    // Gri is the start of the name Grid, so a deletion by prefix would take too much. Both rows
    // must survive it; the next deletion, made as BOB, removes his row and leaves ANN's.
    FDmPuB().DeleteGridLayout(gridOn(form, "Gri"));
    EXPECT_EQ(scalar("select count(*) from jmisgrid"), 2);
    FDmPuB().DeleteGridLayout(saved);
    EXPECT_EQ(rows("select empno, formgrid from jmisgrid"), QStringList{"ANN|FListGrid"});

    execute("update jmisgrid set griddata = 'rubbish'");
    session().gsuser = "ANN";
    EXPECT_EQ(loaded("FList"), "A0");
}

TEST_F(SharedLookups, AHelpTextIsFiledUnderTheFormsNameInUpperCase) {
    Form form("FsaCust", {});
    Memo& memo = form.add<Memo>("Help", "designed");
    FDmPuB().LoadHelpText(memo);
    EXPECT_EQ(memo.text(), "designed");
    insert("jmishelp", {{"formname", "FSACUST"}, {"helptxt", "說明"}});
    // The list names somebody other than the current user, so the text is shown but cannot be
    // edited.
    session().gsMisHelpEditUser = "[SOMEBODY]";
    FDmPuB().LoadHelpText(memo);
    EXPECT_EQ(memo.text(), "說明");
    EXPECT_TRUE(memo.isReadOnly());
}

TEST_F(SharedLookups, ALabelCarriesItsValuesAndTheirCodes) {
    MemTable& labels = FDmPuB().MtBAR;
    // The sum 6 is 1 + 2 + 3, as for three copies numbered from one.
    FDmPuB().FillLabelCopies(3);
    EXPECT_EQ(labels.sum("int1"), 6);
    // The numbers are positions in the list of values, from zero: BOLT as the bar code, 螺栓 as the
    // QR code, LOT7 as the turned one. In more, position 1 holds Chinese text and position 3 lies
    // past the end; both images stay empty. The single record afterwards shows that the copies
    // filled in before were replaced.
    FDmPuB().AddBarLabel({"BOLT", "螺栓", "LOT7"},
                         {.bar = 0, .more = {1, 3, -1, -1, -1}, .bar90 = 2, .qr = 1}, true);
    EXPECT_EQ(labels.recordCount(), 1);
    const auto scanned = [&](const char* field) {
        return scannedFrom(Picture::fromData(labels[field].bytes()).toImage()).join(',');
    };
    EXPECT_EQ(scanned("barimg") + scanned("barimgQRCODE") + scanned("Bar90Img"), "BOLT螺栓LOT7");
    EXPECT_TRUE(labels["barimg1"].isNull() && labels["barimg2"].isNull() && labels["int1"].isNull());
}

} // namespace
} // namespace zumis::test
