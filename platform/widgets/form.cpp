#include "platform/widgets/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>

namespace zumis {

Input* findInput(const ComponentOwner& owner, const DataSet& set, const QString& field) {
    Input* showing = nullptr;
    for (Input* input : owner.all<Input>()) {
        if (input->dataSet() != &set || input->fieldName().compare(field, Qt::CaseInsensitive) != 0)
            continue;
        if (input->widget().focusPolicy() != Qt::NoFocus)
            return input;
        showing = input;
    }
    return showing;
}

bool Form::closeForm() {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    return frame ? frame->close() : close();
}

void Form::closeEvent(QCloseEvent* event) {
    closed_ = closed_ || guarded([&] { FormClose(); });
    event->setAccepted(closed_);
}

Dialog::Dialog(const QString& name, const QString& caption) : Window(name, caption) {
    // Not a child: a dialog lives on its caller's stack. The desktop keeps a modal window in front anyway.
    setWindowModality(Qt::ApplicationModal);
    setWindowIcon(QApplication::windowIcon());
}

} // namespace zumis
