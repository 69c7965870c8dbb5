/*
 * Runs command-line programs through outputOf and returns what they print as text. The spreadsheet
 * functions differ in the options they give ssconvert; the barcode function first saves its image
 * in a temporary folder, which lasts until the program has ended. A failed EXPECT does not stop
 * the caller, which goes on with whatever output there is.
 */
#include "tests/support/outside_tools.h"

#include "tests/support/linux_programs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zumis::test {

// Through the shell, which keeps the program's remarks on its error output out of what it prints.
QString outputOf(const QString& program, const QStringList& arguments) {
    QProcessEnvironment settings;
    settings.insert("LC_ALL", "C.UTF-8");
    // After the script, sh takes the next word as $0 and the rest as $@, so no argument is parsed
    // as shell code.
    LinuxProgram run("/bin/sh", QStringList{"-c", R"(exec "$0" "$@" 2>/dev/null)", program} + arguments,
                     settings);
    EXPECT_TRUE(run.waitForFinished(120'000)) << "cannot run " << program.toStdString();
    // The shell ends with 127 when it finds no such command; other exit codes pass unnoticed here.
    EXPECT_NE(run.exitCode(), 127) << "there is no " << program.toStdString();
    return QString::fromUtf8(run.output());
}

QString sheetAsShown(const QString& path) {
    return outputOf("ssconvert",
                    {"-T", "Gnumeric_stf:stf_assistant", "-O",
                     "separator=| format=preserve quoting-mode=never eol=unix", linuxPath(path), "fd://1"});
}

QString sheetAsStored(const QString& path) {
    return outputOf("ssconvert",
                    {"-T", "Gnumeric_stf:stf_assistant", "-O",
                     "separator=| format=raw quoting-mode=never eol=unix", linuxPath(path), "fd://1"});
}

void convertSpreadsheet(const QString& from, const QString& to) {
    QStringList arguments{linuxPath(from), linuxPath(to)};
    if (to.endsWith(".xls"))
        arguments.prepend("--export-type=Gnumeric_Excel:excel_biff8");
    outputOf("ssconvert", arguments);
}

QStringList scannedFrom(const QImage& image) {
    const QTemporaryDir folder;
    image.save(folder.filePath("page.png"));
    QStringList codes =
        outputOf("zbarimg", {"-q", "--raw", "--nodbus", linuxPath(folder.filePath("page.png"))})
            .split('\n', Qt::SkipEmptyParts);
    codes.sort();
    return codes;
}

} // namespace zumis::test
