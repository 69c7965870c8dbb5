// Draws laid-out pages: on a painter, as images, on a printer and into a PDF file.
#pragma once

#include "platform/report/document.h"

#include <QImage>
#include <QPageLayout>

class QPrinter;

namespace zumis::report {

/// The painter's units are millimetres and its origin the paper's corner.
void paintElement(QPainter& painter, const Format& format, const Element& element);
void paintPage(QPainter& painter, const Document& document, int page);

QImage pageImage(const Document& document, int page, int dotsPerInch);

/// The whole sheet: a format has its own margins.
QPageLayout pageLayoutOf(const PageSetup& setup);
/// Prints the printer's page range on the format's paper. Raises when the job cannot be started.
void printDocument(const Document& document, QPrinter& printer);
/// With embedded fonts and searchable text. Raises when the file cannot be written.
void writePdf(const Document& document, const QString& path);
/// The pages' texts in rows and columns, with numbers as numbers. Raises likewise.
void writeSpreadsheet(const Document& document, const QString& path);

} // namespace zumis::report
