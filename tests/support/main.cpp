#include "platform/db/connection.h"
#include "platform/db/engine_folder.h"
#include "platform/widgets/theme.h"

#include <QApplication>
#include <QTemporaryDir>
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
    if (const auto made = zumis::db::createDatabaseWhenAsked(argc, argv))
        return *made;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    usualHandler = qInstallMessageHandler(withoutPlatformRemarks);
    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    zumis::applyTheme();
    // No test leaves its exports in the user's own documents.
    const QTemporaryDir documents;
    qputenv("ZUMIS_DOCUMENTS", QFile::encodeName(documents.path()));
    // The engine's locks of this run alone: a run can neither wait for a clerk's open program nor disturb it,
    // nor inherit what a run that was killed left behind. The programs that a test starts share them.
    const QTemporaryDir engineFolder(QDir::tempPath() + "/zumis-engine-XXXXXX");
    zumis::db::useEngineFolder(engineFolder.path());
    return RUN_ALL_TESTS();
}
