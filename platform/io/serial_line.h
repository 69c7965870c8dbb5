// A serial port that an instrument or a caller-identification box writes to.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace zumis {

class SerialDevice;

/// What arrived within one poll of 50 ms; there is no other framing.
struct SerialChunk {
    QByteArray bytes;
    QDateTime arrived; ///< by the workstation's clock, when its first byte came
};

/// "COMn" on Windows, "/dev/ttyS(n-1)" elsewhere.
QString serialDeviceName(int port);

/// 8 data bits, no parity, 1 stop bit, no handshake; RTS and DTR are raised.
class SerialLine {
public:
    SerialLine();
    ~SerialLine();

    /// Closes the line first. Raises when the device cannot be opened.
    void open(const QString& device, int baud = 9600);
    /// Drops what has not been delivered yet.
    void close();
    bool isOpen() const;

    /// Runs inside the guard, for one chunk at a time. Chunks that arrive while it runs, or while
    /// a modal window is open, wait their turn.
    std::function<void(const SerialChunk&)> onChunk;
    /// The device has gone, which closes the line.
    std::function<void()> onLost;

private:
    void receive();
    void deliver();

    std::unique_ptr<SerialDevice> port_;
    QTimer gathering_;
    QTimer delivery_;
    SerialChunk incoming_;
    std::deque<SerialChunk> waiting_;
    bool delivering_ = false;
};

} // namespace zumis
