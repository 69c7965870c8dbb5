// Several workstations on one database: all at once on a server, and in the orders that are known to hurt.
#include "foundation/session.h"
#include "tests/support/database_server.h"
#include "tests/system/safety_test.h"

#include <QDeadlineTimer>

namespace zumis::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

constexpr int clerkCount = 8;
constexpr int sharedDocuments = 3;
const char* const conflict = "有人在此之前已經修改同一紀錄之資料";

class ManyClerks : public SafetyTest {
protected:
    QString moveTo(DatabaseServer& server) {
        stop();
        connection().disconnect();
        const QString database = server.serve(inHome("ZuMis.fdb"));
        server.configureWorkstation();
        connection().connect(database, server.account);
        checksBooks = false; // the server is gone by then
        return database;
    }

    static QString sharedDocument(int round) { return "OD2403000" + QString::number(round); }

    void saveDespiteConflicts(FormDriver& form) {
        for (int attempt = 0; attempt < 50 && isEditing(form.press("BtnSav")); ++attempt)
            EXPECT_THAT(clerk.heard(), says(conflict));
        EXPECT_FALSE(isEditing(form));
        EXPECT_EQ(clerk.heard(), "");
    }

    void postUnlessPosted(const QString& number) {
        auto ship = shipments().submit("Ed0Shipno", number);
        for (int attempt = 0; attempt < 50; ++attempt) {
            ship.press("BtnSendToLeg");
            const QString said = clerk.heard();
            if (said.isEmpty())
                return tell("posted SASHIP:" + number);
            if (said.contains("本銷貨單已轉傳票"))
                return;
            EXPECT_THAT(said, says(conflict));
        }
    }

    /// Waits for the others, so that the next step is taken by all at the same moment.
    static void keepInStep() {
        tell("waiting ");
        ASSERT_EQ(std::cin.get(), '\n');
    }

    void workADay() {
        for (int round = 1; round <= sharedDocuments; ++round) {
            const bool boltsFirst = colleagueNumber() % 2 == 0;
            auto ship = shipments().press("BtnAdd").enter({{"CUSTNO", "C1"}});
            for (const bool bolts : {boltsFirst, !boltsFirst})
                ship.addLine({{"ITEMNO", bolts ? "BOLT" : "NUT"}, {"SHIPQTY", bolts ? 4 : 10}});
            tell("saving " + ship["SHIPNO"].text());
            keepInStep();
            saveDespiteConflicts(ship);
            keepInStep();
            postUnlessPosted(sharedDocument(round));
            auto collection = collectionOf(sharedDocument(round));
            collection.addLine({{"PAYAMT", colleagueNumber()}});
            keepInStep();
            saveDespiteConflicts(collection);
        }
    }

