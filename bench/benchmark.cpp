/*
 * Gives each benchmark case its database and reports the peak memory of the case when it ends.
 * Installing a company stops the program, links the company's file into the program's home, drops
 * the sealed settings and resets the memory counter; logInTo then starts the program and logs in.
 */
#include "bench/benchmark.h"

#include "foundation/session.h"
#include "platform/core/secrets.h"

#include <QFile>

#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>
#endif

namespace zumis::bench {
namespace {

/// So that generating and copying a company count neither as the program's memory nor as its disk traffic.
void startAfresh() {
#ifdef __GLIBC__
    sync();
    malloc_trim(0);
#endif
    // Writing 5 resets the kernel's VmHWM to the present resident size, so the remark covers only
    // what follows the last install.
    if (QFile peak("/proc/self/clear_refs"); peak.open(QIODevice::WriteOnly))
        peak.write("5");
}

int peakMegabytes() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    // The kernel counts in kB and the division rounds down: 307199 kB gives 299 MB.
    return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toInt() / 1024;
}

} // namespace

Benchmark::Benchmark() : ProgramTest(NotStarted) {
    checksBooks = false;
}

Benchmark::~Benchmark() {
    enterRemark(QString("peak memory in %1: %2 MB (at most 300)")
                    .arg(testing::UnitTest::GetInstance()->current_test_info()->name())
                    .arg(peakMegabytes()));
}

void Benchmark::install(Company company) {
    stop();
    // QFile::link does not replace an existing file, so the old link has to go first.
    QFile::remove(inHome("ZuMis.fdb"));
    QFile::link(databaseOf(company), inHome("ZuMis.fdb"));
    // Each case's program folder has a key of its own.
    for (const Record& setting : select("select constno, constdata from jmisconst"))
        if (isSealed(setting[1].text()))
            execute("delete from jmisconst where constno = ?", {setting[0]});
    connection().disconnect();
    startAfresh();
}

void Benchmark::logInTo(Company company) {
    install(company);
    start();
    login();
}

db::Connection& Benchmark::programConnection() {
    return session().gDbMain;
}

QString Benchmark::itemNo(int n) {
    return QString("P%1").arg(n * 37 % 20000, 5, 10, QChar(u'0'));
}

} // namespace zumis::bench
