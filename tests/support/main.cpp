#include "platform/widgets/theme.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

QtMessageHandler usualHandler = nullptr;

/// The offscreen platform remarks on every window that is shown.
void withoutPlatformRemarks(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith("This plugin does not support"))
        usualHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    usualHandler = qInstallMessageHandler(withoutPlatformRemarks);
    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    zumis::applyTheme();
    return RUN_ALL_TESTS();
}
