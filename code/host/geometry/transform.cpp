/*
 * Computes bounding boxes of shapes and edges, turns boxes, and converts arcs between end points
 * and angles. Boxes start out empty, with the minimum above the maximum, and grow by the expand
 * functions, so a shape without any points keeps an empty box. Strokes take the box of their
 * middle line and widen it, except lines with square ends.
 */
#include "geometry/arc.h"
#include "geometry/contour.h"
#include "geometry/stroke.h"

#include <quemora/mat_transform.h>

using namespace Quemora;

namespace {

// Holds for round ends, where the stroke is a disc moved along the edge: a line from (0, 0) to
// (100, 0) with width word 20 gives -10 to 110 by -10 to 10.
mat_limits strokeLimits(const mat_edge& edge, int widthWord)
{
    mat_limits limits;
    mat__trans_edge_limits(edge, &limits);
    const double reach = halfWidth(widthWord);
    return {rounded(limits.xmin - reach), rounded(limits.ymin - reach), rounded(limits.xmax + reach),
            rounded(limits.ymax + reach)};
}

} // namespace

void mat__trans_shape_limits(const mat_shape& shape, mat_limits* limits)
{
    *limits = {};
    switch (shape.kind) {
    case mat_shape_kind::Point:
        mat__trans_expand_limits_p(limits, shape.point);
        break;
    case mat_shape_kind::Line:
        // The corners of a square end on a slanted line reach further than half the width, at 45
        // degrees about 1.41 times as far, so they are measured themselves.
        if (hasSquareEnds(shape.line.widthWord)) {
            for (const mat_point corner : strokeCorners(shape.line))
                mat__trans_expand_limits_p(limits, corner);
        } else {
            *limits = strokeLimits(lineEdge(shape.line.start, shape.line.end), shape.line.widthWord);
        }
        break;
    case mat_shape_kind::Arc:
        *limits = strokeLimits(edgeOf(shape.arc.curve), shape.arc.widthWord);
        break;
    case mat_shape_kind::Contour:
        for (const Polygon& polygon : polygonsOf(shape.contour))
            mat__trans_expand_limits(limits, limitsOf(polygon.edges));
        break;
    }
}

void mat__trans_edge_limits(const mat_edge& edge, mat_limits* limits)
{
    *limits = {};
    mat__trans_expand_limits_p(limits, edge.start);
    mat__trans_expand_limits_p(limits, edge.end);
    if (!isCurved(edge))
        return;

    const Arc arc = arcOf(edge);
    // An arc can bulge past its ends only where it crosses an axis direction from its centre. A
    // half turn from (100, 0) over the top to (-100, 0) about the origin gets its ymax of 100 from
    // here.
    for (const QPointF axis : {QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), QPointF(0, -1)}) {
        const QPointF extreme = arc.centre + axis * arc.radius;
        if (arc.faces(extreme))
            mat__trans_expand_limits_p(limits, rounded(extreme));
    }
}

void mat__trans_expand_limits(mat_limits* limits, const mat_limits& other)
{
    *limits = {std::min(limits->xmin, other.xmin), std::min(limits->ymin, other.ymin),
               std::max(limits->xmax, other.xmax), std::max(limits->ymax, other.ymax)};
}

void mat__trans_expand_limits_p(mat_limits* limits, mat_point point)
{
    mat__trans_expand_limits(limits, {point.x, point.y, point.x, point.y});
}

void mat__trans_limits_local2world(mat_limits* limits, const mat_transform& transform)
{
    // Copied because `limits` is emptied before the corners are added. An empty box returns
    // unchanged, since turning its inverted corners would make it look filled.
    const mat_limits local = *limits;
    if (local.xmin > local.xmax)
        return;

    *limits = {};
    for (const int x : {local.xmin, local.xmax}) {
        for (const int y : {local.ymin, local.ymax})
            mat__trans_expand_limits_p(limits, rounded(turnedClockwise(QPointF(x, y), degreesOf(transform))));
    }
}

// Returns 1, with nothing written, for a curve without curvature or a diameter that is not
// positive.
int mat__trans_curve_representation(mat_curve* curve, mat_curve_mode mode, mat_curve_angles* angles)
{
    if (mode == mat_curve_mode::ToAngles) {
        if (!isCurved(edgeOf(*curve)))
            return 1;
        const Arc arc = arcOf(edgeOf(*curve));
        *angles = {2 * arc.radius, arc.start, arc.sweep};
        return 0;
    }

    // Written as a negation so that a diameter that is not a number is refused too.
    if (!(angles->diameter > 0))
        return 1;
    const Arc arc = {exact(curve->centre), angles->diameter / 2, angles->start, angles->sweep};
    curve->start = rounded(arc.pointAt(arc.start));
    curve->end = rounded(arc.pointAt(arc.start + arc.sweep));
    // A negative sweep runs clockwise.
    curve->clockwise = arc.sweep < 0;
    return 0;
}

double mat__trans_mod_rot(double degrees)
{
    // fmod keeps the sign: -450 gives -90, which then becomes 270.
    double angle = std::fmod(degrees, 360);
    if (angle < 0)
        angle += 360;

    // Leaves out minus zero, what is not a number, and a tiny negative angle that has become 360.
    return angle > 0 && angle < 360 ? angle : 0;
}