    /// Lets the colleagues go on whenever all are waiting; returns what they have written.
    static QString conduct(const std::vector<std::unique_ptr<QProcess>>& colleagues) {
        QStringList outputs(std::ssize(colleagues));
        const QDeadlineTimer hang(400'000);
        const auto running = [](const auto& colleague) { return colleague->state() != QProcess::NotRunning; };
        for (int step = 1; std::ranges::any_of(colleagues, running) && !hang.hasExpired(); ++step) {
            for (int i = 0; i < outputs.size(); ++i)
                while (running(colleagues[i]) && told(outputs[i], "waiting").size() < step &&
                       !hang.hasExpired()) {
                    colleagues[i]->waitForReadyRead(100);
                    outputs[i] += colleagues[i]->readAll();
                }
            for (const auto& colleague : colleagues)
                if (running(colleague) && colleague->write("\n") > 0)
                    colleague->waitForBytesWritten();
        }
        for (int i = 0; i < outputs.size(); ++i)
            EXPECT_TRUE(!running(colleagues[i]) && colleagues[i]->exitCode() == 0)
                << (outputs[i] + colleagues[i]->readAll()).toStdString();
        return outputs.join(u'\n');
    }

    void payFifty() {
        insert("jpkshippayd", {{"pk_shippay", -1}, {"shipno", sharedDocument(1)}, {"payamt", 50}});
        execute("update jpkshipm set cutamt4 = 50");
    }
};

TEST_F(ManyClerks, ShipTheSameItemsAndWorkOnTheSameDocuments) {
    if (colleagueNumber() > 0)
        return workADay();

    QStringList shared, tags;
    for (int round = 1; round <= sharedDocuments; ++round) {
        shared << startShipment().press("BtnSav")["SHIPNO"].text();
        tags << "SASHIP:" + sharedDocument(round);
    }
    DatabaseServer server;
    const QString database = moveTo(server);
    std::vector<std::unique_ptr<QProcess>> colleagues;
    for (int number = 1; number <= clerkCount; ++number)
        colleagues.push_back(startColleague(number, database));
    const QString output = conduct(colleagues);

    EXPECT_THAT(rows("select shipno from jpkshipm"),
                UnorderedElementsAreArray(shared + told(output, "saving")));
    EXPECT_EQ(stockOf("BOLT"), -4 * sharedDocuments * (clerkCount + 1));
    EXPECT_EQ(stockOf("NUT"), -10 * sharedDocuments * (clerkCount + 1));
    EXPECT_THAT(told(output, "posted"), UnorderedElementsAreArray(tags));
    EXPECT_EQ(scalar("select count(*) from jaclegm"), sharedDocuments);
    EXPECT_EQ(rows("select cutamt4 from jpkshipm where cutamt4 <> 0"), QStringList(sharedDocuments, "36"));
    EXPECT_TRUE(booksAreSound());
}

TEST_F(ManyClerks, ALockThatStaysGivesItsMessageAndTheRetrySucceeds) {
    auto ship = startShipment();
    db::Transaction colleague(connection());
    colleague.execute("update jsaitemm set itname = 'x' where itemno = 'NUT'");
    ship.press("BtnSav");
    EXPECT_THAT(clerk.heard(), says(conflict));
    colleague.commit();
    ship.press("BtnSav");
    EXPECT_EQ(clerk.heard(), "");
    EXPECT_THAT(rows("select itthisqty from jsaitemm order by itemno"), ElementsAre("-4", "0", "-10"));
}

TEST_F(ManyClerks, TheTotalCountsALineThatAColleagueChangedMeanwhile) {
    auto ship = startShipment().press("BtnSav");
    execute("update jpkshipd set shipqty = 20 where itemno = 'NUT'");
    execute("update jpkshipm set ttlntaramt = 180, taxamt = 9");
    ship.goTo("qDtl", {{"ITEMNO", "BOLT"}}).editLine({{"SHIPQTY", 8}}).press("BtnSav");
    EXPECT_THAT(rows("select ttlntaramt, taxamt from jpkshipm"), ElementsAre("280|14"));
}

TEST_F(ManyClerks, APaymentDuringTheQuestionStopsTheDeletion) {
    auto ship = startShipment().press("BtnSav");
    clerk.whileAsked = [&] { payFifty(); };
    ship.press("BtnDlt");
    EXPECT_THAT(clerk.heard(), says("收款紀錄"));
    EXPECT_EQ(stockOf("BOLT"), -4);
}

TEST_F(ManyClerks, NoLineIsAddedToADocumentThatAColleagueDeleted) {
    auto ship = startShipment().press("BtnSav");
    execute("delete from jpkshipd");
    execute("delete from jpkshipm");
    ship.addLine({{"ITEMNO", "KIT"}, {"SHIPQTY", 1}})
        .press("BtnSav"); // it has no price: the header stays as it is
    EXPECT_THAT(clerk.heard(), says("已被其他使用者刪除"));
    EXPECT_EQ(stockOf("KIT"), 0);
}

TEST_F(ManyClerks, ALineThatAColleagueAddedGoesWithItsDocument) {
    auto ship = startShipment().press("BtnSav");
    insert("jpkshipd", {{"shipsno", -1},
                        {"shipno", sharedDocument(1)},
                        {"itemno", "NUT"},
                        {"io", 1},
                        {"shipqty", 7},
                        {"lotno", "ITQTY"}});
    ship.press("BtnDlt");
    EXPECT_EQ(stockOf("NUT"), 0);
}

TEST_F(ManyClerks, TwoBalancedChangesOfAVoucherMustBalanceTogether) {
    auto voucher = open("傳票作業")
                       .press("BtnAdd")
                       .addLine({{"ACCNO", "6101"}, {"DBAMT", 100}})
                       .addLine({{"ACCNO", "1101"}, {"CRAMT", 100}})
                       .press("BtnSav");
    execute("update jaclegd set dbamt = dbamt * 2, cramt = cramt * 2");
    voucher.goTo("qDtl", {{"ACCNO", "6101"}})
        .editLine({{"DBAMT", 120}})
        .addLine({{"ACCNO", "1102"}, {"CRAMT", 20}})
        .press("BtnSav");
    EXPECT_EQ(clerk.heard(), "借貸不平衡");
    EXPECT_THAT(voucher.rows("qDtl", "DBAMT,CRAMT"), ElementsAre("120|0", "0|200", "0|20"));
}

class LostServer : public ManyClerks, public testing::WithParamInterface<const char*> {};

TEST_P(LostServer, IsReportedAndTheClerkCanLeave) {
    DatabaseServer server;
    workOn(moveTo(server));
    auto ship = startShipment();
    session().gDbMain.beforeCall = [&](const QString& call) {
        if (call.startsWith(GetParam()))
            server.stop();
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        ship.press("BtnSav");
        EXPECT_THAT(std::exchange(clerk.messages, {}),
                    ElementsAre(testing::AnyOf(says("資料庫斷線"), says("存檔時資料庫發生錯誤"))));
        EXPECT_TRUE(isEditing(ship));
    }
    session().gDbMain.beforeCall = nullptr;
    ship.press("BtnCnl").press("BtnCls");
    EXPECT_FALSE(ship.isOpen());
    EXPECT_THAT(clerk.messages, Each(says("資料庫斷線")));
}

INSTANTIATE_TEST_SUITE_P(During, LostServer, testing::Values("update", "commit"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace zumis::test
