// Reads the model space of a DXF drawing into outlines: lines, arcs, circles, ellipses, polylines,
// splines, solids, texts, dimensions and blocks. Colours and line types are left out.
#pragma once

#include <QByteArray>
#include <QPainterPath>

#include <vector>

namespace zumis {

/// In the drawing's own units, with the y axis pointing up.
struct Drawing {
    struct Shape {
        QPainterPath path;
        bool filled = false;
    };
    std::vector<Shape> shapes;

    /// With a small margin; never without width or height.
    QRectF bounds() const;
};

bool looksLikeDxf(const QByteArray& bytes);

/// Raises for a damaged drawing, one with nothing to show, and one too large to paint.
Drawing readDxf(const QByteArray& bytes);

} // namespace zumis
