// Other people's programs as witnesses of what we write.
#pragma once

#include <QImage>
#include <QStringList>

namespace zumis::test {

/// What a program prints. The test fails when the program cannot be run.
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
