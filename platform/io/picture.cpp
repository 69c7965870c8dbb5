#include "platform/io/picture.h"

#include "platform/core/errors.h"
#include "platform/io/barcode.h"
#include "platform/io/dxf.h"
#include "platform/io/files.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace zumis {
namespace {

QRectF fitted(QSizeF size, const QRectF& box, Qt::AspectRatioMode aspect) {
    QRectF area({}, size.scaled(box.size(), aspect));
    area.moveCenter(box.center());
    return area;
}

void paintDrawing(QPainter& painter, const QRectF& area, const Drawing& drawing) {
    const QRectF bounds = drawing.bounds();
    QTransform toArea; // a drawing's y axis points up
    toArea.translate(area.left(), area.bottom());
    toArea.scale(area.width() / bounds.width(), -area.height() / bounds.height());
    toArea.translate(-bounds.left(), -bounds.top());

    // A line is one dot at the least, and grows with the picture to stay visible in print.
    const double width = std::max(area.width(), area.height()) / 600;
    const bool hairline = painter.deviceTransform().map(QLineF(0, 0, width, 0)).length() < 1.5;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, hairline ? 0 : width, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (const Drawing::Shape& shape : drawing.shapes) {
        if (shape.filled)
            painter.fillPath(toArea.map(shape.path), Qt::black);
        else
            painter.drawPath(toArea.map(shape.path));
    }
}

} // namespace

Picture::Picture(QImage image) : image_(std::move(image)) {}

Picture Picture::load(const QString& path) {
    const Picture picture = fromData(readWholeFile(path));
    if (picture.isNull())
        throw Error("圖檔是空的：" + path);
    return picture;
}

Picture Picture::fromData(const QByteArray& bytes) {
    Picture picture;
    if (bytes.isEmpty())
        return picture;
    if (looksLikeDxf(bytes)) {
        picture.drawing_ = std::make_shared<const Drawing>(readDxf(bytes));
        return picture;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (!reader.read(&picture.image_))
        throw Error("圖檔已損毀或格式不支援");
    return picture;
}

void Picture::paint(QPainter& painter, const QRectF& box, Qt::AspectRatioMode aspect) const {
    if (isNull() || box.isEmpty())
        return;
    painter.save();
    if (drawing_) {
        paintDrawing(painter, fitted(drawing_->bounds().size(), box, aspect), *drawing_);
    } else if (const auto barcode = barcodeOf(image_)) {
        paintBarcode(painter, box, *barcode);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(fitted(image_.size(), box, aspect), image_);
    }
    painter.restore();
}

QImage Picture::toImage(QSize drawingSize) const {
    if (!drawing_)
        return image_;
    const QSizeF size = drawing_->bounds().size().scaled(drawingSize, Qt::KeepAspectRatio);
    QImage image(size.toSize().expandedTo({1, 1}), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, image.rect());
    painter.end();
    return image;
}

QByteArray Picture::toPng() const {
    QBuffer buffer;
    if (!isNull())
        toImage().save(&buffer, "PNG");
    return buffer.data();
}

} // namespace zumis
