#include "foundation/workstation.h"

namespace zumis {

bool gfIsDevMachine() {
    return false;
}

bool showsDiagnostics() {
    return gfIsDevMachine();
}

} // namespace zumis
