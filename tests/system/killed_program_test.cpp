// The program is killed while it writes, again and again on the same database.
#include "foundation/session.h"
#include "tests/system/safety_test.h"

#include "tests/support/linux_programs.h"
#include "tests/support/outside_tools.h"

#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#endif

namespace zumis::test {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int writesPerRound = 8;

#ifdef Q_OS_WIN
// A process that Windows ends at once has the exit code it is given, and ends normally as far as Qt can tell.
constexpr int killedCode = 9;
constexpr QProcess::ExitStatus killedStatus = QProcess::NormalExit;
void dieAtOnce() {
    TerminateProcess(GetCurrentProcess(), killedCode);
}
#else
constexpr int killedCode = SIGKILL;
constexpr QProcess::ExitStatus killedStatus = QProcess::CrashExit;
void dieAtOnce() {
    raise(SIGKILL);
}
#endif

class KilledProgram : public SafetyTest {
protected:
    /// After some whole rounds, the first runs die before each write of a Save and a posting in turn; the
    /// others while a commit is under way.
    static std::function<void(const QString&)> death() {
        Dice dice(seedOr(1) * 1000 + colleagueNumber());
        const bool inCommit = colleagueNumber() > writesPerRound;
        return [inCommit,
                left =
                    inCommit ? dice.between(1, 6) : dice.between(0, 2) * writesPerRound + colleagueNumber(),
                delay = dice.between(0, 1500)](const QString& call) mutable {
            if ((inCommit ? call != "commit" : call.startsWith("select", Qt::CaseInsensitive)) || --left != 0)
                return;
            if (!inCommit)
                dieAtOnce();
            std::thread([delay] {
                std::this_thread::sleep_for(std::chrono::microseconds(delay));
                dieAtOnce();
            }).detach();
        };
    }

    void shipAndPostUntilKilled() {
        shipments().enter({{"CBAutoItio", true}});
        auto countDown = death();
        while (!HasFailure()) {
            auto ship = startShipment().addLine({{"ITEMNO", "KIT"}, {"SHIPQTY", 1}, {"SHIPPRICE", 60}});
            const QString number = ship["SHIPNO"].text();
            const QScopedValueRollback<decltype(countDown)> watched(session().gDbMain.beforeCall,
                                                                    std::ref(countDown));
            ship.press("BtnSav");
            ASSERT_EQ(clerk.heard(), "");
            tell("saved " + number);
            ship.press("BtnSendToLeg");
            ASSERT_EQ(clerk.heard(), "");
            tell("posted SASHIP:" + number);
        }
    }

    void expectWholeDocuments(const QString& output) {
        EXPECT_THAT(rows("select shipno from jpkshipm"), IsSupersetOf(told(output, "saved")));
        EXPECT_THAT(rows("select fmiono from jaclegd"), IsSupersetOf(told(output, "posted")));
        EXPECT_THAT(rows("select shipno from jpkshipm m where ttlntaramt <> 200 or taxamt <> 10"
                         " or 3 <> (select count(*) from jpkshipd d where d.shipno = m.shipno)"),
                    IsEmpty());
        const Currency documents = scalar("select count(*) from jpkshipm").num();
        EXPECT_EQ(stockOf("BOLT"), documents * -6);
        EXPECT_EQ(stockOf("NUT"), documents * -13);
        EXPECT_TRUE(booksAreSound());
    }

    /// Pages and record versions that belong to nothing are what any crash leaves, and count as warnings.
    void expectValidFile() {
        LinuxProgram gfix("gfix",
                          {"-validate", "-full", "-no_update", "-user", "SYSDBA", linuxPath(databasePath())});
        ASSERT_TRUE(gfix.waitForFinished(120'000));
        EXPECT_EQ(gfix.exitCode(), 0) << gfix.output().toStdString();
        for (const QString& line : QString(gfix.output()).split(u'\n'))
            EXPECT_TRUE(line.trimmed().isEmpty() || line.contains("Summary") || line.contains("warnings"))
                << line.toStdString();
    }
};

TEST_F(KilledProgram, LeavesEveryDocumentWholeOrAbsent) {
    if (colleagueNumber() > 0)
        return shipAndPostUntilKilled();

    stop();
    QString output;
    for (int run = 1; run <= writesPerRound + 4 && !HasFailure(); ++run) {
        SCOPED_TRACE(testing::Message() << "ZUMIS_SEED=" << seedOr(1) << ", run " << run);
        connection().disconnect(); // the colleague has the file to itself
        const auto colleague = startColleague(run, databasePath());
        ASSERT_TRUE(colleague->waitForFinished(300'000));
        output += colleague->readAll();
        ASSERT_TRUE(colleague->exitStatus() == killedStatus && colleague->exitCode() == killedCode)
            << output.toStdString();
        expectValidFile();
        expectWholeDocuments(output);
    }
    EXPECT_THAT(told(output, "posted"), testing::Not(IsEmpty()));
}

} // namespace
} // namespace zumis::test
