/*
 * Shows the program's message boxes, prompts and file choosers, and starts other programs. Callers
 * go through dialogs(), which gives the installed replacement or else one shared real object. Each
 * modal call makes a FocusReturn before its box opens, and its destructor puts activation and
 * focus back once the box has closed. message() and confirm() share showBox(), while input()
 * builds its own dialog and shows it through the virtual run(), so replacing run() covers it too.
 */
#include "platform/widgets/dialogs.h"

#include "platform/core/program_folder.h"

#include "platform/widgets/entry_order.h"
#include "platform/widgets/inputs.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>

namespace zumis {
namespace {

// Not owned: a replacement has to stay alive until another one or null is set.
Dialogs* installed = nullptr;

/// Hands the activation and the focus back to the window, the form and the box that had them when a modal
/// box opened. Left alone, the window system activates whatever it likes when the box closes, and when the
/// focused box went away meanwhile the desk gives the focus, and with it the activation, to another form.
class FocusReturn {
public:
    // Taken before the box opens, since opening it moves the focus. The loop climbs from the
    // focused widget to the nearest subwindow around it; without one, frame_ stays null.
    FocusReturn() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {
        for (QWidget* widget = focus_; widget && !frame_; widget = widget->parentWidget())
            frame_ = qobject_cast<QMdiSubWindow*>(widget);
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

    ~FocusReturn() {
        if (!window_ || !window_->isVisible())
            return;
        // The form comes first, because activating a subwindow moves the focus into it and would
        // undo a focus set earlier.
        if (frame_ && frame_->mdiArea() && frame_->isVisible() &&
            frame_->mdiArea()->activeSubWindow() != frame_)
            frame_->mdiArea()->setActiveSubWindow(frame_);
        // The box may have been hidden, disabled or moved to another window meanwhile. Then the
        // form keeps a focused box that still takes entry, or gets its first one.
        if (focus_ && focus_->window() == window_ && focus_->isVisible() && focus_->isEnabled())
            focus_->setFocus(Qt::ActiveWindowFocusReason);
        else if (frame_ && frame_->widget())
            focusFirstEntry(*frame_->widget());
        window_->activateWindow();
    }

private:
    // These become null when their widget is destroyed while the box is open, which the destructor
    // relies on.
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
    QPointer<QMdiSubWindow> frame_;
};

int showBox(QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, QString(text).remove(u'\r'), buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // A box fits its text, and the window's frame shortens a title that is wider: keep the title whole, with
    // room for the frame's icon and buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = box.fontMetrics().horizontalAdvance(title) * 3 / 2 + 160;
        // An empty item in a new last row, across all columns, widens the box without moving its
        // parts. A title 200 pixels wide asks for 200 * 3 / 2 + 160 = 460. A minimum width set on
        // the box itself would not hold, as QMessageBox fixes its own size.
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    // Made while the box is still unshown, so the active window is the user's. Being declared
    // later, it is destroyed before the box.
    const FocusReturn focusReturn;
    return box.exec();
}

} // namespace

Dialogs& dialogs() {
    static Dialogs real;
    return installed ? *installed : real;
}

void setDialogs(Dialogs* replacement) {
    installed = replacement;
}

void Dialogs::message(const QString& title, const QString& text) {
    showBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

bool Dialogs::confirm(const QString& text) {
    // Escape counts as No, the one button with that role.
    return showBox(QMessageBox::Question, "確認", text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> Dialogs::input(const QString& title, const QString& prompt, const QString& initial,
                                      bool masked, bool upperCase) {
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setMinimumWidth(dialog.fontMetrics().averageCharWidth() * 45);
    auto* label = new QLabel(prompt);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    auto* edit = new Edit;
    // Set before the text, which would otherwise be cut: an initial text of 300 characters raises
    // the limit to 300, a shorter one leaves 255.
    edit->setMaxLength(std::max(255, static_cast<int>(initial.size())));
    edit->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    edit->upperCase = upperCase;
    // Without a handler, Enter would move on to the next input instead of accepting.
    edit->onReturn = [&] { dialog.accept(); };
    edit->setText(initial);
    edit->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The layout makes the dialog the parent of the three widgets, so they are deleted with it.
    auto* layout = new QVBoxLayout(&dialog);
    for (QWidget* widget : std::initializer_list<QWidget*>{label, edit, buttons})
        layout->addWidget(widget);
    // The text is read while the dialog still exists. OK on an empty box gives an empty string,
    // which differs from the nothing of Cancel.
    return run(dialog) == QDialog::Accepted ? std::optional(edit->text()) : std::nullopt;
}

QString Dialogs::askOpenFile(const QString& title, const QString& start, const QString& filter) {
    const FocusReturn focusReturn;
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, start, filter);
}

QString Dialogs::askSaveFile(const QString& title, const QString& start, const QString& filter) {
    const FocusReturn focusReturn;
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, start, filter);
}

QString Dialogs::proposedPath(const QString& start) {
    // "list.csv" goes into the documents folder and an empty start gives the folder itself;
    // "out/list.csv" stays as it is. The name is appended without a separator, so
    // documentsFolder() has to end in one. Backslashes are tested separately because only Windows
    // treats them as separators.
    return QFileInfo(start).isRelative() && !start.contains(u'/') && !start.contains(u'\\')
               ? QDir::fromNativeSeparators(documentsFolder()) + start
               : start;
}

QString Dialogs::chooseFolder(const QString& title, const QString& start) {
    const FocusReturn focusReturn;
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start);
}

int Dialogs::run(QDialog& dialog) {
    const FocusReturn focusReturn;
    return dialog.exec();
}

bool Dialogs::open(const QUrl& target) {
    return QDesktopServices::openUrl(target);
}

bool Dialogs::startProgram(const QString& program, const QStringList& arguments) {
    // The program runs on independently, even after this one ends; true means only that it
    // started, not how it finished.
    return QProcess::startDetached(program, arguments);
}

void Dialogs::beep() {
    QApplication::beep();
}

} // namespace zumis
