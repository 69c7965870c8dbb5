// Scripted answers to everything that would wait for the user. A box that nobody expects fails the test.
#pragma once

#include "platform/widgets/dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace zumis::test {

class Boxes : public Dialogs {
public:
    Boxes() { setDialogs(this); }
    /// Fails the test when an expected box never came.
    ~Boxes() override;

    // Boxes must come in the order of these calls, each containing the given text.
    Boxes& expect(const QString& text) { return add({Message, text}); }
    Boxes& yes(const QString& question) { return add({Question, question, "yes"}); }
    Boxes& no(const QString& question) { return add({Question, question}); }
    /// No answer stands for Cancel.
    Boxes& type(const QString& prompt, std::optional<QString> answer) {
        return add({Prompt, prompt, answer});
    }
    /// The next file or folder dialog.
    Boxes& choose(const QString& path) { return add({File, {}, path}); }
    /// The next modal dialog is shown and handed to `use`.
    Boxes& operate(std::function<void(QDialog&)> use) { return add({Modal, {}, {}, std::move(use)}); }
    bool allCame() const { return script_.empty(); }

    /// Every text that was shown, oldest first.
    QStringList shown;
    /// What was handed to the desktop or started.
    QStringList opened;
    bool openingWorks = true;
    /// When set it takes every message in place of the script, for tests that cannot foresee them.
    std::function<void(const QString&)> onAnyMessage;

    void message(const QString& title, const QString& text) override;
    bool confirm(const QString& text) override;
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& initial,
                                 bool masked, bool upperCase) override;
    QString chooseFolder(const QString& title, const QString& start) override { return file(title, start); }
    int run(QDialog& dialog) override;
    bool open(const QUrl& target) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    void beep() override {}

    /// As the answer to a prompt or a file dialog: whatever it proposes.
    static inline const QString proposal = "\x01";

protected:
    QString askOpenFile(const QString& title, const QString& start, const QString&) override {
        return file(title, start);
    }
    QString askSaveFile(const QString& title, const QString& start, const QString&) override {
        return file(title, start);
    }

private:
    enum Kind { Message, Question, Prompt, File, Modal };
    struct Step {
        Kind kind;
        QString text;
        std::optional<QString> answer;
        std::function<void(QDialog&)> use;
    };

    Boxes& add(Step step);
    Step take(Kind kind, const QString& text);
    QString file(const QString& title, const QString& start) {
        const QString answer = take(File, title).answer.value_or(QString());
        return answer == proposal ? start : answer;
    }

    std::deque<Step> script_;
};

} // namespace zumis::test
