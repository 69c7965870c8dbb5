// The one seam for everything that waits for the user or leaves the program, so that tests can answer it.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class QDialog;

namespace zumis {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// A box with an OK button.
    virtual void message(const QString& title, const QString& text);
    /// A box with Yes and No.
    virtual bool confirm(const QString& text);
    /// Nothing after Cancel.
    virtual std::optional<QString> input(const QString& title, const QString& prompt, const QString& initial,
                                         bool masked = false, bool upperCase = false);
    /// An empty path after Cancel. `filter` is in Qt's form: "CSV (*.csv)". A `start` that names no folder,
    /// a file name alone or nothing, is proposed in the user's documents folder.
    QString openFile(const QString& title, const QString& start, const QString& filter) {
        return askOpenFile(title, proposedPath(start), filter);
    }
    QString saveFile(const QString& title, const QString& start, const QString& filter) {
        return askSaveFile(title, proposedPath(start), filter);
    }
    virtual QString chooseFolder(const QString& title, const QString& start);
    /// Shows a dialog modally and returns its result.
    virtual int run(QDialog& dialog);

    /// Hands a file or an address to the desktop's program for it.
    virtual bool open(const QUrl& target);
    virtual bool startProgram(const QString& program, const QStringList& arguments = {});
    virtual void beep();

    /// Where a file dialog starts for `start`.
    static QString proposedPath(const QString& start);

protected:
    virtual QString askOpenFile(const QString& title, const QString& start, const QString& filter);
    virtual QString askSaveFile(const QString& title, const QString& start, const QString& filter);
};

Dialogs& dialogs();
/// Null brings the real ones back.
void setDialogs(Dialogs* replacement);

} // namespace zumis
