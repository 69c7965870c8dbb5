// Brings an older database up to the schema that this program expects.
#pragma once

#include "platform/db/database_error.h"

namespace zumis {

/// Steps in the form of foundation/data/upgrade/steps.sql.
struct UpgradeScript {
    QString text;
    /// The version that the last step leaves.
    int Tag = 0;
};

class TFDMFbDB {
public:
    TFDMFbDB();

    /// Runs the steps after the session's giDbParamVer on its connection. Refuses a version that is no
    /// step. A failing step is shown and left unmarked for the next login, and the caller goes on.
    void RunUpgrade(const UpgradeScript& script) const;
    /// Whether the script goes on after this error: what it adds is there already, or the table is one that
    /// this database does not have.
    static bool BomScriptTxtError(const db::DatabaseError& error);

    const UpgradeScript BomScriptTxt;
};

const TFDMFbDB& FDMFbDB();

} // namespace zumis
