#include "platform/io/serial_line.h"

#include "platform/core/dates.h"
#include "platform/core/errors.h"
#include "platform/io/serial_device.h"

#include <QGuiApplication>
#include <QPointer>

#include <utility>

namespace zumis {
namespace {

constexpr int pollMs = 50;

} // namespace

QString serialDeviceName(int port) {
#ifdef Q_OS_WIN
    return QString("COM%1").arg(port);
#else
    return QString("/dev/ttyS%1").arg(port - 1);
#endif
}

SerialLine::SerialLine() : port_(makeSerialDevice()) {
    gathering_.setSingleShot(true);
    delivery_.setSingleShot(true);
    port_->onReadable = [this] { guarded([&] { receive(); }); };
    port_->onLost = [this] {
        if (onLost)
            guarded(onLost);
    };
    gathering_.callOnTimeout([this] {
        waiting_.push_back(std::exchange(incoming_, {}));
        delivery_.start(0);
    });
    // Delivery has a timer of its own: Qt holds a timer back while its handler shows a box.
    delivery_.callOnTimeout([this] { deliver(); });
}

SerialLine::~SerialLine() = default;

void SerialLine::open(const QString& device, int baud) {
    close();
    if (const QString failure = port_->open(device, baud); !failure.isEmpty())
        throw Error("無法開啟通訊埠 " + device + "：" + failure);
    // Some boxes draw their power from these lines.
    port_->raiseLines();
}

void SerialLine::close() {
    if (isOpen())
        port_->close();
    gathering_.stop();
    incoming_ = {};
    waiting_.clear();
}

bool SerialLine::isOpen() const {
    return port_->isOpen();
}

void SerialLine::receive() {
    incoming_.bytes += port_->readAll();
    if (gathering_.isActive() || incoming_.bytes.isEmpty())
        return;
    incoming_.arrived = workstationNow();
    gathering_.start(pollMs);
}

void SerialLine::deliver() {
    if (delivering_ || waiting_.empty())
        return;
    if (QGuiApplication::modalWindow())
        return delivery_.start(pollMs);
    const SerialChunk chunk = std::move(waiting_.front());
    waiting_.pop_front();
    const QPointer<QTimer> alive = &delivery_; // the handler may close the form that owns this line
    delivering_ = true;
    if (const auto handler = onChunk)
        guarded([&] { handler(chunk); });
    if (!alive)
        return;
    delivering_ = false;
    delivery_.start(0);
}

} // namespace zumis
