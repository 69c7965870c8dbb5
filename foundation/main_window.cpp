#include "foundation/main_window.h"

namespace zumis {
namespace {

MainWindow* living = nullptr;

} // namespace

MainWindow::MainWindow() {
    living = this;
}

MainWindow::~MainWindow() {
    living = nullptr;
}

MainWindow& mainWindow() {
    if (!living)
        throw Error("There is no main window");
    return *living;
}

bool hasMainWindow() {
    return living;
}

} // namespace zumis
