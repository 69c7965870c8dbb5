/*
 * Keeps one process-wide handler for errors that nobody caught, and falls back to a Qt warning
 * when none is installed or the handler itself throws.
 */
#include "platform/core/errors.h"

#include <QtGlobal>

#include <utility>

namespace zumis {
namespace {

ErrorHandler& installedHandler() {
    static ErrorHandler handler;
    return handler;
}

} // namespace

ErrorHandler setErrorHandler(ErrorHandler handler) {
    return std::exchange(installedHandler(), std::move(handler));
}

void reportUnhandled(const std::exception& error) noexcept {
    if (!installedHandler() || !quietly([&] { installedHandler()(error); }))
        qWarning("%s", error.what());
}

} // namespace zumis
