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

/// How far apart two colours are in lightness, from 1 (the same) to 21 (black on white).
double contrastOf(const QColor& one, const QColor& other);

/// The text colour that stays legible on a background: the one wanted when it stands out enough, else black
/// or white, whichever stands out more. Either reaches 4.5:1 on any background.
QColor legibleOn(const QColor& background, const QColor& wanted);

} // namespace zumis
