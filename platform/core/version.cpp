/*
 * Hands out ZUMIS_VERSION, which the build must define, as a QString.
 */
#include "platform/core/version.h"

namespace zumis {

QString programVersion() {
    return ZUMIS_VERSION;
}

} // namespace zumis
