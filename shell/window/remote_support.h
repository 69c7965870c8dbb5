// Starts the programs through which a supporter sees this workstation, fetching them when they are missing.
#pragma once

namespace zumis {

void RunRemoteClientClick();
void RunWin7ControlClick();

} // namespace zumis
