// The running program: its session, its data modules and its main window, which shows the login form.
#pragma once

#include "foundation/session.h"

namespace zumis {

class TFMain;

/// There is one at a time.
class Application {
public:
    Application();
    ~Application();

    TFMain& window() const { return *window_; }

private:
    struct DataModules;

    Session session_;
    std::unique_ptr<DataModules> modules_;
    std::unique_ptr<TFMain> window_;
};

/// What the data modules read from the database once a login has loaded the settings.
void loadModuleConstants();

} // namespace zumis
