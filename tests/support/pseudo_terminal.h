// Stands in for the device at the far end of a serial line.
#pragma once

#include <QByteArray>
#include <QString>

namespace zumis::test {

class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;

    /// The name under which the program opens the line.
    QString device() const;
    /// Runs the event loop until the program has had the bytes as one chunk.
    void send(const QByteArray& bytes) const;
    void unplug();

private:
    int master_;
};

} // namespace zumis::test
