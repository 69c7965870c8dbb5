// The whole program in a 1366x768 window, on a new company database, on 2024-03-15 at 10:30. ADMIN (password
// PW) is logged in with the full menu. At the end of each test the books must be sound.
#pragma once

#include "tests/support/database_test.h"
#include "tests/support/form_driver.h"

namespace zumis {
class Application;
class TFMain;
} // namespace zumis

namespace zumis::test {

class ProgramTest : public DatabaseTest {
protected:
    enum Start { LoggedIn, NotStarted };

    explicit ProgramTest(Start start = LoggedIn);
    ~ProgramTest() override;

    /// Chooses the menu entry with this caption, and returns its form.
    FormDriver open(const QString& caption);
    /// Only chooses it: for entries that open nothing, and for refusals.
    void chooseMenu(const QString& caption);
    /// Opens a form by its name, also when its entry is hidden or it has none.
    FormDriver openHidden(const QString& formName);
    /// A form that is open already, as after a hand-over. It comes to the front.
    FormDriver form(const QString& formName);
    bool isOpen(const QString& formName) const;
    /// The message line of the status bar.
    QString status() const;

    /// Menu captions with their rights strings: {"客戶主檔編輯", "YNY&&[電話]*P*"}.
    using Rights = std::vector<std::pair<QString, QString>>;
    /// Logs in anew as a user (password PW) who has exactly these rights.
    void loginWithRights(const Rights& rights, const QString& user = "CLERK", const QString& signature = {});
    /// Logs in anew as a user who may open the forms of these entries, each of which has a `caption`, and
    /// add, change or delete nothing in them (NNN&&).
    template <class Entries>
    void loginLookingOnly(const Entries& entries) {
        Rights rights;
        for (const auto& entry : entries)
            rights.emplace_back(entry.caption, "NNN&&");
        loginWithRights(rights);
    }
    void addUser(const QString& user, const Rights& rights = {}, const QString& signature = {});
    /// Logs out first when somebody is logged in, then uses the login form.
    void login(const QString& user = "ADMIN", const QString& password = "PW");

    /// Stores a setting and has the program read its settings and constants again.
    void setSetting(const QString& key, const QString& value);
    /// Makes this a diagnostics workstation, or an ordinary one again.
    void setDiagnostics(bool on = true);
    /// Moves the workstation's clock and the session's.
    void setToday(QDate date, QTime time = QTime(10, 30));

    /// Starts the program anew, in whatever the program folder holds, up to the login form.
    void start();
    void stop();
    TFMain& window() const;

    /// A test that leaves the books unsound on purpose clears this.
    bool checksBooks = true;

private:
    void fillTemplate(const QString& path);

    std::unique_ptr<Application> application_;
};

} // namespace zumis::test
