// The base of the full-screen stations. Each row of qMain is committed as it is posted, and a database error
// goes to a log and the message strip instead of a box that nobody stands by to close.
#pragma once

#include "forms/base/scan_form_design.h"
#include "foundation/forms/form_conventions.h"

namespace zumis {

class TFBarA0 : public ScanFormDesign, public FormConventions {
public:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override { leaveMainWindow(); }

    /// The first two characters of a scanned line are its command, the rest its data.
    void ParseBarInput(const QString& text);
    /// An empty text hides the strip.
    void ShowBarMsg(const QString& text);
    /// Widens the station's scroll bars for fingers, and records the width in the form's tag.
    void SetScrollWidth(int width);

    /// What is typed on the on-screen keyboard replaces the target's text.
    static void ShowKeyboard(Input* target);
    /// For a box's `onEnter`, and for its `onKey`, where F1 opens the keyboard.
    static void EdKBNumEnter(Input& box) { ShowKeyboard(&box); }
    static bool EdKBNumKeyDown(Input& box, const QKeyEvent& key);

    QString BarCommand;
    QString BarData;
    /// How often a message beeps.
    int BarBeepCount = 0;
    QString BarErrorLog = "BarError.txt";

protected:
    TFBarA0(const QString& name, const QString& caption);

    /// Runs at the first activation.
    virtual void FormShow();
    /// Enter in the scan box. A station acts on the command after calling this.
    virtual void edbarKeyPress();
    virtual void edbarExit();
    virtual void qMainNewRecord();
    virtual void qMainBeforePost();

private:
    void wireMainQuery();
    void wireKeys();
    void commitRow();
    void qMainError(const Error& error) const;
    [[noreturn]] void qMainPostError(const Error& error);

    int designTag_ = 0;
    bool shown_ = false;
};

} // namespace zumis
