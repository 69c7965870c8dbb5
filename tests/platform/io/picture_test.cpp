/*
 * Takes barcodes and DXF drawings through the way a picture goes in the program: bytes are read by
 * Picture::fromData and painted into a box on a page. Barcodes are judged by an outside scanner,
 * drawings by the extent of their shapes or by single pixels. Drawings are written in a short form
 * that dxfWith expands into a file. One table of shapes serves both the test of positions and the
 * test that damages values at random, and both need unitBlock for the inserts.
 */
#include "platform/core/errors.h"
#include "platform/io/barcode.h"
#include "platform/io/dxf.h"
#include "platform/io/picture.h"
#include "tests/support/outside_tools.h"
#include "tests/support/printers.h"

#include <QPainter>

#include <random>

namespace zumis::test {
namespace {

// The box is in pixels of a 700 by 700 page and must lie within it, or part of the picture is cut
// off.
QImage painted(const Picture& picture, const QRectF& box) {
    QImage page(700, 700, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    picture.paint(painter, box);
    return page;
}

/// "0|LINE|10|5" stands for four lines of a file.
QByteArray dxfWith(const QByteArray& entities, const QByteArray& blocks = {}) {
    // Blocks must end with a bar, since ENDSEC follows them directly, while entities must not,
    // since one is added here. No value can hold a bar itself, because each becomes a line end.
    return QByteArray("0|SECTION|2|BLOCKS|" + blocks + "0|ENDSEC|0|SECTION|2|ENTITIES|" + entities +
                      "|0|ENDSEC|0|EOF|")
        .replace('|', "\r\n");
}

// The scanned text may differ from the text given. Code39Extended writes "b" as the pair "+B", and
// Ean13 adds the check digit to twelve digits: 400638133393 weighs 20 + 3 x 23 = 89, so 1 is added
// to reach 90.
TEST(Barcodes, AScannerReadsThemStoredAndPrinted) {
    const struct {
        Barcode barcode;
        QString scanned;
    } cases[] = {
        {{"OD2403-0001 a", Symbology::Code128, false, true}, "OD2403-0001 a"},
        {{"ROT90", Symbology::Code128, true, true}, "ROT90"},
        {{"AB-12", Symbology::Code39}, "AB-12"},
        {{"Ab", Symbology::Code39Extended}, "A+B"},
        {{"(01)04712345678903(10)A1", Symbology::Ean128}, "010471234567890310A1"},
        {{"10LOT7", Symbology::Ean128}, "10LOT7"},
        {{"400638133393", Symbology::Ean13, false, true}, "4006381333931"},
        {{"許功蓋 M8", Symbology::Qr}, "許功蓋 M8"},
        {{"Ø8x30 ±0.1", Symbology::Qr}, "Ø8x30 ±0.1"},
        {{"5 µm", Symbology::Qr}, "5 µm"},
    };
    for (const auto& [barcode, scanned] : cases) {
        const Picture stored = Picture::fromData(Picture(barcodeImage(barcode)).toPng());
        // The stored PNG gives back the barcode as it was asked for, not as scanned: twelve digits
        // here where the scanner reads thirteen.
        EXPECT_EQ(barcodeOf(stored.toImage()), barcode);
        EXPECT_EQ(scannedFrom(stored.toImage()), QStringList{scanned});
        // The box starts between pixels, where careless rounding would make bars uneven. A rotated
        // code gets the sides exchanged, so that its length still runs along the long side.
        const QRectF box(10.3, 10.6, barcode.rotated ? 150 : 655, barcode.rotated ? 655 : 250);
        EXPECT_EQ(scannedFrom(painted(stored, box)), QStringList{scanned});
    }
}

TEST(Barcodes, TextThatDoesNotFitGivesNoPicture) {
    // Refusal is a null image, not an exception. "_" is no Code39 character, Ean13 wants twelve
    // digits or thirteen, the last code ends in 0 where its check digit is 1, and 20,000 letters
    // exceed the largest QR code.
    const Barcode cases[] = {{""},
                             {"螺絲"},
                             {"A_1", Symbology::Code39},
                             {"1234567", Symbology::Ean13},
                             {"4006381333930", Symbology::Ean13},
                             {QString(20'000, 'x'), Symbology::Qr}};
    for (const Barcode& barcode : cases)
        EXPECT_TRUE(barcodeImage(barcode).isNull()) << barcode.text.left(20).toStdString();
}

// The line runs from the block's base point (1,1) to (3,2), so an insert at the origin covers 2 by
// 1. Names match in either case: one insert below asks for "b".
const QByteArray unitBlock = "0|BLOCK|2|B|10|1|20|1|0|LINE|10|1|20|1|11|3|21|2|0|ENDBLK|";

// Extents are x, y, width and height in the file's units, with y running up. The circle's 230 of
// -1 mirrors x, so centre 5 with radius 2 spans -7 to -3. The scaled insert is 4 by 3, and turned
// by 90 degrees about (10,0) it spans x 7 to 10. Three columns 10 apart end at 20 + 2 = 22.
const struct {
    QByteArray entities;
    QRectF extent;
} shapes[] = {
    {"0|LINE|10|1|20|2|11|4|21|6|0|LINE|67|1|10|0|20|0|11|99|21|99", {1, 2, 3, 4}},
    {"0|CIRCLE|10|5|20|0|40|2|230|-1", {-7, -2, 4, 4}},
    {"0|ARC|10|0|20|0|40|2|50|270|51|0", {0, -2, 2, 2}},
    {"0|ELLIPSE|10|0|20|0|11|0|21|4|40|0.5|41|0|42|3.14159265", {-2, -4, 2, 8}},
    {"0|LWPOLYLINE|10|0|20|0|42|1|10|4|20|0", {0, -2, 4, 2}},
    {"0|POLYLINE|10|0|20|0|70|1|0|VERTEX|10|2|20|1|0|VERTEX|10|6|20|1|42|-1|0|SEQEND", {2, -1, 4, 2}},
    {"0|SPLINE|71|2|40|0|40|0|40|0|40|1|40|1|40|1|10|0|20|0|10|2|20|4|10|4|20|0", {0, 0, 4, 2}},
    {"0|INSERT|2|b|10|10|20|0|41|2|42|3|50|90", {7, 0, 3, 4}},
    {"0|INSERT|2|B|10|0|20|0|70|3|44|10", {0, 0, 22, 1}},
};

QRectF extentOf(const QByteArray& entities) {
    QRectF extent;
    // Uniting with a null rectangle gives the other one, so the origin does not creep into the
    // extent.
    for (const Drawing::Shape& shape : readDxf(dxfWith(entities, unitBlock)).shapes)
        extent |= shape.path.boundingRect();
    return extent;
}

TEST(Drawings, ShapesLieWhereTheFileSays) {
    for (const auto& [entities, expected] : shapes) {
        const QRectF extent = extentOf(entities);
        EXPECT_LT((extent.topLeft() - expected.topLeft()).manhattanLength() +
                      (extent.bottomRight() - expected.bottomRight()).manhattanLength(),
                  0.01)
            << entities.data() << ": " << QDebug::toString(extent).toStdString();
    }
}

TEST(Drawings, TextsAreDecodedAndStandOnTheirBaseline) {
    const QRectF capital = extentOf("0|TEXT|10|5|20|5|40|10|1|H");
    EXPECT_NEAR(capital.top(), 5, 0.5);
    EXPECT_NEAR(capital.height(), 10, 1);
    const QRectF plain = extentOf("0|MTEXT|40|2|1|Ø8許");
    EXPECT_EQ(extentOf("0|MTEXT|40|2|3|{\\fArial;%%c8}|1|\\U+8A31"), plain);
    // These are the Big5 bytes of 許. The second is also a backslash, which must not be taken for
    // the start of a formatting code.
    EXPECT_EQ(extentOf("0|MTEXT|40|2|1|%%C8\xB3\x5C"), plain);
}

TEST(Drawings, AreScaledToFitWithTheirTopUp) {
    const Picture picture = Picture::fromData(dxfWith("0|SOLID|10|0|20|0|11|9|21|0|12|0|22|9"));
    const QImage page = painted(picture, {0, 0, 300, 100});
    // The 9 by 9 drawing becomes about 100 by 100 in the middle of the box, x 100 to 200. The
    // triangle's right angle is at its lower left, so only the first of these points is inside;
    // the last lies left of the drawing.
    EXPECT_EQ(page.pixelColor(115, 85), Qt::black);
    EXPECT_EQ(page.pixelColor(185, 15), Qt::white);
    EXPECT_EQ(page.pixelColor(95, 85), Qt::white);
}

TEST(Drawings, HostileFilesAreRefused) {
    const QByteArray cases[] = {
        dxfWith("0|INSERT|2|A", "0|BLOCK|2|A|0|INSERT|2|A|0|ENDBLK|"),
        dxfWith("0|INSERT|2|A|70|30000|71|30000", "0|BLOCK|2|A|0|ENDBLK|"),
        dxfWith("0|LINE|10|nan|11|1"),
        dxfWith("0|SPLINE|71|-1|10|0|20|0"),
        dxfWith("0|LINE|11|1").chopped(12),
        dxfWith("0|POINT"),
        "\x89PNG\r\n\x1a\n and no more",
    };
    // The second drawing asks for 30000 x 30000, or 900 million, copies. Chopping 12 bytes removes
    // the eight of the EOF pair and the last four of ENDSEC.
    for (const QByteArray& bytes : cases)
        EXPECT_THROW(Picture::fromData(bytes), Error) << bytes.data();
}

TEST(Drawings, OddValuesAnywhereGiveAPictureOrAnError) {
    const QByteArray odd[] = {"0", "-1", "1e14", "1e-300", "40", "10", "2147483648", ""};
    std::mt19937 random(1);
    int shown = 0;
    for (int round = 0; round < 600; ++round) {
        QByteArrayList values = shapes[round % (std::size(shapes) - 1)].entities.split('|');
        // A hit may fall on a group code as well as on a value, so entities also lose or change
        // their meaning.
        for (int hit = 0; hit < 2; ++hit)
            values[random() % values.size()] = odd[random() % std::size(odd)];
        shown += quietly([&] {
            Picture::fromData(dxfWith(values.join('|'), unitBlock)).toImage({200, 200});
        });
    }
    // Without this, a reader that refused everything would pass.
    EXPECT_GT(shown, 0);
}

} // namespace
} // namespace zumis::test
