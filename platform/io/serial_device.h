// The operating system's side of a serial line: Qt's port where Qt has one, the COM-port calls on Windows.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace zumis {

/// 8 data bits, no parity, 1 stop bit, no handshake. Its callbacks come from the event loop.
class SerialDevice {
public:
    virtual ~SerialDevice() = default;

    /// Empty when the device is open; otherwise why it could not be opened.
    virtual QString open(const QString& device, int baud) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    /// What has arrived since the last call.
    virtual QByteArray readAll() = 0;
    /// Raises RTS and DTR where the device has them.
    virtual void raiseLines() = 0;

    std::function<void()> onReadable;
    /// The device has gone; the port is closed already.
    std::function<void()> onLost;
};

std::unique_ptr<SerialDevice> makeSerialDevice();

} // namespace zumis
