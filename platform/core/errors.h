// How an operation fails: with an Error that has a message, or with the silent Abort.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <string>

namespace zumis {

/// A failure that somebody has to be told about.
class Error : public std::exception {
public:
    explicit Error(const QString& message) : utf8_(message.toStdString()) {}
    const char* what() const noexcept override { return utf8_.c_str(); }
    QString message() const { return QString::fromStdString(utf8_); }

private:
    std::string utf8_;
};

/// Ends the user's operation without a further word. It is no std::exception, so a handler of
/// errors cannot swallow a refusal by accident.
struct Abort {};

[[noreturn]] inline void silentAbort() {
    throw Abort{};
}

/// Installs what happens to an error that nobody handled, and returns the previous handler.
using ErrorHandler = std::function<void(const std::exception&)>;
ErrorHandler setErrorHandler(ErrorHandler handler);
void reportUnhandled(const std::exception& error) noexcept;

/// Runs an operation that Qt called, so that no exception crosses a Qt frame. False when it failed.
template <class Operation>
bool guarded(Operation&& operation) noexcept {
    try {
        operation();
        return true;
    } catch (const Abort&) {
    } catch (const std::exception& error) {
        reportUnhandled(error);
    }
    return false;
}

/// Runs a step whose failure changes nothing for the caller. False when it failed.
template <class Operation>
bool quietly(Operation&& operation) noexcept {
    try {
        operation();
        return true;
    } catch (const Abort&) {
    } catch (const std::exception&) {
    }
    return false;
}

} // namespace zumis
