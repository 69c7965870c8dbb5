#include "platform/widgets/dialogs.h"

#include "platform/widgets/inputs.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>

namespace zumis {
namespace {

Dialogs* installed = nullptr;

int showBox(QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, QString(text).remove(u'\r'), buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // A box fits its text, and the window's frame shortens a title that is wider: keep the title whole, with
    // room for the frame's icon and buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = box.fontMetrics().horizontalAdvance(title) * 3 / 2 + 160;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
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
    edit->setMaxLength(std::max(255, static_cast<int>(initial.size())));
    edit->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    edit->upperCase = upperCase;
    edit->onReturn = [&] { dialog.accept(); };
    edit->setText(initial);
    edit->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    for (QWidget* widget : std::initializer_list<QWidget*>{label, edit, buttons})
        layout->addWidget(widget);
    return run(dialog) == QDialog::Accepted ? std::optional(edit->text()) : std::nullopt;
}

QString Dialogs::openFile(const QString& title, const QString& start, const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, start, filter);
}

QString Dialogs::saveFile(const QString& title, const QString& start, const QString& filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, start, filter);
}

QString Dialogs::chooseFolder(const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start);
}

int Dialogs::run(QDialog& dialog) {
    return dialog.exec();
}

bool Dialogs::open(const QUrl& target) {
    return QDesktopServices::openUrl(target);
}

bool Dialogs::startProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

void Dialogs::beep() {
    QApplication::beep();
}

} // namespace zumis
