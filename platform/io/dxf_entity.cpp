/*
 * Reads the values of an entity's code and text pairs and builds its outline in drawing units.
 * outlineOf() chooses by type: circles, arcs, ellipses and bulged polyline segments all end in
 * ellipticArc(), and splines with control points are sampled into short straight lines. The number
 * accessors go through toNumber(), so a malformed value raises, while a missing one takes the
 * caller's default where there is one.
 */
#include "platform/io/dxf_entity.h"

#include "platform/core/errors.h"

#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace zumis::dxf {
namespace {

constexpr double fullTurn = 2 * M_PI;
constexpr int closedFlag = 1;
constexpr int highestSplineDegree = 11;
constexpr int stepsPerSplineSpan = 12;

/// An arc of the ellipse with these half axes, counter-clockwise between two angles in radians.
QPainterPath ellipticArc(QPointF centre, QPointF major, QPointF minor, double from, double to) {
    // From 350 to 10 degrees the remainder is -340, which becomes 20. Equal angles become a full
    // turn, which is how a CIRCLE is drawn with 0 and 0.
    double sweep = std::fmod(to - from, fullTurn);
    if (sweep < 1e-6)
        sweep += fullTurn;
    const QRectF unitCircle(-1, -1, 2, 2);
    const double start = -qRadiansToDegrees(std::fmod(from, fullTurn)); // Qt's y axis points down
    QPainterPath path;
    path.arcMoveTo(unitCircle, start);
    path.arcTo(unitCircle, start, -qRadiansToDegrees(sweep));
    // The arc is drawn on the unit circle, then (1, 0) is mapped to the end of the major axis and
    // (0, 1) to that of the minor one. This also covers tilted and mirrored ellipses.
    return QTransform(major.x(), major.y(), minor.x(), minor.y(), centre.x(), centre.y()).map(path);
}

QPainterPath circularArc(QPointF centre, double radius, double from, double to) {
    return ellipticArc(centre, {radius, 0}, {0, radius}, from, to);
}

// A quarter turn counter-clockwise with y pointing up; the length stays the same.
QPointF leftOf(QPointF direction) {
    return {-direction.y(), direction.x()};
}

QPainterPath ellipse(const Entity& entity) {
    const QPointF major = entity.point(11);
    // A negative code 230 flips the minor axis, so that the arc runs the other way round.
    const double ratio = std::copysign(entity.number(40, 1), entity.number(230, 1));
    return ellipticArc(entity.point(10), major, leftOf(major) * ratio, entity.number(41), entity.number(42));
}

/// The bulge is the tangent of a quarter of the arc's angle; a negative one turns clockwise.
void addSegment(QPainterPath& path, QPointF from, QPointF to, double bulge) {
    // A nearly straight segment would divide by almost zero below and put the centre extremely far
    // away.
    if (std::abs(bulge) < 1e-5 || from == to)
        return path.lineTo(to);
    // From (0, 0) to (2, 0) with bulge 1 the centre is (1, 0) and the sweep 4 * atan(1), a half
    // circle passing through (1, -1).
    const QPointF centre = (from + to) / 2 + leftOf(to - from) * (1 - bulge * bulge) / (4 * bulge);
    const QPointF radius = from - centre;
    path.connectPath(ellipticArc(centre, radius, leftOf(radius) * std::copysign(1, bulge), 0,
                                 4 * std::atan(std::abs(bulge))));
}

QPainterPath polyline(const Entity& entity) {
    const std::vector<QPointF> corners = entity.points(10);
    // One entry per corner, so both lists match by index; a corner without a bulge keeps 0.
    std::vector<double> bulges;
    for (const auto& [code, value] : entity.groups) {
        if (code == 10)
            bulges.push_back(0);
        else if (code == 42 && !bulges.empty())
            bulges.back() = toNumber(value);
    }
    // Must precede the segment count, where 0 - 1 would wrap around.
    if (corners.empty())
        return {};
    QPainterPath path(corners[0]);
    // A closed line has as many segments as corners, the last one leading back to corner 0 through
    // the modulo below.
    const size_t segments = corners.size() - (entity.whole(70) & closedFlag ? 0 : 1);
    for (size_t i = 0; i < segments; ++i)
        addSegment(path, corners[i], corners[(i + 1) % corners.size()], bulges[i]);
    return path;
}

/// A smooth line through the points that a spline without control points is fitted to.
QPainterPath curveThrough(const std::vector<QPointF>& points) {
    if (points.empty())
        return {};
    const int last = int(points.size()) - 1;
    // Beyond either end the end point itself stands in for the missing neighbour.
    const auto at = [&](int i) { return points[size_t(std::clamp(i, 0, last))]; };
    QPainterPath path(at(0));
    // The tangent at a point is half the way between its neighbours, and a control point lies a
    // third of that away. For x = 0, 6, 12 the first piece has its controls at 1 and 4.
    for (int i = 0; i < last; ++i)
        path.cubicTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1));
    return path;
}

