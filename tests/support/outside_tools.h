// Other people's programs as witnesses of what we write.
#pragma once

#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

/// Skips the rest of a test on Windows, which lacks what it needs, such as a pseudo-terminal for the far end
/// of a serial line.
#ifdef Q_OS_WIN
#define SKIP_ON_WINDOWS(why) GTEST_SKIP() << "Windows has no " << why
#else
#define SKIP_ON_WINDOWS(why) static_cast<void>(0)
#endif

namespace zumis::test {

/// What a Linux program prints, also from the Windows tests: give it files by their linuxPath(). The test
/// fails when the program cannot be run.
QString outputOf(const QString& program, const QStringList& arguments);

/// The first sheet of a workbook as Gnumeric shows it: a line for each row, "|" between the cells.
QString sheetAsShown(const QString& path);

/// The same with the values that the cells hold: a date as its day number.
QString sheetAsStored(const QString& path);

/// Has Gnumeric convert a file to the format of the target's extension (.xls is Excel 97).
void convertSpreadsheet(const QString& from, const QString& to);

/// What a scanner reads from the barcodes and QR codes on an image, sorted.
QStringList scannedFrom(const QImage& image);

} // namespace zumis::test
