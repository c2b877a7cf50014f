/*
 * Turns a polygon into a contour of the geometry library and back, which is how enlarge works:
 * toContour builds the contour, the library resizes it and fromContour reads the result. On the
 * way in, addToContour puts the whole tree into one flat contour and nest then asks the library to
 * order it. On the way back the tree has a single level, with one outline and the rest directly
 * below it.
 */
#include "model/qz_gen/qz_host_memory.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_shapes/qz_polygon.h"

#include <span>

// A polygon's way into the geometry library and back.

namespace Tilvane {
namespace {

int readHostPolygon(const mat_cont* contour, int index, Polygon& polygon)
{
    const mat_poly* source = nullptr;
    int edgeCount = 0;
    QZ_TRY(mat__cont_get_poly(contour, index, &source));
    QZ_TRY(mat__poly_get_nedges(source, &edgeCount));
    polygon.setIsland(source->island);
    for (int edgeIndex = 0; edgeIndex < edgeCount; ++edgeIndex) {
        mat_edge edge;
        QZ_TRY(mat__poly_get_edge(source, edgeIndex, &edge));
        // An edge that is neither a line nor an arc adds no segment.
        if (edge.kind == mat_edge_kind::Line)
            polygon.addLine(edge.start.x, edge.start.y, edge.end.x, edge.end.y);
        else if (edge.kind == mat_edge_kind::Arc)
            polygon.addArc(edge.start.x, edge.start.y, edge.centre.x, edge.centre.y, edge.end.x, edge.end.y,
                           edge.clockwise);
    }
    polygon.close();
    return 0;
}

int readContour(const mat_cont* contour, Polygon& result)
{
    HostMemory<int> indices;
    int count = 0;
    QZ_TRY(mat__cont_get_sorted_poly(contour, inOut(indices), &count));
    for (const int index : std::span(indices.get(), count)) {
        Polygon polygon;
        QZ_TRY(readHostPolygon(contour, index, polygon));
        if (polygon.isEmpty())
            continue;
        // The first polygon with segments becomes the outline: from A, an empty one, B and C the
        // result is A with B and C as its sub-polygons.
        if (result.isEmpty())
            result = std::move(polygon);
        else
            result.addSubPolygon(std::move(polygon));
    }
    return 0;
}

/// Leaves the contour as it is when its polygons cannot be nested.
void nest(mat_cont_ptr& contour)
{
    // The copy is there to go back to if nesting fails, and without it nesting is not tried.
    // Neither failure reaches the caller, who then keeps the contour unnested.
    mat_cont_ptr unnested;
    if (QZ_LOG_FAILURE(mat__cont_dup_fn(contour.get(), inOut(unnested))) != 0)
        return;
    if (mat__cont_make_inh(inOut(contour)) != 0)
        contour = std::move(unnested);
}

int makeContour(const Polygon& polygon, mat_cont_ptr& contour)
{
    QZ_TRY(mat__cont_create_fn(static_cast<int>(polygon.segments().size()) + 10, inOut(contour)));
    QZ_TRY(polygon.addToContour(contour));

    mat_cont_type type = mat_cont_type::Empty;
    int count = 0;
    QZ_TRY(mat__cont_get_type(contour.get(), &type));
    QZ_TRY(mat__cont_count_poly(contour.get(), &count));
    // An empty contour becomes null, so a caller has one test for having nothing to work on. A
    // single polygon has nothing to be nested in.
    if (type == mat_cont_type::Empty)
        contour.reset();
    else if (count > 1)
        nest(contour);
    return 0;
}

} // namespace

Polygon Polygon::fromContour(const mat_cont* contour)
{
    Polygon polygon;
    // A failure can come after some polygons have been read, so the partial result is dropped.
    if (readContour(contour, polygon) != 0)
        polygon.clear();
    return polygon;
}

int Polygon::addToContour(mat_cont_ptr& contour) const
{
    if (isEmpty())
        return 0;

    mat_poly_ptr polygon;
    QZ_TRY(mat__poly_create_fn(static_cast<int>(mSegments.size()) + 5, inOut(polygon)));
    for (const Segment& segment : mSegments) {
        const mat_poly_shape shape{
            .kind = segment.isCurve() ? mat_poly_shape_kind::Arc : mat_poly_shape_kind::Line,
            .curve = segment.curve(),
        };
        QZ_TRY(mat__poly_add_mat_shapes(inOut(polygon), &shape, 1));
    }
    QZ_TRY(mat__poly_close(polygon.get()));
    // The library's flag is compared after closing. Where it disagrees with mIsIsland, the
    // polygon's direction is reversed before it joins the contour.
    if (bool(polygon->island) != mIsIsland)
        QZ_TRY(mat__poly_change_dir(polygon.get()));
    QZ_TRY(mat__cont_add_phys_poly(inOut(contour), polygon.get()));

    // Sub-polygons go into the same contour, and each one sets its own direction in its own call.
    for (const Polygon& subPolygon : mSubPolygons)
        QZ_TRY(subPolygon.addToContour(contour));
    return 0;
}

mat_cont_ptr Polygon::toContour() const
{
    mat_cont_ptr contour;
    if (!isEmpty() && makeContour(*this, contour) != 0)
        contour.reset();
    return contour;
}

void Polygon::enlarge(int amount)
{
    // The work is done on a separate contour and this polygon is assigned last, so each early
    // return leaves it as it was.
    mat_cont_ptr contour = toContour();
    if (!contour)
        return;
    bool hasResult = false;
    if (QZ_LOG_FAILURE(mat__cont_enlarge(inOut(contour), amount, &hasResult)) != 0 || !hasResult)
        return;
    // If shrinking splits the outline in two, the second piece comes back as a sub-polygon of the
    // first.
    Polygon result = fromContour(contour.get());
    if (!result.isEmpty())
        *this = std::move(result);
}

} // namespace Tilvane
