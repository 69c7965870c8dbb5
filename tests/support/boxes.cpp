/*
 * Answers the program's dialogs from a queue of expected steps. Each dialog call asks take for the
 * front step, which must be of the same kind and have a text that the shown one contains. Where
 * the front step does not fit, the test fails but the program goes on as if the user had
 * cancelled. Steps still queued at the end fail the test as well.
 */
#include "tests/support/boxes.h"

#include "tests/support/printers.h"

#include <QDialog>

namespace zumis::test {

Boxes::~Boxes() {
    for (const Step& step : script_)
        ADD_FAILURE() << "An expected box never came: " << step.text.toStdString();
    // The program must not keep a pointer to this object once it is gone.
    setDialogs(nullptr);
}

Boxes& Boxes::add(Step step) {
    script_.push_back(std::move(step));
    return *this;
}

Boxes::Step Boxes::take(Kind kind, const QString& text) {
    shown << text;
    // An empty expected text is contained in every text, so the steps of choose and operate fit
    // whatever title comes.
    if (script_.empty() || script_.front().kind != kind || !text.contains(script_.front().text)) {
        ADD_FAILURE() << "Unexpected box: " << text.toStdString()
                      << (script_.empty() ? "" : "\nExpected: " + script_.front().text.toStdString());
        // The queue is left as it was, so the expected box can still come later. The step returned
        // has no answer and no action, which callers read as No, Cancel or Rejected.
        return {kind};
    }
    Step step = std::move(script_.front());
    script_.pop_front();
    return step;
}

void Boxes::message(const QString&, const QString& text) {
    if (onAnyMessage)
        onAnyMessage(text);
    else
        take(Message, text);
}

bool Boxes::confirm(const QString& text) {
    // Only the presence of an answer counts: yes queues one and no does not.
    return take(Question, text).answer.has_value();
}

std::optional<QString> Boxes::input(const QString&, const QString& prompt, const QString& initial, bool,
                                    bool upperCase) {
    const auto answer = take(Prompt, prompt).answer;
    // The proposal is returned as it stands, while a typed "ab" becomes "AB" if upper case is
    // wanted. Cancel stays without a value.
    return answer == proposal ? initial : answer && upperCase ? answer->toUpper() : answer;
}

int Boxes::run(QDialog& dialog) {
    const Step step = take(Modal, dialog.windowTitle());
    if (!step.use)
        return QDialog::Rejected;
    dialog.show();
    QApplication::processEvents();
    // The dialog is shown without a loop of its own, so this call works it directly and its result
    // is what accept or reject left. The step has already left the queue, so boxes that come up
    // meanwhile meet the next ones.
    step.use(dialog);
    dialog.hide();
    return dialog.result();
}

bool Boxes::open(const QUrl& target) {
    // The target is noted even when openingWorks is false, so a test can see what a failed opening
    // was for.
    opened << (target.isLocalFile() ? target.toLocalFile() : target.toString());
    return openingWorks;
}

bool Boxes::startProgram(const QString& program, const QStringList& arguments) {
    opened << (QStringList(program) + arguments).join(u' ');
    return openingWorks;
}

} // namespace zumis::test
