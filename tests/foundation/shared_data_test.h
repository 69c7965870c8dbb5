// A session with the shared data module and its settings, but no main window.
#pragma once

#include "foundation/data/shared_data.h"
#include "foundation/session.h"
#include "tests/support/database_test.h"

namespace zumis::test {

class SharedDataTest : public DatabaseTest {
protected:
    SharedDataTest() {
        session_.gDbMain.connect(databasePath());
        shared_.LoadSettings();
    }

private:
    Session session_;
    TFDmPuB shared_;
};

} // namespace zumis::test
