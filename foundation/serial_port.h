// A serial line as a component of a form, known by its port number.
#pragma once

#include "foundation/workstation.h"
#include "platform/dataset/component.h"
#include "platform/io/serial_line.h"

namespace zumis {

class SerialPort : public Component, public SerialLine {
public:
    explicit SerialPort(int portNumber, int baudRate = 9600) : number(portNumber), baud(baudRate) {}

    QString device() const { return workstation().serialDevice(number); }
    /// False when the port cannot be opened.
    bool connect() {
        return quietly([this] { open(device(), baud); });
    }

    int number;
    int baud;
};

} // namespace zumis
