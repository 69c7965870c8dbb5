// Keys that a clerk presses between the boxes: an Alt key presses a button or does nothing, the focus stays
// in its form whatever happens to the control that held it, and F6 goes from area to area.
#include "tests/driver/trading_test.h"

#include "platform/widgets/entry_order.h"

#include <QApplication>

namespace zumis::test {
namespace {

QWidget* focused() {
    return QApplication::focusWidget();
}

class Keys : public TradingTest {
protected:
    /// Alt with each letter, in the box that has the focus, must leave the record as it was.
    void expectAltKeysDoNothing(FormDriver& form, const QString& what, const std::vector<Qt::Key>& letters) {
        DataSet& header = form.set("qMain");
        const QStringList before = form.rows("qMain", "CUSTNO,CUSTNAME,CUSTNAMES,CUSTTEL1,CUSTADD,CUSTPAY");
        for (Qt::Key letter : letters) {
            pressKey(letter, Qt::AltModifier);
            EXPECT_FALSE(header.editing())
                << what.toStdString() << ": Alt+" << char(letter) << " started an edit";
        }
        EXPECT_EQ(form.rows("qMain", "CUSTNO,CUSTNAME,CUSTNAMES,CUSTTEL1,CUSTADD,CUSTPAY"), before)
            << what.toStdString();
    }
};

// Alt and a letter whose button is disabled (存檔 while nothing is edited), hidden (刪除 for a clerk without
// the right) or absent types nothing into any box of the record, nor into a grid's cell.
TEST_F(Keys, AnAltKeyWithoutItsButtonTypesNothing) {
    auto customers = open("客戶主檔編輯");
    customers.as<Form>().activateWindow();
    ASSERT_FALSE(customers.get<Button>("BtnSav").isEnabled());
    int reached = 0;
    for (Input* input : customers.as<Form>().all<Input>()) {
        QWidget& box = input->widget();
        if (input->dataSet() != &customers.set("qMain") || !input->editable() ||
            !box.isVisibleTo(&customers.as<Form>()) || !customers.get<Page>("Ts1").isAncestorOf(&box) ||
            !(box.focusPolicy() & Qt::TabFocus))
            continue;
        customers.focus(input->name().isEmpty() ? input->fieldName() : input->name());
        focusForEntry(*focused()); // what the box holds is selected, as after Tab
        expectAltKeysDoNothing(customers, input->fieldName(), {Qt::Key_W, Qt::Key_J, Qt::Key_5});
        ++reached;
    }
    EXPECT_GT(reached, 10);

    // A grid's cell, being typed and not.
    customers.focusCell("TELRMK", "qDtl");
    expectAltKeysDoNothing(customers, "a cell", {Qt::Key_W, Qt::Key_J});
    typeKeys("來電");
    pressKey(Qt::Key_J, Qt::AltModifier);
    pressKey(Qt::Key_Return);
    EXPECT_THAT(customers.rows("qDtl", "TELRMK"), testing::Contains("來電"));
    cancel(customers);

    // A clerk who may only look: Alt+W and Alt+A neither type nor ask for a right.
    loginWithRights({{"客戶主檔編輯", "NNN&&"}});
    auto looking = open("客戶主檔編輯");
    looking.as<Form>().activateWindow();
    looking.focus("CUSTNAME");
    focusForEntry(*focused());
    expectAltKeysDoNothing(looking, "a clerk who may only look", {Qt::Key_W, Qt::Key_A, Qt::Key_D});
}

// When the control that has the focus is disabled or hidden, the focus goes on to the next control of the
// same form, never into a form open behind it, and Tab goes round that form alone.
TEST_F(Keys, TheFocusStaysInItsForm) {
    auto order = open("訂單(報價)作業");
    auto invoices = open("發票編輯作業");
    auto& form = invoices.as<Form>();
    form.activateWindow();
    invoices.enter({{"dt31", "2024/3/1"}, {"EdInvo_CHR", "AB"}, {"EdInvo_NUM", "00000050"}, {"SpNumInvo", 2}})
        .focus("BtnExpNewInvoRec");
    boxes.expect("新增號碼如右方所示");
    pressKey(Qt::Key_Return); // the button disables itself
    ASSERT_TRUE(form.isAncestorOf(focused())) << describe(focused()).toStdString();
    EXPECT_EQ(focused(), &invoices.get<Button>("BtnSaveNewInvoRec"));
    QStringList path;
    for (int step = 0; step < 40; ++step) {
        pressKey(Qt::Key_Tab);
        path << describe(focused());
        ASSERT_TRUE(form.isAncestorOf(focused()))
            << "Tab left the form after " << path.join(", ").toStdString();
    }

    // A button that hides itself.
    auto& search = invoices.get<Button>("btnQy");
    invoices.focus("btnQy");
    search.hide();
    QApplication::processEvents();
    EXPECT_TRUE(form.isAncestorOf(focused())) << describe(focused()).toStdString();
    search.show();
    invoices.close();
    order.close();
}

// Enter stops in the same boxes going forward from the first box into the lines as going back from the lines
// to the first box, whether the header has been posted by its first line meanwhile or not: the return box and
// the number that Save gives are passed both ways.
TEST_F(Keys, EnterAndShiftEnterStopInTheSameBoxes) {
    for (const char* caption : {"銷貨出貨單作業", "採購進貨單作業"}) {
        SCOPED_TRACE(caption);
        auto goods = open(caption).press("BtnAdd");
        auto& form = goods.as<Form>();
        auto& grid = goods.get<Grid>("DBGrid1");
        const auto walk = [&](QWidget* start, QWidget* end, Qt::KeyboardModifiers modifiers) {
            QStringList stops;
            for (int step = 0; step < 20 && focused() != end; ++step) {
                stops << describe(focused());
                pressKey(Qt::Key_Return, modifiers);
                EXPECT_TRUE(form.isAncestorOf(focused()));
            }
            EXPECT_EQ(focused(), end) << stops.join(", ").toStdString();
            (void)start;
            return stops;
        };
        QWidget* first = focused();
        goods.enter({{"CUSTNO", goods.as<Form>().name() == "FPkItShip" ? "C1" : "S1"}});
        focusForEntry(*first);
        const QStringList forward = walk(first, &grid, {});
        goods.addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 2}});
        goods.focusCell("ITEMNO");
        QStringList back = walk(&grid, first, Qt::ShiftModifier);
        back.removeFirst(); // the grid
        back << describe(first);
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(forward, back);
        EXPECT_FALSE(forward.contains("IO")) << forward.join(", ").toStdString();
        EXPECT_FALSE(forward.contains("SHIPNO")) << forward.join(", ").toStdString();
        cancel(goods);
        goods.close();
    }
}

