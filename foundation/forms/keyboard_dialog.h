// The on-screen keyboard of stations that have a touch screen.
#pragma once

#include "platform/widgets/form.h"

namespace zumis {

class TFMisKeyboard : public Dialog {
public:
    /// OK replaces the text of `target`, which may be null.
    explicit TFMisKeyboard(Input* target);

private:
    Button& addKey(const QString& name, const QString& caption, const Handler& action);
    Button& addCharacterKey(const QString& padName, QChar character);
    void fillPad(Panel& pad, const QString& characters, int columns);
    void PgCtlKbChange();
    void Pn123OKClick();

    Input* target_;
    Edit& EdKbValue = add<Edit>("EdKbValue");
    Pages& PgCtlKb = add<Pages>("PgCtlKb");
    Panel& Pn123 = add<Panel>("Pn123");
    Panel& PnAbc = add<Panel>("PnAbc");
};

} // namespace zumis
