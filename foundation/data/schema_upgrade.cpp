/*
 * Upgrades the database by running the part of a script that follows the marker of its present
 * version. RunUpgrade compares versions, cuts the script, expands it into single statements and
 * runs them behind a progress window. The position in the script is kept in the database itself,
 * through the version that login reads into giDbParamVer.
 */
#include "foundation/data/schema_upgrade.h"

#include "foundation/routines/messages.h"
#include "foundation/session.h"
#include "platform/core/resources.h"
#include "platform/db/sql_text.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>

namespace zumis {
namespace {

// Must equal the last version that the steps write. Were it higher, a database at the last marker
// would still count as old, find no statements after it and be refused.
constexpr int currentVersion = 20240321;

/// The lines after the one that names the version; empty when none does.
QString textAfterMarker(const QString& script, int version) {
    // Takes the first place where the digits occur, so a version must not appear in the script
    // before its own marker.
    const qsizetype marker = script.indexOf(QString::number(version));
    const qsizetype lineEnd = marker < 0 ? -1 : script.indexOf(u'\n', marker);
    return lineEnd < 0 ? QString() : script.mid(lineEnd + 1);
}

QStringList statementsOf(const QString& script) {
    QStringList statements;
    for (const QString& sql : db::splitScript(script)) {
        if (db::firstWord(sql) == "INPUT")
            statements << statementsOf(resourceText(sql.section(u' ', 1)));
        else
            statements << sql;
    }
    return statements;
}

class ProgressWindow : public QWidget {
public:
    explicit ProgressWindow(qsizetype steps) : QWidget(nullptr, Qt::Tool) {
        setWindowTitle("資料庫更新中");
        setGeometry(100, 100, 360, 70);
        bar_->setRange(0, static_cast<int>(steps));
        bar_->setValue(0);
        (new QVBoxLayout(this))->addWidget(bar_);
        show();
    }

    void advance() {
        bar_->setValue(bar_->value() + 1);
        // Lets the window repaint but holds back clicks and keys, which could otherwise start
        // other work in the middle of the upgrade.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QProgressBar* bar_ = new QProgressBar;
};

/// Each statement commits by itself, so a run that stops resumes after the last marker written.
void runStatements(const QStringList& statements) {
    ProgressWindow progress(statements.size());
    for (const QString& sql : statements) {
        progress.advance();
        try {
            session().TRAutoCommit.execute(sql);
        } catch (const db::DatabaseError& error) {
            // Lets statements be repeated that had already taken effect before an earlier run
            // stopped.
            if (!TFDMFbDB::BomScriptTxtError(error))
                throw;
        }
    }
}

} // namespace

TFDMFbDB::TFDMFbDB() : BomScriptTxt{resourceText("foundation/data/upgrade/steps.sql"), currentVersion} {}

void TFDMFbDB::RunUpgrade(const UpgradeScript& script) const {
    const int version = session().giDbParamVer;
    if (version >= script.Tag)
        return;
    gpWarning("按[確定]後 開始進行資料庫更新");
    const QStringList statements = statementsOf(textAfterMarker(script.text, version));
    if (statements.isEmpty())
        refuse("您目前的資料庫版本太舊 無法自動更新請聯絡本公司付費取得更新服務");
    try {
        runStatements(statements);
    } catch (const db::DatabaseError& error) {
        gpWarning("資料庫更新失敗 下次登入時會再試一次\n\n" + error.message());
        // Returns normally so that the login can continue with the old schema.
        return;
    }
    gpWarning("資料庫更新完成");
}

bool TFDMFbDB::BomScriptTxtError(const db::DatabaseError& error) {
    return error.isAlreadyDefined() || error.isMissingTable();
}

const TFDMFbDB& FDMFbDB() {
    static const TFDMFbDB module;
    return module;
}

} // namespace zumis