// F6 goes on to the next area of the form, Shift+F6 back to the one before, from wherever the focus is: the
// header's boxes, its hand-over buttons, each grid, the pages below, the button bar and the search page.
TEST_F(Keys, F6ReachesEveryAreaFromAnywhere) {
    struct Case {
        const char* caption;
        const char* partner;
        std::vector<const char*> areas;
    };
    const Case cases[] = {
        {"生產委外加工作業", "S1", {"CUSTNO", "DBGDtl", "DBGMaterial", "btnSendToPchin", "QQ1", "BtnAdd"}},
        {"訂單(報價)作業", "C1", {"CUSTNO", "DBGDtl", "SM_T1", "QQ1", "BtnAdd"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.caption);
        auto order = open(test.caption).press("BtnAdd").enter({{"CUSTNO", test.partner}});
        order.addLine({{"ITEMNO", "BOLT"}, {"ORDQTY", 2}}).press("BtnSav");
        auto& form = order.as<Form>();
        form.activateWindow();
        const auto areaOf = [&](QWidget* widget) -> QString {
            for (const char* area : test.areas)
                if (describe(widget) == area)
                    return area;
            return {};
        };
        for (const char* start : test.areas) {
            for (const Qt::KeyboardModifiers modifiers :
                 {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
                SCOPED_TRACE(std::string(start) + (modifiers ? " Shift+F6" : " F6"));
                order.as<Form>().get<Pages>("PgCtl").page(0).activate();
                QString(start) == "QQ1" ? order.showPage("TabNewQy").focus("QQ1") : order.focus(start);
                ASSERT_EQ(describe(focused()), start);
                std::set<QString> reached;
                QStringList path;
                for (int step = 0; step < 30 && reached.size() < test.areas.size() - 1; ++step) {
                    pressKey(Qt::Key_F6, modifiers);
                    ASSERT_TRUE(form.isAncestorOf(focused())) << path.join(", ").toStdString();
                    path << describe(focused());
                    if (const QString area = areaOf(focused()); !area.isEmpty() && area != start)
                        reached.insert(area);
                }
                EXPECT_EQ(reached.size(), test.areas.size() - 1) << path.join(", ").toStdString();
            }
        }
        order.close();
    }
}

// After 複製新增, as after 新增, the focus is in the new record's first box.
TEST_F(Keys, CopyAddLeavesTheFocusInTheFirstBox) {
    for (const auto& [caption, question] :
         {std::pair{"訂單(報價)作業", "請先輸入新記錄之訂單單號"}, std::pair{"銷貨出貨單作業", "出貨單號"}}) {
        SCOPED_TRACE(caption);
        auto document = open(caption).press("BtnAdd");
        QWidget* first = focused();
        document.enter({{"CUSTNO", "C1"}}).addLine({{"ITEMNO", "BOLT"}}).press("BtnSav");
        document.focus("BtnCopyAdd");
        boxes.type(question, Boxes::proposal);
        pressKey(Qt::Key_Return);
        ASSERT_TRUE(document.offers("BtnSav")) << "a new record";
        EXPECT_EQ(focused(), first) << describe(focused()).toStdString();
        cancel(document);
        document.close();
    }
}

} // namespace
} // namespace zumis::test
