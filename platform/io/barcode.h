// Barcodes and QR codes, as images for picture fields and as vectors for the printer.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace zumis {

/// The first five are numbered as in the company's barcode setting.
enum class Symbology { Code128, Code39, Code39Extended, Ean128, Ean13, Qr };

struct Barcode {
    QString text;
    Symbology symbology = Symbology::Code128;
    bool rotated = false;  ///< turned by 270 degrees: it reads from bottom to top
    bool showText = false; ///< the human-readable line under the bars; a QR code has none

    bool operator==(const Barcode&) const = default;
};

/// Black on white with its quiet zone; null for an empty text or one that the symbology cannot
/// encode. The image remembers its barcode, also through a PNG, so that it prints as vectors.
QImage barcodeImage(const Barcode& barcode);

/// The barcode that barcodeImage() made this image from.
std::optional<Barcode> barcodeOf(const QImage& image);

/// Bars fill the box; a QR code is the largest square in its middle. Paints nothing and returns
/// false when the text cannot be encoded.
bool paintBarcode(QPainter& painter, const QRectF& box, const Barcode& barcode);

} // namespace zumis
