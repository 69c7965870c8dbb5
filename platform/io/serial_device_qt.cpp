#include "platform/io/serial_device.h"

#ifndef Q_OS_WIN
#include <QSerialPort>

namespace zumis {
namespace {

class QtPort final : public SerialDevice {
public:
    QtPort() {
        QObject::connect(&port_, &QSerialPort::readyRead, [this] {
            if (onReadable)
                onReadable();
        });
        QObject::connect(&port_, &QSerialPort::errorOccurred, [this](auto error) {
            if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError) && port_.isOpen()) {
                port_.close();
                if (onLost)
                    onLost();
            }
        });
    }

    QString open(const QString& device, int baud) override {
        port_.setPortName(device);
        port_.setBaudRate(baud);
        return port_.open(QIODevice::ReadWrite) ? QString() : port_.errorString();
    }

    void close() override { port_.close(); }
    bool isOpen() const override { return port_.isOpen(); }
    QByteArray readAll() override { return port_.readAll(); }

    // A pseudo-terminal has neither line, which is no failure.
    void raiseLines() override {
        const QSignalBlocker noErrors(&port_);
        port_.setDataTerminalReady(true);
        port_.setRequestToSend(true);
    }

private:
    QSerialPort port_;
};

} // namespace

std::unique_ptr<SerialDevice> makeSerialDevice() {
    return std::make_unique<QtPort>();
}

} // namespace zumis
#endif
