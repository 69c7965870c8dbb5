#include "foundation/routines.h"
#include "shell/window/main_form.h"
#include "tests/driver/program_test.h"

namespace zumis::test {
namespace {

using Login = ProgramTest;

TEST_F(Login, LoggingOutAndInAgain) {
    EXPECT_EQ(session().gsuser, "ADMIN");
    savePicture(window(), "main");
    chooseMenu("登出");
    savePicture(window(), "login");
    login();
    EXPECT_EQ(window().childCount(), 0);
    setSetting("gbMenuShowOpenfrm", "Y");
    loginWithRights({{"客戶主檔編輯", "YNY&&"}});
    EXPECT_EQ(session().gsuser, "CLERK");
}

} // namespace
} // namespace zumis::test
