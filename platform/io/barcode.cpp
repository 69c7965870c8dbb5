/*
 * Encodes a text with the Zint library into dark rectangles measured in modules, then paints those
 * through QPainter, so that images and printed vectors come from the same routine. configure()
 * selects the symbology and the bytes, encode() runs the encoder and converts its vector output,
 * and paintPattern() scales the result into a box. A text that is refused travels up as an empty
 * optional and ends as a null image or as false. barcodeImage() also stores the barcode's fields
 * in the image's text entries, from which barcodeOf() rebuilds them without looking at a pixel.
 */
#include "platform/io/barcode.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace zumis {
namespace {

constexpr int barQuietZone = 10; // in modules, as the standards ask
constexpr int qrQuietZone = 4;
// Only the proportions of an image depend on this; paintPattern() stretches bars to whatever
// height the box has.
constexpr int barHeightModules = 50;
constexpr int pixelsPerBarModule = 2;
constexpr int pixelsPerQrModule = 4;
// The caption's part of the height is taken from the bars: in a box 100 high they keep 74.
constexpr double captionShare = 0.26;
constexpr int latin1Eci = 3; // without a designator a scanner guesses the code page, often Shift JIS
constexpr int utf8Eci = 26;
// barcodeOf() finds its data under these two keys, so images saved earlier are recognized only
// while the keys stay the same.
const QString textKey = QStringLiteral("BarcodeText");
const QString styleKey = QStringLiteral("BarcodeStyle");

/// The dark areas of a symbol, measured in modules, quiet zone included.
struct Pattern {
    QSizeF size;
    std::vector<QRectF> dark;
    QString caption;
};

// Compares UTF-16 units, so a character beyond U+FFFF counts as two surrogates and fails both
// limits used here.
bool allBelow(const QString& text, char16_t limit) {
    return std::ranges::all_of(text, [&](QChar c) { return c.unicode() < limit; });
}

/// EAN-128 data is "(01)...(10)..." or a plain run that starts with its application identifier.
QString withBracketedIdentifiers(const QString& text) {
    if (text.startsWith('('))
        return text;
    // The first two characters become the identifier: "0112345678901231" turns into
    // "(01)12345678901231". Two characters or fewer leave no data, and the null string makes
    // encode() refuse.
    return text.size() > 2 ? '(' + text.left(2) + ')' + text.mid(2) : QString();
}

/// Sets the encoder up and returns the bytes to encode, or none when the text does not fit.
QByteArray configure(zint_symbol& symbol, const Barcode& barcode) {
    static const QRegularExpression ean13("\\A[0-9]{12,13}\\z");
    const QString& text = barcode.text;
    symbol.input_mode = UNICODE_MODE;
    switch (barcode.symbology) {
    case Symbology::Code128:
        symbol.symbology = BARCODE_CODE128;
        break;
    case Symbology::Code39:
        symbol.symbology = BARCODE_CODE39;
        break;
    case Symbology::Code39Extended:
        symbol.symbology = BARCODE_EXCODE39;
        break;
    case Symbology::Ean128:
        symbol.symbology = BARCODE_GS1_128;
        // Replaces the Unicode mode set above. Round brackets mark the identifiers, and the
        // encoder does not check the data behind them.
        symbol.input_mode = GS1_MODE | GS1PARENS_MODE | GS1NOCHECK_MODE;
        return withBracketedIdentifiers(text).toUtf8();
    case Symbology::Ean13:
        // The encoder would turn a shorter number into another symbology.
        symbol.symbology = BARCODE_EANX;
        // Twelve digits come without the check digit, thirteen with it. \z, unlike $, does not let
        // a trailing line break through.
        return ean13.match(text).hasMatch() ? text.toLatin1() : QByteArray();
    case Symbology::Qr:
        symbol.symbology = BARCODE_QRCODE;
        // "ABC" needs no designator, "é" gets the Latin-1 one and "中" the UTF-8 one. The bytes
        // handed over are UTF-8 in each case; the encoder converts them.
        symbol.eci = allBelow(text, 0x80) ? 0 : allBelow(text, 0x100) ? latin1Eci : utf8Eci;
        break;
    }
    return text.toUtf8();
}

std::optional<Pattern> encode(const Barcode& barcode) {
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    const QByteArray data = configure(*symbol, barcode);
    symbol->show_hrt = 0;
    symbol->output_options |= BARCODE_NO_QUIET_ZONES;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    // Empty data is how configure() reports a refusal, so it must not reach the encoder. The
    // length is checked before it is narrowed to int, and results below ZINT_ERROR are mere
    // warnings.
    if (data.isEmpty() || data.size() > ZINT_MAX_DATA_LEN ||
        ZBarcode_Encode_and_Buffer_Vector(symbol.get(), bytes, int(data.size()), 0) >= ZINT_ERROR)
        return std::nullopt;

    const bool qr = barcode.symbology == Symbology::Qr;
    const double quiet = qr ? qrQuietZone : barQuietZone;
    const double unit = 2; // the encoder's vector units in one module
    // An EAN-13 is 190 vector units wide: 95 modules, and 115 with ten quiet ones on each side.
    const double width = symbol->vector->width / unit + 2 * quiet;
    Pattern pattern{{width, qr ? width : barHeightModules}, {}, {}};
    // Bars ignore the encoder's vertical values and span the full pattern height; only a QR code
    // uses them.
    for (const auto* r = symbol->vector->rectangles; r; r = r->next)
        pattern.dark.emplace_back(quiet + r->x / unit, qr ? quiet + r->y / unit : 0, r->width / unit,
                                  qr ? r->height / unit : barHeightModules);
    // A 12-digit EAN-13 lacks its check digit in the given text, so the caption comes from the
    // encoder, which adds it.
    if (barcode.showText && !qr)
        pattern.caption = barcode.symbology == Symbology::Ean13
                              ? QString::fromUtf8(reinterpret_cast<const char*>(symbol->text))
                              : barcode.text;
    return pattern;
}

void paintCaption(QPainter& painter, const QRectF& box, const QString& caption) {
    QFont font("Arial");
    font.setPixelSize(100);
    QPainterPath letters;
    letters.addText(0, 0, font, caption);
    const QRectF bounds = letters.boundingRect();
    // The letters were laid out at 100 pixels and are scaled as outlines. Height normally decides;
    // a long caption shrinks further to fit the width. The lower limit of 1 avoids a division by
    // zero for blanks.
    const double scale = std::min(box.height() / 110, box.width() / std::max(bounds.width(), 1.0));
    painter.translate(box.center().x(), box.top() + box.height() * 0.8);
    painter.scale(scale, scale);
    painter.translate(-bounds.center().x(), 0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(letters, Qt::black);
}

/// Narrows a length until a module is a whole number of device dots: uneven bars scan badly.
double fitToDots(double length, double modules, const QTransform& toDevice) {
    // The length of a horizontal unit on the device. Taking both terms keeps it right after a turn
    // by 270 degrees, where m11 is zero.
    const double dotsPerUnit = std::hypot(toDevice.m11(), toDevice.m12());
    // 300 dots for 115 modules give 2 whole dots each, so the length becomes 230. The small addend
    // keeps an exact fit from being rounded down to one dot less.
    const double dots = std::floor(length * dotsPerUnit / modules + 1e-6);
    return dots >= 1 ? dots * modules / dotsPerUnit : length;
}

void paintPattern(QPainter& painter, const QRectF& box, const Pattern& pattern, const Barcode& barcode) {
    painter.save();
    painter.translate(box.center());
    if (barcode.rotated)
        painter.rotate(270);
    // After the turn the symbol's width runs along the box's height, so the sides change places.
    QSizeF size = barcode.rotated ? box.size().transposed() : box.size();
    const bool qr = barcode.symbology == Symbology::Qr;
    // Needs the rotation already applied, because the painter's transform tells how many dots
    // there are.
    size.setWidth(fitToDots(qr ? std::min(size.width(), size.height()) : size.width(), pattern.size.width(),
                            painter.deviceTransform()));
    if (qr)
        size.setHeight(size.width());
    // What fitToDots() cut off is split evenly between both sides.
    painter.translate(-size.width() / 2, -size.height() / 2);

    const double barsHeight = size.height() * (pattern.caption.isEmpty() ? 1 : 1 - captionShare);
    QPainterPath dark; // one path, so that no seam shows between neighbouring modules
    dark.setFillRule(Qt::WindingFill);
    for (const QRectF& area : pattern.dark)
        dark.addRect(area);
    const QTransform toBox =
        QTransform::fromScale(size.width() / pattern.size.width(), barsHeight / pattern.size.height());
    // Smoothing would turn the edges of the modules grey; paintCaption() switches it on again for
    // the letters, and restore() undoes both.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF({}, size), Qt::white);
    painter.fillPath(toBox.map(dark), Qt::black);
    if (!pattern.caption.isEmpty())
        paintCaption(painter, {0, barsHeight, size.width(), size.height() - barsHeight}, pattern.caption);
    painter.restore();
}

} // namespace

QImage barcodeImage(const Barcode& barcode) {
    const auto pattern = encode(barcode);
    if (!pattern)
        return {};
    const bool qr = barcode.symbology == Symbology::Qr;
    // 115 by 50 modules become 230 by 100 pixels, which fitToDots() leaves unchanged.
    const QSize size = pattern->size.toSize() * (qr ? pixelsPerQrModule : pixelsPerBarModule);
    QImage image(barcode.rotated ? size.transposed() : size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is converted.
        QPainter painter(&image);
        paintPattern(painter, image.rect(), *pattern, barcode);
    }
    image.convertTo(QImage::Format_Grayscale8);
    // In hexadecimal because the PNG reader tidies the blanks of a text.
    image.setText(textKey, barcode.text.toUtf8().toHex());
    // One digit per field, which barcodeOf() relies on: a rotated Code 39 without text gives
    // "110".
    image.setText(
        styleKey,
        QString("%1%2%3").arg(int(barcode.symbology)).arg(int(barcode.rotated)).arg(int(barcode.showText)));
    return image;
}

std::optional<Barcode> barcodeOf(const QImage& image) {
    const QString style = image.text(styleKey);
    // An image without the entry has an empty style and ends up as -1, like one whose first
    // character is no digit.
    const int symbology = style.size() == 3 ? style[0].digitValue() : -1;
    if (symbology < 0 || symbology > int(Symbology::Qr))
        return std::nullopt;
    return Barcode{QString::fromUtf8(QByteArray::fromHex(image.text(textKey).toLatin1())),
                   Symbology(symbology), style[1] == '1', style[2] == '1'};
}

bool paintBarcode(QPainter& painter, const QRectF& box, const Barcode& barcode) {
    const auto pattern = encode(barcode);
    // An empty box paints nothing but still returns true if the text can be encoded.
    if (pattern && !box.isEmpty())
        paintPattern(painter, box, *pattern, barcode);
    return pattern.has_value();
}

} // namespace zumis
