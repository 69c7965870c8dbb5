// The report formats that the database keeps for each form, and what a form's report combo does with them.
#pragma once

#include "platform/dataset/component.h"

namespace zumis {

class Combo;

/// A form's routine that may rewrite a printed text; a format calls it with hook=<its component name>.
class ReportTextHook : public Component {
public:
    explicit ReportTextHook(std::function<void(QString& text)> routine) : rewrite(std::move(routine)) {}

    std::function<void(QString& text)> rewrite;
};

/// Numbered as the function keys of the report combo.
enum class ReportAction {
    Run = 0,
    Design = 1,
    Choose = 2, // only creates a missing format and records the choice
    Load = 3,
    Save = 4,
    SwitchStyle = 5,
    Duplicate = 7,
    Delete = 8,
    Print = 9,
};

class ReportStore {
public:
    /// Lists the form's formats after an empty entry, chooses the user's last one and shows the combo.
    static void FillReportCombo(const QString& formName, Combo& combo);

    /// Acts on the format that the combo names, over the data sets of `form` and of the data modules. False
    /// when the combo is empty, or names no format and none may be created.
    static bool RunReport(const QString& formName, Combo& combo, ReportAction action, bool createMissing,
                          ComponentOwner& form);

    /// Previews a format that is part of the form instead of being stored.
    static void PreviewOwnReport(ComponentOwner& form, const QString& reportName, const QString& formatText);
    /// Records which printer the user sent such a report to.
    static void SavePrinterChoice(const ComponentOwner& form, const QString& reportName,
                                  const QString& printer);

    /// At login: offers each ".QR2" file of the program folder in place of the stored format of its name.
    static void OfferReportFiles();
};

} // namespace zumis
