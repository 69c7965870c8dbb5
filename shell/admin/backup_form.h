// 資料庫備份及復原: copies the file of a local database, and puts such a copy back. Both end the connection.
#pragma once

#include "forms/shell/admin/tool_designs.h"

namespace zumis {

class TFMisB_R : public BackupDesign {
public:
    TFMisB_R();
    /// Refuses a database on a server.
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;

private:
    void BtnBackupClick();
    void BtnOpenBackupFileClick();
    void BtnReplaceClick();
    /// Copies the chosen backup beside the database, and refuses unless that copy can be used.
    void stage(const QString& source, const QString& staged) const;
    bool swapIn(const QString& source, const QString& staged);
    bool othersAreAttached() const;

    QString database_;
};

} // namespace zumis
