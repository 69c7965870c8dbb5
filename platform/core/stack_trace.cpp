#include "platform/core/stack_trace.h"

#include <boost/core/demangle.hpp>
#include <boost/stacktrace.hpp>

namespace {

thread_local boost::stacktrace::stacktrace lastThrow(0, 0);

} // namespace

#ifdef THROWS_ARE_WRAPPED
// By the time that a handler runs the stack is unwound, so it is noted on the way out.
extern "C" [[noreturn]] void __real___cxa_throw(void* thrown, void* type, void (*destroy)(void*));
extern "C" [[noreturn]] void __wrap___cxa_throw(void* thrown, void* type, void (*destroy)(void*)) {
    lastThrow = boost::stacktrace::stacktrace(1, 48);
    __real___cxa_throw(thrown, type, destroy);
}
#endif

namespace zumis {

QString classNameOf(const std::exception& error) {
    return QString::fromStdString(boost::core::demangle(typeid(error).name())).section("::", -1);
}

QString stackOfLastThrow() {
    return QString::fromStdString(to_string(lastThrow.empty() ? boost::stacktrace::stacktrace() : lastThrow));
}

} // namespace zumis
