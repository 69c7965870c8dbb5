// icon_painter SVG STEM SIZE...: draws the picture to STEM-SIZE.png at each size, on a clear background.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Renders one SVG file to a PNG file for each size on the command line. It stops at the first file
// that cannot be written, leaving the earlier ones in place, and returns 2 for wrong usage and 1
// for a failure.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: icon_painter SVG STEM SIZE...\n", stderr);
        return 2;
    }
    // Has to precede the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QSvgRenderer picture(QString::fromLocal8Bit(argv[1]));
    if (!picture.isValid()) {
        std::fprintf(stderr, "icon_painter: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int each = 3; each < argc; ++each) {
        const int size = QByteArray(argv[each]).toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // As QIcon draws an SVG: kept in proportion, centred.
        QSizeF drawn = picture.defaultSize().scaled(size, size, Qt::KeepAspectRatio);
        // A picture of 20 by 10 at size 16 is drawn 16 by 8, with 4 clear rows above and below.
        picture.render(&painter,
                       QRectF(QPointF((size - drawn.width()) / 2, (size - drawn.height()) / 2), drawn));
        painter.end();
        const QString file = QString::fromLocal8Bit(argv[2]) + u'-' + QString::number(size) + ".png";
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "icon_painter: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
