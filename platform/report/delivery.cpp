/*
 * Sends a finished report to a printer or to the preview, and reports which printer was used.
 * deliver() gives a replacement set through setDelivery() precedence over both. Otherwise it
 * prints without asking or runs the preview, which is asked for its printer afterwards.
 */
#include "platform/report/delivery.h"

#include "platform/report/painting.h"
#include "platform/report/preview.h"
#include "platform/widgets/dialogs.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace zumis::report {
namespace {

std::function<QString(const Job&)> replacement;

QPrinterInfo choosePrinter(const QString& remembered) {
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    // Tries the remembered printer, then the default, then the first installed. With none
    // installed the list contains no name, and the result is null.
    for (const QString& name : {remembered, QPrinterInfo::defaultPrinterName(), installed.value(0)})
        if (installed.contains(name))
            return QPrinterInfo::printerInfo(name);
    return {};
}

} // namespace

void setDelivery(std::function<QString(const Job&)> delivery) {
    replacement = std::move(delivery);
}

QString printJob(const Job& job, bool ask, QWidget* parent) {
    const QPrinterInfo chosen = choosePrinter(job.printer);
    if (chosen.isNull()) {
        dialogs().message("Warning", "這台電腦沒有安裝印表機，請先安裝印表機，或在預覽中另存為 PDF");
        return {};
    }
    QPrinter printer(chosen, QPrinter::HighResolution);
    if (ask) {
        // Set before the dialog is built, so that it opens with the report's own page.
        printer.setPageLayout(pageLayoutOf(job.document.format->page));
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, int(job.document.pages.size()));
        if (!dialogs().run(dialog))
            return {};
    }
    printDocument(job.document, printer);
    // Asked of the printer rather than of `chosen`, since the user may have picked another in the
    // dialog.
    return printer.printerName();
}

QString deliver(const Job& job, QWidget* parent) {
    if (replacement)
        return replacement(job);
    if (!job.preview)
        return printJob(job, false, parent);
    Preview preview(job, parent);
    dialogs().run(preview);
    return preview.printerUsed();
}

} // namespace zumis::report
