/*
 * Turns a text into a barcode or QR image, or stores it as PNG in a picture field. There qrKind
 * gives a QR code, kinds -1 to 100 give a barcode, and other kinds leave the field empty.
 */
#include "foundation/data/code_renderer.h"

#include "foundation/pictures.h"
#include "platform/dataset/data_set.h"
#include "platform/io/picture.h"

namespace zumis {

QImage CodeRenderer::SetBarcode(const QString& text, int kind, bool rotated) {
    Barcode barcode = companyBarcode(text, rotated);
    gpSetBarcodeType(barcode, kind);
    return barcodeImage(barcode);
}

QImage CodeRenderer::RenderQrCode(const QString& text) {
    return barcodeImage({text, Symbology::Qr});
}

void CodeRenderer::RenderBlobCode(const QString& text, Field& field, int kind, bool rotated) {
    constexpr int lastBarcodeKind = 100;
    field.clear();
    field.dataSet().post();
    if (text.isEmpty())
        return;
    // From here the row stays in edit mode, whether a picture is stored or not.
    field.dataSet().edit();
    if (kind == qrKind)
        field = Picture(RenderQrCode(text)).toPng();
    else if (kind >= companyKind && kind <= lastBarcodeKind)
        field = Picture(SetBarcode(text, kind, rotated)).toPng();
}

} // namespace zumis
