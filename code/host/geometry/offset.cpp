#include "geometry/contour.h"
#include "geometry/region.h"
#include "system/log.h"

// Each edge is moved sideways and the corners are joined, without a care for crossings. Such a path winds
// once more around all that a growing edge sweeps over, and once less around all that a shrinking edge does,
// so the result is where its winding is positive. Moving arcs before flattening them keeps ends and mitres
// exact.

using namespace Quemora;

namespace {

/// A corner whose mitre would reach beyond this many times the distance (below 12 degrees) is squared off.
constexpr double mitreLimit = 10;

/// The unit vector along an edge at one of its ends.
QPointF tangentAt(const mat_edge& edge, mat_point end)
{
    if (!isCurved(edge))
        return unit(exact(edge.end) - exact(edge.start));
    const QPointF counterClockwise = turnedLeft(unit(exact(end) - exact(edge.centre)));
    return edge.clockwise ? -counterClockwise : counterClockwise;
}

/// The material is on the left of every edge, in islands and holes alike.
QPointF outwards(QPointF tangent)
{
    return -turnedLeft(tangent);
}

void addCorner(Region& region, const mat_edge& before, const mat_edge& after, double distance)
{
    const QPointF corner = exact(after.start);
    const QPointF arriving = tangentAt(before, before.end);
    const QPointF leaving = tangentAt(after, after.start);
    const QPointF from = corner + outwards(arriving) * distance;
    const QPointF to = corner + outwards(leaving) * distance;
    const double cosine = dot(arriving, leaving);
    const auto mitre = [&] { return corner + outwards(arriving + leaving) * (distance / (1 + cosine)); };

    if (cosine > 0 && length(to - from) <= flatness)
        return region.addPoint(mitre());

    const bool opens = cross(arriving, leaving) * distance >= 0;
    if (!opens || isCurved(before))
        region.addPoint(from);

    const double halfCosine = std::sqrt(std::max((1 + cosine) / 2, 0.0));
    if (!opens) {
        region.addPoint(corner);
    } else if (halfCosine * mitreLimit >= 1) {
        region.addPoint(mitre());
    } else {
        const double halfSine = std::sqrt(1 - halfCosine * halfCosine);
        const double reach = std::abs(distance) * (1 - halfCosine) / halfSine;
        region.addPoint(from + arriving * reach);
        region.addPoint(to - leaving * reach);
    }

    if (!opens || isCurved(after))
        region.addPoint(to);
}

void addArc(Region& region, const mat_edge& edge, double distance)
{
    Arc arc = arcOf(edge);
    const double growth = edge.clockwise ? -distance : distance;
    const double endRadius = length(exact(edge.end) - arc.centre) + growth;
    arc.radius += growth;

    // An arc that is moved past its centre has swept over its whole sector.
    if (arc.radius < flatness || endRadius < flatness)
        region.addPoint(arc.centre);
    else
        region.addArcInterior(arc, endRadius);
}

void addOffsetPath(Region& region, const Outline& outline, double distance)
{
    region.beginPath();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        addCorner(region, outline[i == 0 ? outline.size() - 1 : i - 1], outline[i], distance);
        if (isCurved(outline[i]))
            addArc(region, outline[i], distance);
    }
}

} // namespace

int mat__cont_enlarge(mat_cont** contour, int amount, bool* hasResult)
{
    *hasResult = false;
    const std::span<const Polygon> polygons = polygonsOf(*contour);
    if (!*contour || !std::ranges::all_of(polygons, [](const Polygon& polygon) { return polygon.closed; }))
        return fail("Only a contour or a closed polygon can be enlarged");

    if (amount == 0) {
        *hasResult =
            std::ranges::any_of(polygons, [](const Polygon& polygon) { return !polygon.edges.empty(); });
        return 0;
    }

    Region region;
    for (const Polygon& polygon : polygons)
        addOffsetPath(region, polygon.edges, amount);

    std::optional<std::vector<Outline>> outlines = region.outlines();
    if (!outlines)
        return fail(QString("An outline is too large to be enlarged by %1 host units").arg(amount));

    *hasResult = !outlines->empty();
    if (*hasResult) {
        mat__cont_free(*contour);
        *contour = makeContour(std::move(*outlines)).release();
    }
    return 0;
}
