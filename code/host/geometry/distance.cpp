/*
 * Finds the point on a contour's boundary that is closest to a given point. Each edge offers its
 * own nearest point and the closest of these wins. The search runs in doubles, and only the
 * resulting point is rounded to host units.
 */
#include "geometry/arc.h"
#include "geometry/contour.h"

#include <quemora/mat_transform.h>

#include <optional>

using namespace Quemora;

namespace {

QPointF nearestOnEdge(const mat_edge& edge, QPointF point)
{
    const QPointF start = exact(edge.start);
    const QPointF end = exact(edge.end);
    if (!isCurved(edge)) {
        const QPointF along = unit(end - start);
        // A foot beyond either end is clamped to that end: for a line from (0, 0) to (10, 0) and
        // the point (13, 4), 13 becomes 10 and the result is (10, 0).
        return start + along * std::clamp(dot(point - start, along), 0.0, length(end - start));
    }

    const Arc arc = arcOf(edge);
    // A point at the centre gives no direction to follow, so it falls through to the ends.
    if (length(point - arc.centre) > 0 && arc.faces(point))
        return arc.centre + unit(point - arc.centre) * arc.radius;
    return length(point - start) <= length(point - end) ? start : end;
}

std::optional<QPointF> nearestOnContour(const mat_cont* contour, QPointF point)
{
    std::optional<QPointF> nearest;
    for (const Polygon& polygon : polygonsOf(contour)) {
        for (const mat_edge& edge : polygon.edges) {
            const QPointF candidate = nearestOnEdge(edge, point);
            if (!nearest || length(candidate - point) < length(*nearest - point))
                nearest = candidate;
        }
    }
    return nearest;
}

} // namespace

int mat__dist(const mat_shape& first, const mat_shape& second, mat_closest_points* points, double* distance)
{
    // With two points, the second lands in the contour's place and the check below refuses it.
    const bool pointFirst = first.kind == mat_shape_kind::Point;
    const mat_shape& point = pointFirst ? first : second;
    const mat_shape& contour = pointFirst ? second : first;
    if (point.kind != mat_shape_kind::Point || contour.kind != mat_shape_kind::Contour)
        return 1;

    const std::optional<QPointF> nearest = nearestOnContour(contour.contour, exact(point.point));
    if (!nearest)
        return 1;

    *points = {point.point, rounded(*nearest)};
    if (!pointFirst)
        std::swap(points->first, points->second);
    // Measured to the unrounded point, so it can differ slightly from the distance between the two
    // points returned.
    if (distance)
        *distance = length(*nearest - exact(point.point));
    return 0;
}
