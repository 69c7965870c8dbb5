/*
 * Puts relative paths under two folders that the build defines as string literals.
 */
#include "tests/support/paths.h"

namespace zumis::test {

QString sourcePath(const QString& relative) {
    return SOURCE_DIR "/" + relative;
}

QString buildPath(const QString& relative) {
    return BINARY_DIR "/" + relative;
}

} // namespace zumis::test
