// What a form shows once it is in front again: the stored record, where the clerk left it.
#include "shell/window/main_form.h"
#include "tests/driver/trading_test.h"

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

} // namespace
} // namespace zumis::test
