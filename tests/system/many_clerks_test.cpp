// Several workstations on one database: all at once on a server, and in the orders that are known to hurt.
#include "foundation/session.h"
#include "tests/support/database_server.h"
#include "tests/system/safety_test.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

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

// Two clerks, each in a program of its own on one server, with lists that are both as old as the first step.
// The first is held still in the middle of its work while the colleague tries the same, then finishes; the
// colleague tries again, is told, and does the rest.
class TwoClerks : public ManyClerks {
protected:
    /// Moves this program to a server of its own and starts the colleague on it. The colleague's program
    /// comes there by itself.
    void startWorkingTogether() {
        if (colleagueNumber() > 0)
            return;
        server_.emplace();
        const QString database = moveTo(*server_);
        workOn(database);
        colleague_ = startColleague(1, database);
    }

    /// Both programs go on from here at the same moment.
    void meet() {
        if (colleagueNumber() > 0)
            return keepInStep();
        ++meetings_;
        const QDeadlineTimer hang(60'000);
        while (told(heard_, "waiting").size() < meetings_ && colleague_->state() != QProcess::NotRunning &&
               !hang.hasExpired()) {
            colleague_->waitForReadyRead(100);
            heard_ += colleague_->readAll();
        }
        ASSERT_EQ(told(heard_, "waiting").size(), meetings_) << heard_.toStdString();
        colleague_->write("\n");
        colleague_->waitForBytesWritten();
    }

    enum Moment { BeforeWriting, BeforeCommitting };

    /// Presses a button, and holds this program still just before the button's first write or just before it
    /// commits what it wrote, while the colleague takes its turn between two meetings.
    void pressHolding(FormDriver& form, const QString& button, Moment moment) {
        bool wrote = false, held = false;
        session().gDbMain.beforeCall = [&](const QString& call) {
            const QString statement = call.trimmed();
            const bool writes = statement.startsWith("insert", Qt::CaseInsensitive) ||
                                statement.startsWith("update", Qt::CaseInsensitive);
            if ((moment == BeforeWriting ? writes : wrote && call == "commit") &&
                !std::exchange(held, true)) {
                meet();
                meet();
            }
            wrote = wrote || writes;
        };
        form.press(button);
        session().gDbMain.beforeCall = nullptr;
        EXPECT_TRUE(held) << "the button stored nothing";
    }

    /// Two clerks reach for the same item of a list that both have read. The first takes one item and is held
    /// at `moment` while the colleague, who took it and another, meets the lock, then the form's refusal, and
    /// ends with the other item. True in the first clerk's program, which checks the outcome.
    struct Race {
        QString button;
        Moment moment;
        /// The grid of the list, the column by which its items are told apart, and the two items.
        QString grid, key;
        Value item, otherItem;
        /// Pressed after ticking, when the ticked items must be taken into the document first.
        QString take = {};
        /// What the colleague is told while the first holds the lock.
        std::function<void(FormDriver&)> metTheLock;
        QString refusal;
        /// The colleague's way on with the other item; the clerk must hear nothing more. Without it the
        /// colleague searches again (with `searchWith`), finds only the other item in `list`, and takes that.
        std::function<void(FormDriver&)> goOn = {};
        QString list = {};
        Entries searchWith = {};
    };
    bool race(FormDriver& form, const Race& race) {
        const auto takeItems = [&](const std::vector<Value>& items) {
            for (const Value& item : items)
                form.tick(race.grid, {{race.key, item}});
            if (!race.take.isEmpty())
                form.press(race.take);
        };
        meet();
        if (colleagueNumber() > 0) {
            takeItems({race.item, race.otherItem});
            meet(); // the first is being worked on
            form.press(race.button);
            race.metTheLock(form);
            meet();
            meet(); // it is done
            form.press(race.button);
            EXPECT_EQ(clerk.heard(), race.refusal);
            if (race.goOn) {
                race.goOn(form);
            } else {
                form.enter(race.searchWith).press("btnQy");
                EXPECT_THAT(form.rows(race.list, race.key), ElementsAre(race.otherItem.text()));
                takeItems({race.otherItem});
                form.press(race.button);
            }
            EXPECT_EQ(clerk.heard(), "");
            return false;
        }
        takeItems({race.item});
        pressHolding(form, race.button, race.moment);
        EXPECT_EQ(clerk.heard(), "");
        meet();
        colleagueDone();
        return true;
    }

    /// Waits for the colleague to end, and fails with its output unless all went well there.
    void colleagueDone() {
        colleague_->waitForFinished(60'000);
        heard_ += colleague_->readAll();
        EXPECT_TRUE(colleague_->exitStatus() == QProcess::NormalExit && colleague_->exitCode() == 0)
            << heard_.toStdString();
    }

    /// Two notes receivable from C1 of 1 March, due today: N1 of 300 and N2 of 200.
    void twoNotes() {
        insert("jacaccd", {{"accno", "1131"}, {"accdno", "C1"}, {"accdname", "大同機械"}});
        for (const auto& [key, number, amount] : {std::tuple{900001, "N1", 300}, {900003, "N2", 200}}) {
            insert("jaclegm", {{"legno", key}, {"legdt", QDate(2024, 3, 1)}, {"dtsno", 1}, {"fintx", "FT"}});
            for (const auto& [line, account, debit, credit] :
                 {std::tuple{key, "1131", amount, 0}, {key + 1, "4101", 0, amount}})
                insert("jaclegd", {{"legno", key},
                                   {"legsno", line},
                                   {"accno", account},
                                   {"accdno", debit > 0 ? "C1" : ""},
                                   {"dbamt", debit},
                                   {"cramt", credit},
                                   {"checkno", number},
                                   {"checkdt", QDate(2024, 3, 15)},
                                   {"legrmk", "貨款"},
                                   {"fromlegno", 0},
                                   {"fromlegsno", 0}});
        }
    }

    /// A shipment of 147 that C1 has paid by the cheques K1 of 100 and K2 of 47, due on the 20th.
    void twoCheques() {
        const QString shipNo = startShipment().press("BtnSav")["SHIPNO"].text();
        for (const auto& [number, amount] : {std::pair{"K1", 100}, {"K2", 47}})
            insert("jpkshippayd", {{"pk_shippay", scalar("select gen_id(mis_sno, 1) from rdb$database")},
                                   {"shipno", shipNo},
                                   {"paydt", QDate(2024, 3, 15)},
                                   {"paytype", "銷貨收款"},
                                   {"payamt", amount},
                                   {"checkamt", amount},
                                   {"checkno", number},
                                   {"checkdt", QDate(2024, 3, 20)},
                                   {"checkbank", "台銀"}});
        execute("update jpkshipm set cutamt4 = 147");
    }

    std::optional<DatabaseServer> server_;
    std::unique_ptr<QProcess> colleague_;
    QString heard_;
    int meetings_ = 0;
};

TEST_F(TwoClerks, SettleANoteOnce) {
    if (colleagueNumber() == 0)
        twoNotes();
    startWorkingTogether();
    auto notes = open("票據資料查詢").showPage("1應收查詢").press("btnQy");
    notes.enter({{"EdToAccno", "1102"}, {"RGGridselectd", "選定記錄"}});
    const bool first = race(notes, {.button = "BitBtn2",
                                    .moment = BeforeCommitting,
                                    .grid = "ArGrid",
                                    .key = "CHECKNO",
                                    .item = "N1",
                                    .otherItem = "N2",
                                    .metTheLock =
                                        [this](FormDriver&) {
                                            EXPECT_EQ(clerk.heard(), "轉出傳票取消");
                                            EXPECT_THAT(status(), says(conflict));
                                        },
                                    .refusal = "貨款 此筆紀錄已被沖帳或修改 請重新查詢\n轉出傳票取消",
                                    .list = "qArCheck",
                                    .searchWith = {{"RgCheckPay", "未兌現"}}});
    if (!first)
        return;
    EXPECT_THAT(rows("select fromlegsno, cramt from jaclegd where fromlegsno > 0 order by 1"),
                ElementsAre("900001|300", "900003|200"));
    EXPECT_TRUE(booksAreSound());
}

TEST_F(TwoClerks, CashAChequeOnce) {
    if (colleagueNumber() == 0)
        twoCheques();
    startWorkingTogether();
    auto cashBook = open("現金流水帳").showPage("TabSheet1").enter({{"Dt12", "2024/3/31"}}).press("btnQy");
    const bool first =
        race(cashBook, {.button = "BtnChkPay",
                        .moment = BeforeWriting,
                        .grid = "DBGSel",
                        .key = "CHECKNO",
                        .item = "K1",
                        .otherItem = "K2",
                        .metTheLock = [this](FormDriver&) { EXPECT_THAT(clerk.heard(), says(conflict)); },
                        .refusal = "支票 K1 已被兌現或刪除 請重新查詢",
                        .list = "qSaChk"});
    if (!first)
        return;
    EXPECT_THAT(rows("select checkrmk, cashin from jpkshippayd where cashin <> 0 order by 1"),
                ElementsAre("K1|100", "K2|47"));
    EXPECT_EQ(scalar("select count(*) from jpkshippayd where checkcrldt = '2024-03-20'"), 2);
    EXPECT_TRUE(booksAreSound());
}

TEST_F(TwoClerks, BillAShipmentOnce) {
    if (colleagueNumber() == 0)
        for (int round = 1; round <= 2; ++round)
            startShipment().press("BtnSav");
    startWorkingTogether();
    auto billing = open("選取出貨單請款作業").showPage("TabSheet1").press("btnQy");
    const bool first = race(
        billing,
        {.button = "BtnSav",
         .moment = BeforeCommitting,
         .grid = "DBGSel",
         .key = "SHIPNO",
         .item = sharedDocument(1),
         .otherItem = sharedDocument(2),
         .take = "BtnSelToCuAr",
         .metTheLock =
             [this](FormDriver& form) {
                 EXPECT_THAT(clerk.heard(), says(conflict));
                 EXPECT_THAT(form.rows("qDtl", "FK_STR"), ElementsAre(sharedDocument(1), sharedDocument(2)));
             },
         .refusal = sharedDocument(1) + " 已由其他使用者轉入請款單 請刪除此筆明細",
         .goOn =
             [](FormDriver& form) {
                 form.goTo("qDtl", {{"FK_STR", sharedDocument(1)}}).press("BtnDlt_d").press("BtnSav");
                 EXPECT_FALSE(isEditing(form));
             }});
    if (!first)
        return;
    EXPECT_THAT(rows("select fk_str from jarhisd order by fk_str"), // who starts first is not staged
                ElementsAre(sharedDocument(1), sharedDocument(2)));
    EXPECT_EQ(scalar("select count(*) from jarhism"), 2);
    EXPECT_TRUE(booksAreSound());
}

// A document whose lines move their components or material, typed by one clerk and left unsaved: new, or
// saved once and being changed. Each moves 1 KIT, or its 2 BOLT and 3 NUT, per unit; the last is a shipment
// of bolts alone.
enum class Typed { Shipment, Receipt, OutsourcingOrder, OutsourcingReceipt, ShipmentOfBolts };
struct TypedCase {
    Typed form;
    bool edited;
    /// BOLT, KIT and NUT in stock once both clerks have saved, the colleague's one of each shipped.
    const char* stocks;
};

std::string nameOf(const TypedCase& typed) {
    constexpr std::array names{"Shipment", "Receipt", "OutsourcingOrder", "OutsourcingReceipt",
                               "ShipmentOfBolts"};
    return std::string(names.at(static_cast<std::size_t>(typed.form))) +
           (typed.edited ? "BeingEdited" : "New");
}

class TypingClerk : public ManyClerks, public testing::WithParamInterface<TypedCase> {
protected:
    FormDriver type(Typed form, bool edited) {
        switch (form) {
        case Typed::Shipment:
        case Typed::Receipt: {
            const bool sale = form == Typed::Shipment;
            auto document = open(sale ? "銷貨出貨單作業" : "採購進貨單作業")
                                .press("BtnAdd")
                                .enter({{"CUSTNO", sale ? "C1" : "S1"}, {"CBAutoItio", true}})
                                .addLine({{"ITEMNO", "KIT"}, {"SHIPQTY", 5}});
            return edited ? document.press("BtnSav").editLine({{"SHIPQTY", 6}}) : document;
        }
        case Typed::OutsourcingOrder: {
            auto order = open("生產委外加工作業")
                             .press("BtnAdd")
                             .enter({{"CUSTNO", "S1"}})
                             .addLine({{"ITEMNO", "KIT"}, {"ORDQTY", 5}})
                             .press("BtnExpBom");
            return edited ? order.press("BtnSav")
                                .goTo("QLoTdtl", {{"ITEMNO", "BOLT"}})
                                .editLine({{"IOQTY", 12}}, "QLoTdtl")
                          : order;
        }
        case Typed::OutsourcingReceipt: {
            auto receipt = open("生產委外進貨作業")
                               .press("BtnAdd")
                               .enter({{"CUSTNO", "S1"}})
                               .addLine({{"ITEMNO", "KIT"}})
                               .addLine({{"ITEMNO", "NUT"}, {"IOQTY", 5}}, "QLoTdtl");
            return edited ? receipt.press("BtnSav").editLine({{"IOQTY", 6}}, "QLoTdtl") : receipt;
        }
        case Typed::ShipmentOfBolts: {
            auto shipment = open("銷貨出貨單作業")
                                .press("BtnAdd")
                                .enter({{"CUSTNO", "C1"}})
                                .addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 4}});
            return edited ? shipment.press("BtnSav").editLine({{"SHIPQTY", 6}}) : shipment;
        }
        }
        return open("銷貨出貨單作業");
    }

    /// A colleague at another workstation stores a shipment of one BOLT, one KIT and one NUT. Returns how
    /// long that took; a lock that the first clerk holds makes it fail after the lock's time-out.
    qint64 colleagueShips() {
        db::Connection colleague;
        colleague.connect(databasePath());
        db::Transaction transaction(colleague);
        QElapsedTimer clock;
        clock.start();
        db::UnitOfWork work(transaction);
        const QString number = "OD24039999";
        transaction.execute("insert into jpkshipm (shipno, custno, shipdt, shiptype, io)"
                            " values (?, 'C1', '2024-03-15', 'OD', 1)",
                            {number});
        for (const auto& [key, item] : {std::pair{-1, "BOLT"}, {-2, "KIT"}, {-3, "NUT"}})
            transaction.execute(
                "insert into jpkshipd (shipsno, shipno, itemno, io, shipqty, shipprice, lotno)"
                " values (?, ?, ?, 1, 1, 1, 'ITQTY')",
                {key, number, item});
        work.commit();
        return clock.elapsed();
    }
};

