// The daily trade: from the order to the voucher, in long documents, and with years of history.
#include "bench/benchmark.h"
#include "bench/road_floor.h"
#include "platform/dataset/query.h"

namespace zumis::bench {
namespace {

class Trade : public Benchmark {
protected:
    FormDriver startShipment() {
        return open("銷貨出貨單作業").press("BtnAdd").enter({{"CUSTNO", regularCustomer}});
    }

    /// Through the grid, which is painted again after each step.
    static void typeLine(FormDriver& shipment, int n) {
        shipment.addLine({{"ITEMNO", itemNo(n)}, {"SHIPQTY", 3}});
    }

    // The lines run all their handlers, but the window is painted only after each command: painting while the
    // clerk types is what line_growth measures.
    void roadByForms(const QStringList& items) {
        auto order = form("FSaItOrdEdit").press("BtnAdd").enter({{"CUSTNO", regularCustomer}});
        for (const QString& item : items)
            order.set("qDtl").appendRow({{"ITEMNO", item}, {"ORDQTY", 3}});
        order.press("BtnSav").press("btnSendToShip");
        boxes.yes("傳票轉出OK");
        auto shipment = form("FPkItShip").press("BtnSav").press("BtnSendToLeg");
        EXPECT_EQ(shipment.set("qDtl").recordCount(), items.size());
        EXPECT_FALSE(shipment["LEGDT"].isNull());
    }

    /// What the two forms display, their lists of recent documents and one document's lines, is read once.
    static void roadByFloor(const QStringList& items, const FormDriver& orders, const FormDriver& shipments) {
        RoadFloor floor(programConnection(), regularCustomer);
        const auto readDisplayed = [&](const FormDriver& form, const Value& document) {
            const Query& list = form.get<Query>("qMain");
            Values conditions;
            for (const QString& name : list.paramNames())
                conditions.push_back(list.param(name));
            floor.sql().select(list.sql(), conditions);
            return floor.sql().select(form.get<Query>("qDtl").sql(), {document});
        };
        const Value shipment = floor.storeShipment(readDisplayed(orders, floor.storeOrder(items)));
        floor.postVoucher(shipment);
        EXPECT_EQ(std::ssize(readDisplayed(shipments, shipment)), items.size());
    }

    void compareRoad(int lineCount, int rounds) {
        logInTo(Company::FiveYears);
        QStringList items;
        for (int n = 0; n < lineCount; ++n)
            items << itemNo(n);
        const FormDriver shipments = open("銷貨出貨單作業"), orders = open("訂單(報價)作業");
        compare(
            "road_" + QString::number(lineCount), 2, rounds,
            [&] { return millisecondsOf([&] { roadByForms(items); }); },
            [&] { return millisecondsOf([&] { roadByFloor(items, orders, shipments); }); });
    }

    double shipTwentyLines() {
        const double ms = millisecondsOf([&] {
            auto shipment = startShipment();
            for (int n = 0; n < 20; ++n)
                typeLine(shipment, n);
            EXPECT_EQ(shipment.press("BtnSav").set("qDtl").recordCount(), 20);
        });
        form("FPkItShip").close();
        return ms;
    }
};

// Before the roads, which add to one of the companies only.
TEST_F(Trade, history_growth) {
    const auto roundOn = [&](Company company) {
        logInTo(company);
        shipTwentyLines();
        return shipTwentyLines();
    };
    compare(
        "history_growth", 1.5, 5, [&] { return roundOn(Company::FiveYears); },
        [&] { return roundOn(Company::OneMonth); });
}

TEST_F(Trade, road_20) {
    compareRoad(20, 15);
}

TEST_F(Trade, road_500) {
    compareRoad(500, 5);
}

// Of each document, the five lines up to the 20th and up to the 500th count.
TEST_F(Trade, line_growth) {
    logInTo(Company::FiveYears);
    std::vector<double> early, late;
    for (int document = 0; document < 5; ++document) {
        auto shipment = startShipment();
        for (int line = 1; line <= 500; ++line) {
            if (line > 20 && line < 490)
                shipment.set("qDtl").appendRow({{"ITEMNO", itemNo(line)}, {"SHIPQTY", 3}});
            else if (const double ms = millisecondsOf([&] { typeLine(shipment, line); }); line > 495)
                late.push_back(ms);
            else if (line > 15 && line <= 20)
                early.push_back(ms);
        }
        boxes.yes("確定要取消");
        shipment.press("BtnCnl");
    }
    enterRow("line_growth", 1.5, median(late), median(early));
}

} // namespace
} // namespace zumis::bench
