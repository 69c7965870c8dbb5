// The main window: what its menu entries do, and how a session begins and ends.
#pragma once

#include "shell/window/mdi_window.h"

namespace zumis {

class TFMain : public TFMDIA0 {
public:
    TFMain();

    void showLogin();
    /// Connects, and logs in the user whom the session's login name and password name. An empty text stands
    /// for the current database. A refusal leaves nobody logged in, and the login form showing.
    bool Login(const QString& databaseText);
    /// Reads the settings and constants of the database.
    void LoadSettings();
    /// Stops, with the session intact, at a form that refuses to close.
    void PMLogOutClick();
    void endProgram();

    /// The program is to end.
    Handler onEnd;

private:
    void wireMenu();
    void endSession();
    void closeEvent(QCloseEvent* event) override;
    void APPExitClick();
    void NHelpClick();
    void showStartPage(const QString& address);
    void showPage(const QByteArray& html, const QUrl& address);

    QString vendorPage_;
    QPointer<QObject> startPageRequest_;
};

/// The window of the Application that is alive.
TFMain& FMain();

} // namespace zumis
