// Features that only some installations use.
#pragma once

#include "foundation/session.h"
#include "foundation/workstation.h"

namespace zumis {

/// Whether stock movements need an approval.
inline bool gfUseIoApproval() {
    return session().gbIoApproval || gfIsDevMachine();
}

} // namespace zumis
