#include "platform/widgets/theme.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

namespace zumis::test {
namespace {

bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// Whether drawn by Qt Svg as the program runs or beforehand by the build, each icon fills the sizes the
// screens ask for, crisply at the sizes drawn and scaled down in between.
TEST(Icons, EveryIconShowsAtEverySizeTheScreensUse) {
    QSet<QString> names;
    for (const QString& file : QDir(":/platform/widgets/icons").entryList(QDir::Files))
        names.insert(QString(file).remove(QRegularExpression("(-\\d+\\.png|\\.svg)$")));
    ASSERT_GE(names.size(), 19);
    for (const QString& name : names)
        for (const int size : {16, 18, 24, 52, 65}) {
            const QImage image = icon(name).pixmap(size).toImage();
            EXPECT_EQ(image.size(), QSize(size, size)) << name.toStdString() << " at " << size;
            EXPECT_TRUE(hasInk(image)) << name.toStdString() << " at " << size;
        }
    EXPECT_TRUE(icon("no such icon").pixmap(16).isNull());
}

} // namespace
} // namespace zumis::test
