// A tour of the whole program, on whatever the database holds.
#pragma once

#include "tests/driver/program_test.h"

#include <map>

namespace zumis::test {

class Tour : public ProgramTest {
protected:
    /// Opens every form, visits each of its pages and presses Query there, prepares each of its queries and
    /// prints each of its starter formats. In a window of 1366x768, every page must fit and show its captions
    /// whole, and every grid cell must be legible; at a scaling of 125 %, it must fit 1920x1080 and scroll on
    /// 1366x768. With ZUMIS_PICTURES set to a size such as 1920x1080, it
    /// leaves a picture of every page and report in build/pictures/, their names beginning with `title`.
    void visitEveryForm(const QString& title);

    /// When set, each search's period is made to reach back to this day.
    QDate dataSince;
    /// By form name: what a clerk must choose first for the form to show or print anything. By form and page
    /// name, "FAcAccountQy/TabSheet11": what the clerk does on that page, after its query, for it to show
    /// rows. A form's last page is the last one visited before its formats are printed.
    std::map<QString, std::function<void(FormDriver&)>> choices;
    /// The starter formats that their forms would not print with what the database held.
    QStringList formatsRefused;

private:
    /// The form on the screens of a scaled display: whole on a large one, scrolled on a small one. It leaves
    /// pictures of the shipment form.
    void checkScreens(FormDriver& driver, const QString& title);
    void visitPages(FormDriver& driver, const QString& title);
    void choose(FormDriver& driver, const QString& key);
    void printStarterFormats(FormDriver& driver, const QString& title);

    QStringList chosen_;
};

} // namespace zumis::test
