/*
 * Turns lines and arcs drawn with a width into the closed, counter-clockwise outline of the area
 * they cover. Straight strokes get their corners from strokeCorners; curved ones are built by
 * offsetting both ends along their rays from the centre. A curve that is not really curved goes
 * through the line path. The contour is released to the caller, who then owns it.
 */
#include "geometry/stroke.h"

#include "geometry/arc.h"
#include "geometry/contour.h"

namespace Quemora {

std::array<mat_point, 4> strokeCorners(const mat_line_stroke& line)
{
    // A vector of half the width along the line. With ends (0, 0) and (100, 0) and a width word of
    // 21, the half width is 10 and the odd bit asks for square ends, so the corners run from (-10,
    // -10) by (110, -10) and (110, 10) to (-10, 10).
    const QPointF ahead = unit(exact(line.end) - exact(line.start)) * halfWidth(line.widthWord);
    const QPointF left = turnedLeft(ahead);
    const QPointF overhang = hasSquareEnds(line.widthWord) ? ahead : QPointF();
    const QPointF start = exact(line.start) - overhang;
    const QPointF end = exact(line.end) + overhang;
    return {rounded(start - left), rounded(end - left), rounded(end + left), rounded(start + left)};
}

} // namespace Quemora

using namespace Quemora;

int mat__cont_line(mat_point start, mat_point end, int widthWord, mat_cont** contour)
{
    const auto [startRight, endRight, endLeft, startLeft] = strokeCorners({start, end, widthWord});

    Outline outline;
    if (hasSquareEnds(widthWord)) {
        outline = outlineThrough({startRight, endRight, endLeft, startLeft});
    } else {
        appendEdge(outline, lineEdge(startRight, endRight));
        appendEdge(outline, arcEdge(endRight, endLeft, end, false));
        appendEdge(outline, arcEdge(startLeft, startRight, start, false));
        closeOutline(outline);
    }
    *contour = makeContour({std::move(outline)}).release();
    return 0;
}

int mat__cont_arc(const mat_curve& curve, int widthWord, mat_cont** contour)
{
    if (!isCurved(edgeOf(curve)))
        return mat__cont_line(curve.start, curve.end, widthWord & ~1, contour);

    // The stroke is the same in both directions, so it is made counter-clockwise.
    const mat_point start = curve.clockwise ? curve.end : curve.start;
    const mat_point end = curve.clockwise ? curve.start : curve.end;
    const Arc arc = arcOf(arcEdge(start, end, curve.centre, false));
    const double reach = halfWidth(widthWord);
    // Moves a point away from the centre, or towards it when `outwards` is negative.
    const auto beside = [&](mat_point point, double outwards) {
        return rounded(exact(point) + unit(exact(point) - arc.centre) * outwards);
    };

    Outline outline;
    appendRoundedArc(outline, beside(start, reach), beside(end, reach), curve.centre, arc.sweep);
    appendEdge(outline, arcEdge(beside(end, reach), beside(end, -reach), end, false));
    // With radius 100 and reach 10 the inner side is an arc of radius 90, run backwards. With
    // radius 8 it would lie 2 beyond the centre, so the outline passes through the centre instead.
    if (reach < arc.radius)
        appendRoundedArc(outline, beside(end, -reach), beside(start, -reach), curve.centre, -arc.sweep);
    else
        appendEdge(outline, lineEdge(beside(end, -reach), curve.centre));
    appendEdge(outline, arcEdge(beside(start, -reach), beside(start, reach), start, false));
    closeOutline(outline);

    *contour = makeContour({std::move(outline)}).release();
    return 0;
}
