// Something to look at: a photo, a DXF drawing or a barcode, painted at any size.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>

#include <memory>

class QPainter;

namespace zumis {

struct Drawing;

/// Cheap to copy. Drawings, and images made by barcodeImage(), are painted as vectors.
class Picture {
public:
    Picture() = default;
    Picture(QImage image);

    /// Reads PNG, JPEG, BMP or DXF, told apart by content. Raises when it cannot.
    static Picture load(const QString& path);
    /// The same for the bytes of a picture field; no bytes are the empty picture.
    static Picture fromData(const QByteArray& bytes);

    bool isNull() const { return image_.isNull() && !drawing_; }
    bool isDrawing() const { return drawing_ != nullptr; }

    /// Scaled into the box and centred there. The bars of a barcode always fill the box.
    void paint(QPainter& painter, const QRectF& box, Qt::AspectRatioMode aspect = Qt::KeepAspectRatio) const;

    /// An image as it is; a drawing on white, as large as fits into `drawingSize`.
    QImage toImage(QSize drawingSize = {1600, 1600}) const;
    /// What a picture field stores; no bytes for the empty picture.
    QByteArray toPng() const;

private:
    QImage image_;
    std::shared_ptr<const Drawing> drawing_;
};

} // namespace zumis
