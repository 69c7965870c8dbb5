// The program's entry.
#include "foundation/routines.h"
#include "platform/core/program_folder.h"
#include "platform/db/connection.h"
#include "platform/db/engine_folder.h"
#include "platform/widgets/theme.h"
#include "shell/application.h"
#include "shell/single_instance.h"
#include "shell/window/main_form.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>

#include <cstdlib>

using namespace zumis;

namespace {

// An engine that does not answer is held by another process; the clerk learns which, and what to do.
[[noreturn]] void engineIsHeld() {
    gpWarning(db::engineHeldMessage(), false);
    // The engine holds the thread that waits for it; nothing that is committed is lost.
    std::_Exit(EXIT_FAILURE);
}

int run() {
    db::Connection::onSilentEngine = engineIsHeld;
#ifdef Q_OS_WIN
    // Started from its shortcut, it would stand in Program Files, where a user may not write; files that are
    // named without a folder belong beside the workstation's others.
    QDir::setCurrent(programFolder());
#endif
    SingleInstance instance(programFolder());
    if (!instance.isFirst())
        return 0;
    const Application application;
    TFMain& window = application.window();
    QApplication::setWindowIcon(window.windowIcon());
    instance.bringForwardOnSecondStart(window);
    window.onEnd = [] { QApplication::exit(); };
    // The size that it has when it is no longer maximised.
    window.resize(window.screen()->availableSize().boundedTo({1500, 1000}));
    window.showMaximized();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    if (const auto made = db::createDatabaseWhenAsked(argc, argv))
        return *made;
    const QApplication qt(argc, argv);
    QApplication::setApplicationName("ZuMis");
    applyTheme();
    try {
        return run();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, "ZuMis", error.what());
        return 1;
    }
}
