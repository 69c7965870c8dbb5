#include "platform/io/serial_device.h"

#ifdef Q_OS_WIN
#include <QWinEventNotifier>

#include <windows.h>

namespace zumis {
namespace {

QString lastErrorText() {
    const DWORD code = GetLastError();
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const QString result = text ? QString::fromWCharArray(text).trimmed() : QString("錯誤 %1").arg(code);
    LocalFree(text);
    return result;
}

// One overlapped read is always under way. With these timeouts it ends as soon as at least one byte is there,
// with all that are there, or empty after a long quiet spell, when it is simply started again.
class ComPort final : public SerialDevice {
public:
    ComPort() {
        overlapped_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        notifier_.setHandle(overlapped_.hEvent);
        QObject::connect(&notifier_, &QWinEventNotifier::activated, [this] { readDone(); });
    }

    ~ComPort() override {
        close();
        CloseHandle(overlapped_.hEvent);
    }

    QString open(const QString& device, int baud) override {
        close();
        // "COM10" and above open only by their device path; the short ones by either name.
        const QString path = device.startsWith(R"(\\.\)") ? device : R"(\\.\)" + device;
        handle_ = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE, 0,
                              nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
        if (handle_ == INVALID_HANDLE_VALUE)
            return lastErrorText();
        if (const QString failure = configure(DWORD(baud)); !failure.isEmpty()) {
            close();
            return failure;
        }
        PurgeComm(handle_, PURGE_RXCLEAR | PURGE_TXCLEAR);
        startRead();
        return {};
    }

    void close() override {
        if (!isOpen())
            return;
        notifier_.setEnabled(false);
        if (reading_) {
            CancelIo(handle_);
            DWORD ignored = 0;
            GetOverlappedResult(handle_, &overlapped_, &ignored, TRUE);
            reading_ = false;
        }
        CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        received_.clear();
    }

    bool isOpen() const override { return handle_ != INVALID_HANDLE_VALUE; }

    QByteArray readAll() override { return std::exchange(received_, {}); }

    // Some adapters have neither line, which is no failure.
    void raiseLines() override {
        EscapeCommFunction(handle_, SETDTR);
        EscapeCommFunction(handle_, SETRTS);
    }

private:
    QString configure(DWORD baud) {
        SetupComm(handle_, 4096, 4096);
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        if (!GetCommState(handle_, &dcb))
            return lastErrorText();
        dcb.BaudRate = baud;
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = ONESTOPBIT;
        dcb.fBinary = TRUE;
        // No parity check and no flow control of either kind; nothing is dropped, and an error stops nothing.
        dcb.fParity = dcb.fOutxCtsFlow = dcb.fOutxDsrFlow = dcb.fDsrSensitivity = FALSE;
        dcb.fOutX = dcb.fInX = dcb.fNull = dcb.fAbortOnError = FALSE;
        const auto setWithModemLines = [&](bool raised) {
            dcb.fDtrControl = raised ? DTR_CONTROL_ENABLE : DTR_CONTROL_DISABLE;
            dcb.fRtsControl = raised ? RTS_CONTROL_ENABLE : RTS_CONTROL_DISABLE;
            return SetCommState(handle_, &dcb);
        };
        // A device without modem lines may refuse to have them set with the rest.
        if (!setWithModemLines(true) && !setWithModemLines(false))
            return lastErrorText();
        COMMTIMEOUTS timeouts{};
        timeouts.ReadIntervalTimeout = MAXDWORD;
        timeouts.ReadTotalTimeoutMultiplier = MAXDWORD;
        timeouts.ReadTotalTimeoutConstant = 60'000;
        timeouts.WriteTotalTimeoutConstant = 5'000;
        if (!SetCommTimeouts(handle_, &timeouts))
            return lastErrorText();
        return {};
    }

    void startRead() {
        while (isOpen()) {
            ResetEvent(overlapped_.hEvent);
            DWORD count = 0;
            if (ReadFile(handle_, buffer_, sizeof buffer_, &count, &overlapped_)) {
                // Done at once; the event is set as well, so take the bytes from the result as below.
                reading_ = true;
                break;
            }
            if (GetLastError() == ERROR_IO_PENDING) {
                reading_ = true;
                break;
            }
            return lost();
        }
        notifier_.setEnabled(true);
    }

    void readDone() {
        if (!reading_)
            return;
        notifier_.setEnabled(false);
        reading_ = false;
        DWORD count = 0;
        if (!GetOverlappedResult(handle_, &overlapped_, &count, FALSE))
            return lost();
        received_.append(buffer_, int(count));
        startRead();
        if (count > 0 && onReadable)
            onReadable();
    }

    void lost() {
        reading_ = false;
        close();
        if (onLost)
            onLost();
    }

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    OVERLAPPED overlapped_{};
    QWinEventNotifier notifier_;
    char buffer_[4096];
    QByteArray received_;
    bool reading_ = false;
};

} // namespace

std::unique_ptr<SerialDevice> makeSerialDevice() {
    return std::make_unique<ComPort>();
}

} // namespace zumis
#endif