struct Spline {
    /// De Boor's algorithm, for a parameter between knots[span] and knots[span + 1].
    QPointF at(size_t span, double t) const {
        const size_t first = span - degree;
        std::vector<QPointF> point;
        std::vector<double> weight;
        for (size_t i = first; i <= span; ++i) {
            // Missing or non-positive weights count as 1. Points are multiplied by their weight
            // here and divided by the blended weight at the end.
            weight.push_back(i < weights.size() && weights[i] > 0 ? weights[i] : 1);
            point.push_back(controls[i] * weight.back());
        }
        for (size_t round = 1; round <= degree; ++round) {
            // Runs downwards because point[i - 1] must still hold the value of the previous round.
            for (size_t i = degree; i >= round; --i) {
                // The divisor is at least the length of the span, so it is positive as long as
                // spline() asks only for spans that have a length.
                const double share =
                    (t - knots[first + i]) / (knots[span + 1 + i - round] - knots[first + i]);
                point[i] = point[i - 1] * (1 - share) + point[i] * share;
                weight[i] = weight[i - 1] * (1 - share) + weight[i] * share;
            }
        }
        return point[degree] * (1 / weight[degree]);
    }

    size_t degree;
    std::vector<QPointF> controls;
    std::vector<double> knots;
    std::vector<double> weights;
};

QPainterPath spline(const Entity& entity) {
    // A negative degree becomes a huge unsigned number and fails the limit below.
    const Spline curve{size_t(entity.whole(71, 3)), entity.points(10), entity.numbers(40),
                       entity.numbers(41)};
    if (curve.controls.empty())
        return curveThrough(entity.points(11));
    // at() indexes the knots unchecked and relies on this: 10 control points of degree 3 need
    // exactly 14 knots in rising order.
    if (curve.degree > highestSplineDegree || !std::ranges::is_sorted(curve.knots) ||
        curve.knots.size() != curve.controls.size() + curve.degree + 1)
        damaged();
    QPolygonF points;
    for (size_t span = curve.degree; span < curve.controls.size(); ++span) {
        const double length = curve.knots[span + 1] - curve.knots[span];
        // Repeated knots make spans of no length, which are skipped. Other spans give 13 points,
        // both ends included.
        for (int step = 0; length > 0 && step <= stepsPerSplineSpan; ++step)
            points << curve.at(span, curve.knots[span] + length * step / stepsPerSplineSpan);
    }
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

QPainterPath straight(const QPolygonF& points) {
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

} // namespace

void damaged() {
    throw Error("DXF 圖檔已損毀或格式不支援");
}

double toNumber(const QString& text) {
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber || !(std::abs(number) < 1e15))
        damaged();
    return number;
}

bool Entity::has(int code) const {
    return std::ranges::any_of(groups, [&](const auto& group) { return group.first == code; });
}

QString Entity::text(int code) const {
    // The first group counts when a code is repeated; numbers() collects them all.
    const auto found = std::ranges::find_if(groups, [&](const auto& group) { return group.first == code; });
    return found == groups.end() ? QString() : found->second;
}

double Entity::number(int code, double otherwise) const {
    // The default replaces only a missing code; one with an unreadable value raises.
    return has(code) ? toNumber(text(code)) : otherwise;
}

int Entity::whole(int code, int otherwise) const {
    // The limits keep the conversion to int within range; a fraction is cut off.
    return int(std::clamp(number(code, otherwise), -1e9, 1e9));
}

std::vector<double> Entity::numbers(int code) const {
    std::vector<double> all;
    for (const auto& group : groups)
        if (group.first == code)
            all.push_back(toNumber(group.second));
    return all;
}

std::vector<QPointF> Entity::points(int xCode) const {
    const std::vector<double> xs = numbers(xCode);
    // A y code is ten above its x code, as 20 is to 10. Values pair up by position, so unequal
    // counts raise.
    const std::vector<double> ys = numbers(xCode + 10);
    if (xs.size() != ys.size())
        damaged();
    std::vector<QPointF> all;
    for (size_t i = 0; i < xs.size(); ++i)
        all.emplace_back(xs[i], ys[i]);
    return all;
}

QPainterPath outlineOf(const Entity& entity) {
    const QString& type = entity.type;
    if (type == "LINE")
        return straight({{entity.point(10), entity.point(11)}});
    if (type == "CIRCLE")
        return circularArc(entity.point(10), entity.number(40), 0, 0);
    if (type == "ARC")
        return circularArc(entity.point(10), entity.number(40), qDegreesToRadians(entity.number(50)),
                           qDegreesToRadians(entity.number(51)));
    if (type == "ELLIPSE")
        return ellipse(entity);
    if (type == "LWPOLYLINE" || type == "POLYLINE" || type == "LEADER")
        return polyline(entity);
    if (type == "SPLINE")
        return spline(entity);
    // Corners are joined in the order 10, 11, 13, 12 to go round the shape; a triangle without 13
    // uses 12 twice.
    if (type == "SOLID") // its corners come in a zigzag
        return straight(
            {{entity.point(10), entity.point(11), entity.point(entity.has(13) ? 13 : 12), entity.point(12)}});
    return {};
}

} // namespace zumis::dxf
