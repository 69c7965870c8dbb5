// What a developer wants to know about an exception.
#pragma once

#include <QString>

#include <exception>

namespace zumis {

/// Without its namespace.
QString classNameOf(const std::exception& error);

/// The calls that led to this thread's last throw, one a line. Where the linker cannot intercept throws,
/// the calls that led here.
QString stackOfLastThrow();

} // namespace zumis
