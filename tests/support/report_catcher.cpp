/*
 * Puts itself in the place of the report delivery and keeps a copy of each job, from which a test
 * then reads the text or pictures of the last one.
 */
#include "tests/support/report_catcher.h"

#include "platform/report/painting.h"
#include "tests/support/paths.h"

#include <QDir>

namespace zumis::test {

ReportCatcher::ReportCatcher() {
    report::setDelivery([this](const report::Job& job) {
        jobs.push_back(job);
        return printer;
    });
}

ReportCatcher::~ReportCatcher() {
    // The delivery set by the constructor captures this object, so it must be gone before the
    // object is.
    report::setDelivery({});
}

const report::Job& ReportCatcher::last() const {
    if (jobs.empty())
        throw Error("no report was previewed or printed");
    return jobs.back();
}

std::string ReportCatcher::text() const {
    std::string all;
    for (int page = 1; page <= pageCount(); ++page)
        all += text(page);
    return all;
}

std::string ReportCatcher::text(int page) const {
    // Pages count from 1 here and from 0 in the vector; at() throws for a page that the report
    // lacks.
    return last().document.pages.at(size_t(page - 1)).text().toStdString();
}

QImage ReportCatcher::image(int page) const {
    return report::pageImage(last().document, page - 1, 300);
}

void ReportCatcher::savePictures(const QString& name, int mostPages) const {
    QDir().mkpath(buildPath("pictures"));
    for (int page = 0; page < std::min(pageCount(), mostPages); ++page)
        report::pageImage(last().document, page, 110)
            .save(buildPath(QString("pictures/%1-%2.png").arg(name).arg(page + 1)));
}

} // namespace zumis::test
