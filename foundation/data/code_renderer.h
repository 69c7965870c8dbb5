// Barcodes and QR codes for picture fields and report pictures, as the company's settings want them.
#pragma once

#include <QImage>

namespace zumis {

class Field;

class CodeRenderer {
public:
    /// Kinds of code beside the numbers of gpSetBarcodeType.
    static constexpr int companyKind = -1;
    static constexpr int code39Kind = 1;
    static constexpr int qrKind = 999;

    // Both give a null image for a text that cannot be encoded.
    static QImage SetBarcode(const QString& text, int kind = companyKind, bool rotated = false);
    static QImage RenderQrCode(const QString& text);

    /// Empties the field and posts its row, then puts the code of the text into it. The caller posts that.
    static void RenderBlobCode(const QString& text, Field& field, int kind = companyKind,
                               bool rotated = false);
};

} // namespace zumis
