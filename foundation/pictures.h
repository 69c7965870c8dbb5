// Item photos and drawings in picture boxes, and barcodes in the company's symbology.
//
// A picture box remembers in its hint which file it shows. What goes wrong is written on the picture itself
// and into "Debug.log", never into a message box: these routines run while the user scrolls.
#pragma once

#include "platform/io/barcode.h"

namespace zumis {

class PictureBox;

/// Shows a photo, unless the box shows that file already.
void gpLoadPicture(const QString& fileName, PictureBox& box);

/// Shows a drawing or a picture; true when it was loaded. Without `force` a file that is showing is left
/// alone, and diagnostics mode shows only the file's name.
bool gpLoadDrawing(PictureBox& box, const QString& fileName, bool force = false);

/// Writes a text on a picture and logs it. An empty picture first becomes a white one of `size`.
void gpDrawReportImageText(QImage& image, const QString& text, QSize size = {400, 300});

/// 0 Code 128, 1 Code 39, 2 Code 39 extended, 3 EAN-128, 4 EAN-13; any other number changes nothing.
void gpSetBarcodeType(Barcode& barcode, int typeNo);

/// With the symbology and the human-readable line that the settings ask for.
Barcode companyBarcode(const QString& text, bool rotated = false);

} // namespace zumis
