#include "tests/support/pseudo_terminal.h"

#include <QTest>
#include <gtest/gtest.h>

// Windows has no pseudo-terminals: there the tests that need one are skipped, and this stands for nothing.
#ifdef Q_OS_WIN

namespace zumis::test {

PseudoTerminal::PseudoTerminal() : master_(-1) {}
PseudoTerminal::~PseudoTerminal() = default;
QString PseudoTerminal::device() const {
    return {};
}
void PseudoTerminal::send(const QByteArray&) const {
    ADD_FAILURE() << "no pseudo-terminal on Windows";
}
void PseudoTerminal::unplug() {}

} // namespace zumis::test

#else

#include <fcntl.h>
#include <unistd.h>

namespace zumis::test {

PseudoTerminal::PseudoTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    EXPECT_TRUE(master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0);
}

PseudoTerminal::~PseudoTerminal() {
    unplug();
}

QString PseudoTerminal::device() const {
    return ptsname(master_);
}

void PseudoTerminal::send(const QByteArray& bytes) const {
    EXPECT_EQ(write(master_, bytes.data(), size_t(bytes.size())), bytes.size());
    // In steps, so that a stall of a busy machine cannot use up the whole wait.
    for (int step = 0; step < 6; ++step)
        QTest::qWait(25);
}

void PseudoTerminal::unplug() {
    if (master_ >= 0)
        close(std::exchange(master_, -1));
}

} // namespace zumis::test

#endif
