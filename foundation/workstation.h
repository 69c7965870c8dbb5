// This workstation's own configuration.
#pragma once

namespace zumis {

/// The workstation is marked for diagnostics.
bool gfIsDevMachine();
/// That, or the user is the developer account.
bool showsDiagnostics();

} // namespace zumis
