// One record of a DXF file, and the outline that it stands for.
#pragma once

#include <QPainterPath>
#include <QString>

#include <vector>

namespace zumis::dxf {

/// A record is a list of values, each tagged with a group code: 10 and 20 are the x and y of its
/// first point, 11 and 21 those of the second, 40 a size, 50 an angle, 70 flags.
struct Entity {
    bool has(int code) const;
    QString text(int code) const;
    double number(int code, double otherwise = 0) const;
    int whole(int code, int otherwise = 0) const;
    QPointF point(int xCode) const { return {number(xCode), number(xCode + 10)}; }
    std::vector<double> numbers(int code) const;
    std::vector<QPointF> points(int xCode) const;

    QString type;
    std::vector<std::pair<int, QString>> groups;
};

[[noreturn]] void damaged();

/// Raises for anything but a number of a sane size.
double toNumber(const QString& text);

/// Lines, arcs and curves; empty for a kind of record that is not drawn.
QPainterPath outlineOf(const Entity& entity);

/// The letters of a one-line or a paragraph text.
QPainterPath lettersOf(const Entity& entity);

} // namespace zumis::dxf
