// Takes the reports that would be previewed or printed, for as long as it lives.
#pragma once

#include "platform/report/delivery.h"

#include <QImage>

namespace zumis::test {

class ReportCatcher {
public:
    ReportCatcher();
    ~ReportCatcher();

    /// The test fails when no report has come.
    const report::Job& last() const;
    int pageCount() const { return int(last().document.pages.size()); }
    /// The last report: a line for each row of text, a tab between its cells. Empty cells are left out.
    std::string text() const;
    /// The same for one page, counted from 1.
    std::string text(int page) const;
    /// Fine enough for scannedFrom().
    QImage image(int page = 1) const;
    /// Saves the first pages as build/pictures/<name>-1.png and so on.
    void savePictures(const QString& name, int mostPages = 3) const;

    std::vector<report::Job> jobs;
    /// The printer that the reports are said to have been printed on; empty for none.
    QString printer;
};

} // namespace zumis::test
