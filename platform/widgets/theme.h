// The one look of the program.
#pragma once

#include <QColor>
#include <QIcon>

namespace zumis {

/// Style, colours, font and Qt's own texts in Traditional Chinese. Call it once, after the application
/// exists.
void applyTheme();

/// One of the pictures in platform/widgets/icons, by its name without ".svg".
QIcon icon(const QString& name);

/// The picture of a resource such as ":/forms/shell/icons/logo.svg", given without ".svg". A build without an
/// SVG renderer has drawn it beforehand at each size that the screens use, to files named "logo-52.png".
QIcon resourceIcon(const QString& stem);

/// A colour given as the integer blue-green-red.
inline QColor bgr(int value) {
    return {value & 0xff, value >> 8 & 0xff, value >> 16 & 0xff};
}

} // namespace zumis
