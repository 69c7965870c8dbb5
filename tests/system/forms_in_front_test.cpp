// What a form shows once it is in front again: the stored record, where the clerk left it.
#include "shell/window/main_form.h"
#include "tests/driver/trading_test.h"

#include <QApplication>
#include <QScrollBar>

namespace zumis::test {
namespace {

struct HandOver {
    const char* name;
    const char* caption;
    /// Fills a new document of the form with two lines, and saves it.
    void (*fill)(FormDriver& form);
    const char* button;
    const char* target;
    /// The line fields that the target's Save changes, and what they must show afterwards.
    const char* fields;
    QStringList shown;
};

const HandOver handOvers[] = {
    {"order",
     "訂單(報價)作業",
     [](FormDriver& order) {
         order.enter({{"CUSTNO", "C1"}})
             .addLine({{"ITEMNO", "BOLT"}, {"ORDQTY", 34}})
             .addLine({{"ITEMNO", "NUT"}, {"ORDQTY", 40}});
     },
     "btnSendToShip",
     "FPkItShip",
     "ITEMNO,SHIPEDQTY,ORDFN",
     {"BOLT|34|Y", "NUT|40|Y"}},
    {"outsourcing",
     "生產委外加工作業",
     [](FormDriver& order) {
         order.enter({{"CUSTNO", "S1"}})
             .addLine({{"ITEMNO", "BOLT"}, {"ORDQTY", 30}, {"ORDPRICE", 3}, {"ODDVDT", "2024/3/15"}})
             .addLine({{"ITEMNO", "NUT"}, {"ORDQTY", 50}, {"ORDPRICE", 1}, {"ODDVDT", "2024/3/15"}});
     },
     "btnSendToPchin",
     "FPcIssuIn",
     "ITEMNO,INEDQTY,ORDFN",
     {"BOLT|30|Y", "NUT|50|Y"}},
};

void PrintTo(const HandOver& handOver, std::ostream* out) {
    *out << handOver.name;
}

class FormsInFront : public TradingTest, public testing::WithParamInterface<HandOver> {};

// The order left open behind its shipment shows, once the clerk switches back to it, what the shipment made
// of its lines, and stays on the record and the line where it was.
TEST_P(FormsInFront, ShowWhatTheDocumentTheyHandedOverToStored) {
    const HandOver& handOver = GetParam();
    auto order = open(handOver.caption).press("BtnAdd");
    handOver.fill(order);
    order.press("BtnSav").goTo("qDtl", {{"ITEMNO", "NUT"}}).press(handOver.button);
    form(handOver.target).press("BtnSav");
    pressKey(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(window().activeForm(), &order.as<Form>());
    EXPECT_EQ(order.rows("qDtl", handOver.fields), handOver.shown);
    EXPECT_EQ(order.set("qDtl")["ITEMNO"].text(), "NUT");
    EXPECT_EQ(order.set("qMain").recordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(HandOvers, FormsInFront, testing::ValuesIn(handOvers),
                         [](const auto& info) { return std::string(info.param.name); });

using FocusShows = TradingTest;

/// Whether the focused control looks otherwise than it does without the focus.
bool focusIsSeen() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return false;
    const QImage withFocus = focused->grab().toImage();
    focused->clearFocus();
    const QImage without = focused->grab().toImage();
    focused->setFocus();
    return withFocus != without;
}

// Ctrl+PgDn turns the customer's pages and puts the focus in the radio group that opens the next one, where
// the clerk must see it as well as in a box.
TEST_F(FocusShows, OnARadioGroupThatAPageBringsForward) {
    auto customer = open("客戶主檔編輯").press("BtnAdd");
    customer.as<Form>().inputOf(customer.set("qMain"), "CUSTTEL1").focus();
    typeKeys("04-1234");
    pressKey(Qt::Key_PageDown, Qt::ControlModifier);
    auto& bases = customer.get<RadioGroup>("DBRGCuPriceType");
    ASSERT_EQ(QApplication::focusWidget(), bases.chosenButton());
    EXPECT_TRUE(focusIsSeen());
    cancel(customer);
}

// When the record under a radio group changes, the focus goes with its choice: here Cancel brings back the
// stored adjustment while the focus is on the kind that the clerk had chosen for a new one.
TEST_F(FocusShows, OnTheRadioThatTheRecordChose) {
    open("庫存盤點作業")
        .press("BtnAdd")
        .enter({{"QCDT", "2024/3/10"}, {"CBQty", true}})
        .press("BtnAppendItRec")
        .goTo("qDtl", {{"ITEMNO", "BOLT"}})
        .editLine({{"CUCOST", 5}})
        .press("BtnSav")
        .press("BtnSendToIoRec");
    auto adjustment = form("FINItemioEdit").press("BtnSav");
    auto& kinds = adjustment.get<RadioGroup>("DBRadioGroup1");
    ASSERT_EQ(kinds.itemText(), "調整加");
    adjustment.press("BtnAdd");
    ASSERT_EQ(QApplication::focusWidget(), kinds.chosenButton());
    pressKey(Qt::Key_Right);
    ASSERT_NE(kinds.itemText(), "調整加");
    boxes.yes("取消");
    pressKey(Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(kinds.itemText(), "調整加");
    EXPECT_EQ(QApplication::focusWidget(), kinds.chosenButton());
}

// On a 1366x768 screen at 125 % the shipment form is wider than the desk, which scrolls to what the clerk
// tabs to.
TEST_F(FocusShows, OnAFormWiderThanTheScreen) {
    window().resize(1093, 614);
    auto ship = open("銷貨出貨單作業").focus("BtnHlp");
    pressKey(Qt::Key_Tab);
    QWidget& close = ship.get<Button>("BtnCls");
    ASSERT_EQ(QApplication::focusWidget(), &close);
    QWidget& desk = *window().desk.viewport();
    EXPECT_TRUE(desk.rect().contains(QRect(close.mapTo(&desk, QPoint()), close.size())));
    ship.picture("shipment-1366x768-125-closing");
    // Back at the first box, the desk shows the form from its edge again, the box's label with it.
    ship.focus("CUSTNO");
    const QScrollBar& across = *window().desk.horizontalScrollBar();
    EXPECT_EQ(across.value(), across.minimum());
}

} // namespace
} // namespace zumis::test
