/*
 * Builds a dialog around its own copy of a job: a tool bar on top, the pages below it, and a line
 * at the bottom that tells where the last export went. The page number box and the zoom list drive
 * the page view through signals, and the view reports the page it shows back to the box. Printing
 * and exporting both work from that same copy of the job.
 */
#include "platform/report/preview.h"

#include "platform/report/page_view.h"
#include "platform/report/painting.h"
#include "platform/report/tool_bar.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/theme.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>

namespace zumis::report {

// view_ is built from the document in job_, not from the caller's job, so job_ must stay declared
// before view_.
Preview::Preview(const Job& job, QWidget* parent)
    : QDialog(parent), job_(job), view_(new PageView(job_.document)), saved_(new QLabel) {
    setWindowTitle("預覽列印　" + job.document.title);
    auto& bar = *new ToolBar;
    bar.add(
           "print", "列印…", [this] { print(); }, QKeySequence::Print)
        ->setIcon(icon("print"));
    bar.add("pdf", "另存 PDF…", [this] { exportTo("PDF", "pdf", writePdf); })->setIcon(icon("save"));
    bar.add("xlsx", "轉出 Excel…",
            [this] {
                // The hook is optional and runs for Excel only, before a file name is asked for.
                if (job_.beforeExport)
                    job_.beforeExport();
                exportTo("Excel", "xlsx", writeSpreadsheet);
            })
        ->setIcon(icon("send"));
    bar.addSeparator();
    addPaging(bar);
    bar.addSeparator();
    addZoom(bar);
    bar.addSeparator();
    bar.add("close", "關閉", [this] { reject(); })->setIcon(icon("close"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(&bar);
    layout->addWidget(view_);
    saved_->setObjectName("saved");
    saved_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    saved_->setContentsMargins(6, 2, 6, 2);
    saved_->hide();
    layout->addWidget(saved_);
    makeRoomy(*this);
    view_->setFocus();
}

void Preview::addPaging(ToolBar& bar) {
    const int count = int(job_.document.pages.size());
    auto* number = new QSpinBox;
    number->setObjectName("page");
    number->setRange(1, count);
    number->setPrefix("第 ");
    number->setSuffix(QString(" / %1 頁").arg(count));
    number->setButtonSymbols(QSpinBox::NoButtons);
    number->setAlignment(Qt::AlignCenter);
    // Without this, typing 12 would jump to page 1 on the way; now the value counts once the entry
    // is finished.
    number->setKeyboardTracking(false);
    connect(number, &QSpinBox::valueChanged, view_, [this](int page) { view_->showPage(page - 1); });
    view_->onPageShown = [number](int page) {
        // The view already shows this page. Unblocked, setValue() would send it back through
        // showPage(). Pages count from 0 in the view and from 1 in the box.
        const QSignalBlocker quiet(number);
        number->setValue(page + 1);
    };
    bar.add(
           "first", "第一頁", [=] { number->setValue(1); }, Qt::Key_Home)
        ->setIcon(icon("first"));
    // The buttons only change the number; the box clamps it to its range, so going back from page
    // 1 does nothing.
    bar.add(
           "previous", "上一頁", [=] { number->setValue(number->value() - 1); }, Qt::Key_PageUp)
        ->setIcon(icon("prior"));
    bar.addWidget(number);
    bar.add(
           "next", "下一頁", [=] { number->setValue(number->value() + 1); }, Qt::Key_PageDown)
        ->setIcon(icon("next"));
    bar.add(
           "last", "最後一頁", [=] { number->setValue(count); }, Qt::Key_End)
        ->setIcon(icon("last"));
}

void Preview::addZoom(ToolBar& bar) {
    auto* zoom = new QComboBox;
    zoom->setObjectName("zoom");
    zoom->addItem("整頁", PageView::fitPage);
    for (const int percent : {50, 75, 100, 125, 150, 200, 300})
        zoom->addItem(QString("%1%").arg(percent), percent / 100.0);
    zoom->addItem("頁寬", PageView::fitWidth);
    connect(zoom, &QComboBox::currentIndexChanged, view_,
            [this, zoom] { view_->setZoom(zoom->currentData().toDouble()); });
    // Set after the connection, so that the change from the first entry also reaches the view.
    zoom->setCurrentText("100%");
    const auto step = [zoom](int by) {
        // The upper bound leaves out the last entry, the page width: of nine entries, steps reach
        // 0 to 7, from the whole page to 300%.
        zoom->setCurrentIndex(std::clamp(zoom->currentIndex() + by, 0, zoom->count() - 2));
    };
    bar.add(
        "zoomOut", "縮小", [=] { step(-1); }, QKeySequence::ZoomOut);
    bar.addWidget(zoom);
    bar.add(
        "zoomIn", "放大", [=] { step(1); }, QKeySequence::ZoomIn);
}

void Preview::print() {
    // An empty name leaves the printer as it was; any other is kept in the job for the next
    // printing.
    if (const QString printer = printJob(job_, true, this); !printer.isEmpty())
        printerUsed_ = job_.printer = printer;
}

void Preview::exportTo(const QString& kind, const QString& extension,
                       void (*write)(const Document&, const QString&)) {
    const QString title = job_.document.title.trimmed().isEmpty() ? "報表" : job_.document.title.trimmed();
    // Windows forbids these characters in file names: "A/B: 1" becomes "A_B_ 1".
    const QString name = QString(title).replace(QRegularExpression(R"([\\/:*?"<>|])"), "_");
    QString path = dialogs().saveFile("另存新檔", name + '.' + extension, kind + " (*." + extension + ')');
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += '.' + extension;
    try {
        // When writing raises an Error, the line below still names the last successful export, if
        // any.
        write(job_.document, path);
        saved_->setText("已存到 " + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        saved_->show();
    } catch (const Error& error) {
        dialogs().message("Warning", error.message());
    }
}

} // namespace zumis::report
