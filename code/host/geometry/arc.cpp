/*
 * Turns an edge's end points and direction into a start angle and signed sweep, and tests whether
 * a point's direction falls within them.
 */
#include "geometry/arc.h"

namespace Quemora {
namespace {

double positiveAngle(double angle)
{
    return angle < 0 ? angle + fullTurn : angle;
}

} // namespace

bool Arc::faces(QPointF point) const
{
    const double angle = angleBetween(direction(start), point - centre);
    // Measured in the arc's own direction: with a sweep of -90 degrees, a point at -45 becomes 45
    // and is within 90.
    return positiveAngle(sweep < 0 ? -angle : angle) <= std::abs(sweep);
}

Arc arcOf(const mat_edge& edge)
{
    const QPointF centre = exact(edge.centre);
    const QPointF from = exact(edge.start) - centre;
    const double angle = edge.start == edge.end ? 0 : angleBetween(from, exact(edge.end) - centre);
    const double sign = edge.clockwise ? -1 : 1;
    // Equal ends mean a full circle. A clockwise edge whose end lies at +90 degrees gives -90,
    // then 270, and so a sweep of -270.
    const double size = angle == 0 ? fullTurn : positiveAngle(sign * angle);
    return {centre, length(from), positiveAngle(std::atan2(from.y(), from.x())), sign * size};
}

} // namespace Quemora
