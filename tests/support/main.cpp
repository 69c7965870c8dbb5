#include "platform/db/connection.h"
#include "platform/db/engine_folder.h"
#include "platform/widgets/theme.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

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
#ifndef Q_OS_WIN
    // The engine's locks of this run alone: a run can neither wait for a clerk's open program nor disturb it,
    // nor inherit what a run that was killed left behind. The programs that a test starts share them, this
    // test program's own second processes too. On Windows the engine's shared memory is named by its file's
    // name alone, the same for every process of the machine whatever its folder: there the runs keep the
    // user's folder, as the program does.
    std::optional<QTemporaryDir> engineFolder;
    QString shared = qEnvironmentVariable("ZUMIS_TEST_ENGINE");
    if (shared.isEmpty()) {
        shared = engineFolder.emplace(QDir::tempPath() + "/zumis-engine-XXXXXX").path();
        qputenv("ZUMIS_TEST_ENGINE", QFile::encodeName(shared));
    }
    zumis::db::useEngineFolder(shared);
#endif
    return RUN_ALL_TESTS();
}
