#pragma once

#include "geometry/outline.h"

#include <QPointF>

namespace Quemora {

/// How far a chord of a flattened arc may lie from the arc: a tenth of a micron.
inline constexpr double flatness = 40;

/// A circle on which the points of a flattened arc lie, give or take `spread`.
struct SourceCircle
{
    QPointF centre;
    double radius = 0;
    double spread = 0;
};

/// The outline through a ring of points, in which a run of chords of one of the circles is one arc again, and
/// a run of points in line is one line.
Outline recoverArcs(const std::vector<mat_point>& points, const std::vector<SourceCircle>& circles);

} // namespace Quemora
