/*
 * Checks how pictures and drawings are loaded into a PictureBox, judging by the colour of its
 * first pixel and by the text of Debug.log. A path already shown is not read again unless the
 * caller forces it, and a failed load must clear the box instead of leaving the old picture.
 */
#include "foundation/pictures.h"
#include "platform/io/files.h"
#include "platform/widgets/controls.h"
#include "tests/foundation/shared_data_test.h"

namespace zumis::test {
namespace {

class Pictures : public SharedDataTest {
protected:
    // Writes to the same path each time, so a second call changes the contents behind an unchanged
    // name.
    QString photo(QColor color) const {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(color);
        image.save(inHome("photo.png"));
        return inHome("photo.png");
    }
    QColor shown() const { return box.image().pixelColor(0, 0); }
    QString log() const { return decodeText(readWholeFile(inHome("Debug.log"))); }

    PictureBox box;
};

TEST_F(Pictures, AFileIsReadOnceUnlessForced) {
    gpLoadPicture(photo(Qt::red), box);
    gpLoadPicture(photo(Qt::blue), box);
    // The file is blue by now, but its path is already shown, so nothing is read and the result is
    // false.
    EXPECT_FALSE(gpLoadDrawing(box, photo(Qt::blue)));
    EXPECT_EQ(shown(), Qt::red);
    EXPECT_TRUE(gpLoadDrawing(box, photo(Qt::blue), true));
    EXPECT_EQ(shown(), Qt::blue);

    // Clearing the box must also forget the path; otherwise the next load would be skipped and the
    // box would stay white.
    gpLoadPicture({}, box); // an item without a photo, and back again
    EXPECT_EQ(shown(), Qt::white);
    gpLoadPicture(photo(Qt::blue), box);
    EXPECT_EQ(shown(), Qt::blue);
}

TEST_F(Pictures, FailuresReplaceThePictureAndAreLoggedWithoutABox) {
    gpLoadPicture(photo(Qt::red), box);
    gpLoadPicture("gone.png", box);
    EXPECT_EQ(shown(), Qt::white);
    EXPECT_EQ(box.hint, "");
    writeWholeFile(inHome("bad.dxf"), "0\nSECTION\nrubbish");
    EXPECT_FALSE(gpLoadDrawing(box, inHome("bad.dxf")));
    EXPECT_FALSE(gpLoadDrawing(box, "gone.dxf", true));
    // The failures are reported in the log, each with the name of its file.
    for (const char* line : {"[not found:gone.png]", "bad.dxf 失敗]", "[gone.dxf 找不到]"})
        EXPECT_TRUE(log().contains(line)) << line;
}

} // namespace
} // namespace zumis::test