TEST_P(TypingClerk, HoldsUpNoColleagueAndBothDocumentsCount) {
    const TypedCase& typed = GetParam();
    auto document = type(typed.form, typed.edited);
    ASSERT_TRUE(isEditing(document));
    qint64 took = -1;
    EXPECT_NO_THROW(took = colleagueShips());
    EXPECT_LT(took, 1000);
    document.press("BtnSav");
    EXPECT_EQ(clerk.heard(), "");
    EXPECT_EQ(rows("select itthisqty from jsaitemm order by itemno").join(u' '), QString(typed.stocks));
}

INSTANTIATE_TEST_SUITE_P(Forms, TypingClerk,
                         testing::Values(TypedCase{Typed::Shipment, false, "-11 -1 -16"},
                                         TypedCase{Typed::Shipment, true, "-13 -1 -19"},
                                         TypedCase{Typed::Receipt, false, "9 -1 14"},
                                         TypedCase{Typed::Receipt, true, "11 -1 17"},
                                         TypedCase{Typed::OutsourcingOrder, false, "-11 -1 -16"},
                                         TypedCase{Typed::OutsourcingOrder, true, "-13 -1 -16"},
                                         TypedCase{Typed::OutsourcingReceipt, false, "-1 0 4"},
                                         TypedCase{Typed::OutsourcingReceipt, true, "-1 0 5"},
                                         TypedCase{Typed::ShipmentOfBolts, true, "-7 -1 -1"}),
                         [](const auto& info) { return nameOf(info.param); });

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
