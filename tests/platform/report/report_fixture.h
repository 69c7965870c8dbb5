// Memory tables to run report formats over.
#pragma once

#include "platform/dataset/mem_table.h"
#include "platform/report/layout.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace zumis::test {

// Base of the report tests: a form that owns the tables, and an environment through which formats
// find them by name.
class ReportFixture : public testing::Test {
protected:
    ReportFixture() {
        header.define({{"syscom"},
                       {"sysadd"},
                       {"systel"},
                       {"sysfax"},
                       {"sysid"},
                       {"rpdate_date"},
                       {"gsuser"},
                       {"gtnow", FieldType::DateTime}});
        // One header row with a fixed clock, so printed dates do not depend on the day of the run.
        header.setRows(
            {{"精工螺絲股份有限公司", "高雄市岡山區本工路17號", "TEL:07-6221234", "FAX:07-6225678",
              "統編:12345675", "2024/03/01-2024/03/31", "ANN", Value(QDate(2024, 4, 2), QTime(9, 30))}});
        lines.define({{"CUSTNO", FieldType::Text, 0, "客戶"},
                      {"ITEM", FieldType::Text, 0, "品名"},
                      {"AMT", FieldType::Number, 4, "金額"}});
        // The form is searched when a name is asked for, so tables that a test adds later are
        // found as well.
        environment.findSet = [this](const QString& name) { return form.find<DataSet>(name); };
        environment.setNames = {"lines", "MtRePort"};
        environment.headerSet = "MtRePort";
    }

    /// Items "item1", "item2"... of 1.1 each, a hundred to a customer.
    void fillLines(int count) {
        std::vector<Values> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back({QString("C%1").arg(i / 100), QString("item%1").arg(i + 1), 1.1_c});
        lines.setRows(rows);
    }

    report::Document run(const QString& body) {
        // The header line goes in front here; bodies must not bring their own.
        return report::layOut(report::readFormat(("ZuMisReport 1\n" + body).toUtf8()), environment);
    }

    QStringList pagesOf(const QString& body) {
        QStringList pages;
        // Naming the member directly keeps the returned Document alive for the whole loop.
        // Fetching the pages through a function that returns a reference would not.
        for (const report::Page& page : run(body).pages)
            pages << page.text().trimmed().replace('\n', " / ").replace('\t', ' ');
        return pages;
    }

    // Must stay ahead of header and lines: members are initialised in this order, and both
    // references point to tables added to this form.
    ComponentOwner form{"Form"};
    MemTable& header = form.add<MemTable>("MtRePort");
    MemTable& lines = form.add<MemTable>("lines");
    report::Environment environment;
};

} // namespace zumis::test
