// How a finished report reaches the user: in the preview, or straight from a printer.
#pragma once

#include "platform/report/document.h"

class QWidget;

namespace zumis::report {

struct Job {
    Document document;
    bool preview = true;
    /// Used when it is installed; else the default printer is.
    QString printer;
    /// Refuses the export to a spreadsheet by throwing.
    std::function<void()> beforeExport;
};

/// Returns the name of the printer that printed; empty when nothing was printed.
QString deliver(const Job& job, QWidget* parent);

/// Prints, first asking which printer and pages when `ask` is set. Tells the user when there is no printer.
QString printJob(const Job& job, bool ask, QWidget* parent);

/// Tests take the jobs themselves; an empty function restores the real way.
void setDelivery(std::function<QString(const Job&)> delivery);

} // namespace zumis::report
