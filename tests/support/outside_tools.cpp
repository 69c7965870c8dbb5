#include "tests/support/outside_tools.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zumis::test {

QString outputOf(const QString& program, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120'000)) << "cannot run " << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString sheetAsShown(const QString& path) {
    return outputOf("ssconvert", {"-T", "Gnumeric_stf:stf_assistant", "-O",
                                  "separator=| format=preserve quoting-mode=never eol=unix", path, "fd://1"});
}

QString sheetAsStored(const QString& path) {
    return outputOf("ssconvert", {"-T", "Gnumeric_stf:stf_assistant", "-O",
                                  "separator=| format=raw quoting-mode=never eol=unix", path, "fd://1"});
}

void convertSpreadsheet(const QString& from, const QString& to) {
    QStringList arguments{from, to};
    if (to.endsWith(".xls"))
        arguments.prepend("--export-type=Gnumeric_Excel:excel_biff8");
    outputOf("ssconvert", arguments);
}

QStringList scannedFrom(const QImage& image) {
    const QTemporaryDir folder;
    image.save(folder.filePath("page.png"));
    QStringList codes = outputOf("zbarimg", {"-q", "--raw", "--nodbus", folder.filePath("page.png")})
                            .split('\n', Qt::SkipEmptyParts);
    codes.sort();
    return codes;
}

} // namespace zumis::test
