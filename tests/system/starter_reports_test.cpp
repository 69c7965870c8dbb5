/*
 * Lays out each starter report against the form whose folder it lies in, and expects no exception.
 */
#include "foundation/data/report_environment.h"
#include "foundation/main_window.h"
#include "platform/core/resources.h"
#include "tests/driver/program_test.h"

namespace zumis::test {
namespace {

using StarterReports = ProgramTest;

TEST_F(StarterReports, NameOnlyWhatTheirFormsHave) {
    setDiagnostics(); // some forms open on such a workstation only
    for (const QString& path : resourcesIn("database/reports")) {
        SCOPED_TRACE(path.toStdString());
        // The folder names the form: for database/reports/FPkItShip/x the part before the last is
        // FPkItShip.
        const QString formName = path.section(u'/', -2, -2);
        openHidden(formName);
        Form& form = *mainWindow().findForm(formName);
        EXPECT_NO_THROW(
            report::layOut(report::readFormat(resourceText(path).toUtf8()), reportEnvironment(form)));
    }
}

} // namespace
} // namespace zumis::test
