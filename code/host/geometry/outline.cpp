/*
 * Builds, measures and turns chains of lines and arcs. Edges are added through appendEdge, which
 * keeps the chain connected and free of lines without length, so the other builders need not check
 * for either. Measuring treats an arc as its chord plus the piece of disc between the two.
 */
#include "geometry/outline.h"

#include "geometry/arc.h"

#include <quemora/mat_transform.h>

#include <utility>

namespace Quemora {

// Fewer than two corners give an empty outline, and repeated corners leave no edge.
Outline outlineThrough(const std::vector<mat_point>& corners)
{
    Outline outline;
    for (std::size_t i = 1; i < corners.size(); ++i)
        appendEdge(outline, lineEdge(corners[i - 1], corners[i]));
    closeOutline(outline);
    return outline;
}

// `edge` must not be an element of `outline`, since adding the bridge may move the elements.
// Rebuilding the edge from its parts also clears its `external` bit.
void appendEdge(Outline& outline, const mat_edge& edge)
{
    if (!outline.empty() && outline.back().end != edge.start)
        outline.push_back(lineEdge(outline.back().end, edge.start));

    // An arc is kept even when its ends are equal, because it is then a full circle. A line
    // without length is dropped, but the bridge above has already brought the outline to its
    // point.
    if (isCurved(edge))
        outline.push_back(arcEdge(edge.start, edge.end, edge.centre, edge.clockwise));
    else if (edge.start != edge.end)
        outline.push_back(lineEdge(edge.start, edge.end));
}

void appendRoundedArc(Outline& outline, mat_point start, mat_point end, mat_point centre, double sweep)
{
    const mat_edge edge = arcEdge(start, end, centre, sweep < 0);
    // A sweep of 0.01 whose ends round to one point reads as a full circle of about 6.28. The
    // difference exceeds half a turn, so the arc is not appended as it stands.
    if (std::abs(arcOf(edge).sweep - sweep) < halfTurn)
        return appendEdge(outline, edge);

    // A nearly full arc whose ends were swapped would read as a tiny one. It becomes a full circle
    // from the start, and the line below leads on to the end; a tiny arc gets the line alone.
    if (std::abs(sweep) > halfTurn)
        appendEdge(outline, arcEdge(start, start, centre, sweep < 0));
    appendEdge(outline, lineEdge(start, end));
}

void closeOutline(Outline& outline)
{
    if (!outline.empty())
        appendEdge(outline, lineEdge(outline.back().end, outline.front().start));
}

double signedArea(const Outline& outline)
{
    double twice = 0;
    for (const mat_edge& edge : outline) {
        // Measured from the outline's own start, a moved outline has the very same area.
        const QPointF origin = exact(outline.front().start);
        // Cross products add up to twice the area: a counter-clockwise square of side 10 gives 0 +
        // 100 + 100 + 0, hence 100.
        twice += cross(exact(edge.start) - origin, exact(edge.end) - origin);
        if (isCurved(edge)) {
            const Arc arc = arcOf(edge);
            // Twice the piece between arc and chord, signed by the sweep. For a full circle the
            // chord adds nothing and the sine is 0, which leaves 2 pi r² before halving.
            twice += arc.radius * arc.radius * (arc.sweep - std::sin(arc.sweep));
        }
    }
    return twice / 2;
}

// An outline without edges gives the empty box, whose minimum lies above its maximum.
mat_limits limitsOf(const Outline& outline)
{
    mat_limits limits;
    for (const mat_edge& edge : outline) {
        mat_limits own;
        mat__trans_edge_limits(edge, &own);
        mat__trans_expand_limits(&limits, own);
    }
    return limits;
}

bool contains(const Outline& outline, mat_point point)
{
    // Off the grid of ints, the probe lies on no chord and is level with no corner.
    const QPointF probe = exact(point) + QPointF(std::numbers::inv_pi, std::numbers::sqrt2 / 10);

    bool inside = false;
    for (const mat_edge& edge : outline) {
        const QPointF start = exact(edge.start);
        const QPointF end = exact(edge.end);
        // The crossings to the right of the probe are counted, and an odd number means inside. An
        // upward edge lies to the right when the probe is on its left, a downward one when it is
        // not.
        const bool leftOfChord = cross(end - start, probe - start) > 0;
        if ((start.y() > probe.y()) != (end.y() > probe.y()) && leftOfChord == (end.y() > start.y()))
            inside = !inside;

        // An arc adds or takes away what lies between it and its chord.
        const QPointF centre = exact(edge.centre);
        // A counter-clockwise arc bulges to the right of its chord and a clockwise one to the
        // left. A full circle has no chord, so its whole disc counts.
        if (isCurved(edge) && length(probe - centre) < length(start - centre)
            && (edge.start == edge.end || leftOfChord == bool(edge.clockwise)))
            inside = !inside;
    }
    return inside;
}

Outline reversed(Outline outline)
{
    std::ranges::reverse(outline);
    for (mat_edge& edge : outline) {
        std::swap(edge.start, edge.end);
        // Lines keep the bit at 0. For a full circle, whose ends are equal, this flip is the whole
        // reversal.
        edge.clockwise = edge.kind == mat_edge_kind::Arc && !edge.clockwise;
    }
    return outline;
}

Outline transformed(Outline outline, const mat_transform& transform)
{
    const auto turned = [degrees = degreesOf(transform)](mat_point point) {
        return rounded(turnedClockwise(exact(point), degrees));
    };

    // The old edges are moved out, so the same variable can be filled again. Equal corners round
    // to equal points, so the turn opens no gaps between edges.
    for (const mat_edge& edge : std::exchange(outline, {})) {
        if (isCurved(edge))
            appendRoundedArc(outline, turned(edge.start), turned(edge.end), turned(edge.centre),
                             arcOf(edge).sweep);
        else
            appendEdge(outline, lineEdge(turned(edge.start), turned(edge.end)));
    }
    return outline;
}

} // namespace Quemora
