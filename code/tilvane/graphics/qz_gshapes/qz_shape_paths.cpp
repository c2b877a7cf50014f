/*
 * Turns segments and polygons into painter paths. Arcs become cubic curves through appendArc, for
 * model polygons and host contours alike. polygonContourPath gives one closed ring, and
 * polygonAreaPath joins the rings of a whole polygon tree, relying on their winding to leave holes
 * open. polygonPathWithHoles instead resizes the rings and combines them with path operations.
 */
#include "graphics/qz_gshapes/qz_shape_paths.h"

#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "model/qz_gen/qz_host_memory.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_shapes/qz_polygon.h"

#include <quemora/mat_contour.h>
#include <quemora/mat_transform.h>

#include <QtMath>

namespace Tilvane {
namespace {

/// Continues the path with an arc of `sweep` radians, counter-clockwise. QPainterPath::arcTo would miss
/// even the end points by up to 0.03 % of the radius, which shows as a kink in a gently curved edge.
void appendArc(QPainterPath& path, const QPointF& centre, double sweep, const QPointF& end)
{
    // A piece spans at most 45 degrees, which keeps a cubic very close to the circle. A quarter
    // circle gives 2 pieces with a handle of 4/3 * tan(pi/16), about 0.265 of the radius. A
    // negative sweep makes the handle negative, and the arc runs clockwise.
    const int pieces = std::max(1, qCeil(std::abs(sweep) / (M_PI / 4)));
    const double step = sweep / pieces;
    const double handle = 4.0 / 3 * std::tan(step / 4);
    const auto tangent = [&](const QPointF& point) {
        return QPointF(centre.y() - point.y(), point.x() - centre.x());
    };

    for (int piece = 1; piece <= pieces; ++piece) {
        // The path must already stand at the start of the arc. Inner points come from turning the
        // last one about the centre, and the last piece takes the given end itself, so rounding
        // cannot open a gap to the next edge.
        const QPointF from = path.currentPosition();
        const QPointF to = piece == pieces
                               ? end
                               : centre + (from - centre) * std::cos(step) + tangent(from) * std::sin(step);
        path.cubicTo(from + tangent(from) * handle, to - tangent(to) * handle, to);
    }
}

int appendHostPolygon(QPainterPath& path, const mat_poly* polygon)
{
    int count = 0;
    QZ_TRY(mat__poly_get_nedges(polygon, &count));
    for (int index = 0; index < count; ++index) {
        mat_edge edge;
        QZ_TRY(mat__poly_get_edge(polygon, index, &edge));
        if (index == 0)
            path.moveTo(toQPointF(Point(edge.start)));

        mat_curve curve{edge.start, edge.end, edge.centre, edge.clockwise};
        mat_curve_angles angles;
        // If the angles cannot be worked out, the arc is drawn as a straight line to its end.
        if (edge.kind == mat_edge_kind::Arc
            && mat__trans_curve_representation(&curve, mat_curve_mode::ToAngles, &angles) == 0)
            appendArc(path, toQPointF(Point(edge.centre)), angles.sweep, toQPointF(Point(edge.end)));
        else
            path.lineTo(toQPointF(Point(edge.end)));
    }
    path.closeSubpath();
    return 0;
}

/// Whether a closed path of lines and curves encloses its area counter-clockwise.
bool runsCounterClockwise(const QPainterPath& path)
{
    const auto cross = [&](int first, int second) {
        const QPointF a = path.elementAt(first);
        const QPointF b = path.elementAt(second);
        return a.x() * b.y() - a.y() * b.x();
    };
    double twiceArea = 0;
    // Sums twice the signed area: the unit square from (0, 0) by way of (1, 0) gives 0 + 1 + 1 + 0
    // = 2, so it runs counter-clockwise. A curve takes three elements after its start, and the
    // last two match neither test, so it is counted once.
    for (int i = 0; i + 1 < path.elementCount(); ++i) {
        if (path.elementAt(i + 1).isLineTo())
            twiceArea += cross(i, i + 1);
        else if (path.elementAt(i + 1).isCurveTo())
            twiceArea += 0.6 * (cross(i, i + 1) + cross(i + 2, i + 3)) + 0.1 * cross(i, i + 3)
                         + 0.3 * (cross(i, i + 2) + cross(i + 1, i + 2) + cross(i + 1, i + 3));
    }
    return twiceArea >= 0;
}

/// Islands and holes wind in opposite directions, so a hole takes away what one island around it adds.
void appendRings(QPainterPath& path, const Polygon& polygon)
{
    const QPainterPath ring = polygonContourPath(polygon);
    // Islands are turned counter-clockwise and holes clockwise. A point in an island counts 1, in
    // a hole of it 1 - 1 = 0, and in an island within that hole 1 again, so the winding rule fills
    // the first and the last only.
    path.addPath(runsCounterClockwise(ring) == polygon.isIsland() ? ring : ring.toReversed());
    for (const Polygon& subPolygon : polygon.subPolygons())
        appendRings(path, subPolygon);
}

} // namespace

Polygon grownPolygon(const Polygon& polygon, int amount)
{
    Polygon island = polygon;
    // Holes are resized as islands too, so a positive amount moves the outline outwards for both
    // kinds. The comparison below uses this copy, since the changed flag could make a hole differ
    // from its original even when enlarge did nothing.
    island.setIsland(true);
    if (amount == 0)
        return island;

    Polygon grown = island;
    grown.enlarge(amount);
    // A polygon that would vanish is left as it was.
    return amount < 0 && grown == island ? Polygon() : grown;
}

int segmentOutlinePath(const Segment& segment, QPainterPath& out)
{
    const mat_curve curve = segment.curve();
    mat_cont_ptr contour;
    if (segment.isCurve())
        QZ_TRY(mat__cont_arc(curve, segment.widthWord(), inOut(contour)));
    else
        QZ_TRY(mat__cont_line(curve.start, curve.end, segment.widthWord(), inOut(contour)));

    // The caller's path is replaced only once the contour exists. A later failure can leave part
    // of the outline in it, so the path is to be used only when the status is 0.
    out = QPainterPath();
    out.setFillRule(Qt::WindingFill);
    // A full circle has a second polygon: the hole in its ring.
    int count = 0;
    QZ_TRY(mat__cont_count_poly(contour.get(), &count));
    for (int index = 0; index < count; ++index) {
        const mat_poly* polygon = nullptr;
        QZ_TRY(mat__cont_get_poly(contour.get(), index, &polygon));
        QZ_TRY(appendHostPolygon(out, polygon));
    }
    return 0;
}

QPainterPath polygonContourPath(const Polygon& polygon)
{
    QPainterPath path;
    if (polygon.isEmpty())
        return path;

    path.setFillRule(Qt::WindingFill);
    path.moveTo(toQPointF(polygon.segments().front().startPoint()));
    for (const Segment& segment : polygon.segments()) {
        int x = 0;
        int y = 0;
        int diameter = 0;
        float startAngle = 0;
        float spanAngle = 0;
        // A segment without an arc rectangle, or with a diameter of 0, is drawn as a line.
        if (segment.arcRect(x, y, diameter, startAngle, spanAngle) && diameter > 0) {
            // appendArc starts from the current position, so this bridges any gap between the last
            // segment's end and this arc's start.
            path.lineTo(toQPointF(segment.startPoint()));
            appendArc(path, toQPointF(segment.centerPoint()), qDegreesToRadians(double(spanAngle)),
                      toQPointF(segment.endPoint()));
        } else {
            path.lineTo(toQPointF(segment.endPoint()));
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath polygonAreaPath(const Polygon& polygon)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (polygon.isEmpty())
        return path;

    if (polygon.isIsland()) {
        appendRings(path, polygon);
        return path;
    }
    // An outline that is a hole shows only the islands in it.
    for (const Polygon& subPolygon : polygon.subPolygons()) {
        if (subPolygon.isIsland())
            appendRings(path, subPolygon);
    }
    return path;
}

QPainterPath polygonPathWithHoles(const Polygon& polygon, int shrink, int grow)
{
    QPainterPath path;
    if (polygon.isEmpty() || polygon.subPolygons().empty())
        return path;

    // Without an island outline the path starts empty. A 0 to 100 outline with a shrink of 5 spans
    // 5 to 95, and a 40 to 60 hole in it with a grow of 2 removes 38 to 62.
    if (polygon.isIsland())
        path = polygonContourPath(grownPolygon(polygon, -shrink));
    // Order matters: a hole cuts what is there so far, and a later island can fill it again. Only
    // direct sub-polygons are visited.
    for (const Polygon& subPolygon : polygon.subPolygons()) {
        const QPainterPath grown = polygonContourPath(grownPolygon(subPolygon, grow));
        path = subPolygon.isIsland() ? path.united(grown) : path.subtracted(grown);
    }
    return path;
}

} // namespace Tilvane
