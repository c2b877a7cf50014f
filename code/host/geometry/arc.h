#pragma once

#include "geometry/plane.h"

namespace Quemora {

/// An arc by its centre and angles, in radians counter-clockwise from the x axis.
struct Arc
{
    QPointF centre;
    double radius = 0;
    double start = 0;
    double sweep = 0; ///< negative when clockwise

    QPointF pointAt(double angle) const { return centre + direction(angle) * radius; }

    /// Whether the ray from the centre through the point meets the arc.
    bool faces(QPointF point) const;
};

/// The radius is that of the start point.
Arc arcOf(const mat_edge& edge);

/// False for a line, and for an arc with an end on its centre, which counts as a line.
inline bool isCurved(const mat_edge& edge)
{
    return edge.kind == mat_edge_kind::Arc && edge.start != edge.centre && edge.end != edge.centre;
}

inline mat_edge edgeOf(const mat_curve& curve)
{
    return {mat_edge_kind::Arc, curve.start, curve.end, curve.centre, curve.clockwise};
}

} // namespace Quemora
