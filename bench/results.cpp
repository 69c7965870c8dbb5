/*
 * Times pieces of work and gathers the results of the whole run in one global table. The cases add
 * rows, through compare or directly, and remarks; googletest calls TearDown after the last case,
 * which prints both and, if asked, writes the rows to a file.
 */
#include "bench/results.h"

#include "platform/io/files.h"

#include <QStringList>

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <cstdio>

namespace zumis::bench {
namespace {

class Table : public testing::Environment {
public:
    QList<QStringList> rows{{"case", "ms", "reference_ms", "ratio", "limit"}};
    QStringList remarks;

    void TearDown() override {
        QString file;
        std::printf("\n");
        // The headings pass through the same loop; their words convert to 0, so they are not
        // marked.
        for (const QStringList& row : rows) {
            QString line = row.first().leftJustified(16);
            for (const QString& figure : row.mid(1))
                line += figure.rightJustified(14);
            // Compares the figures as printed, with two decimals: a ratio of 1.504 reads 1.50 and
            // is not over a limit of 1.5.
            std::printf("%s%s\n", qPrintable(line), row[3].toDouble() > row[4].toDouble() ? "  over" : "");
            file += row.join(u'\t') + u'\n';
        }
        std::printf("\n%s\n", qPrintable(remarks.join(u'\n')));
        if (const QString path = qEnvironmentVariable("ZUMIS_BENCH_TABLE"); !path.isEmpty())
            writeWholeFile(path, file.toUtf8());
    }
};

// Registered while statics are initialised, before the tests run. Googletest owns the object and
// deletes it.
Table& table = *static_cast<Table*>(testing::AddGlobalTestEnvironment(new Table));

} // namespace

double millisecondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    // With an even count this is the upper of the two middle values; an empty list throws.
    return values.at(values.size() / 2);
}

void compare(const QString& name, double limit, int rounds, const Round& measured, const Round& reference) {
    measured();
    reference();
    std::vector<double> times, referenceTimes;
    for (int round = 0; round < rounds; ++round) {
        times.push_back(measured());
        referenceTimes.push_back(reference());
    }
    enterRow(name, limit, median(times), median(referenceTimes));
}

void enterRow(const QString& name, double limit, double ms, double referenceMs) {
    const auto text = [](double figure) { return QString::number(figure, 'f', 2); };
    table.rows << QStringList{name, text(ms), text(referenceMs), text(ms / referenceMs), text(limit)};
}

void enterRemark(const QString& text) {
    table.remarks << text;
}

} // namespace zumis::bench
