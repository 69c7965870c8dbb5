// What happens to an error that no form handled.
#pragma once

#include <exception>

namespace zumis {

/// Logs and shows it; the developer account also sees where it was raised.
void showUnhandledError(const std::exception& error);

} // namespace zumis
