/*
 * Implements the life of a polygon handle: created open, extended edge by edge, closed, and then
 * possibly reversed. Functions that reach the edges first check the kind of the handle, because
 * the cast to Polygon is valid for that kind alone. Whatever changes the edges must then call
 * updateHead, since callers read the head directly.
 */
#include "geometry/arc.h"
#include "geometry/contour.h"
#include "system/log.h"

using namespace Quemora;

void Polygon::updateHead()
{
    first = edges.empty() ? mat_edge{} : mat_edge{mat_edge_kind::Start, edges.front().start};
    // An open polygon is never an island, and its area is not computed, which keeps adding edges
    // cheap. An area of exactly 0 counts as an island.
    island = closed && signedArea(edges) >= 0;
}

namespace {

// Must hold before any cast to Polygon, as a handle of the same type may point to a Contour.
bool isPolygon(const mat_poly* handle)
{
    return handle && handle->kind == mat_cont_kind::Polygon;
}

int notAPolygon()
{
    return fail("The geometry library was given something other than a polygon");
}

int addEdge(mat_poly* handle, const mat_edge& edge)
{
    if (!isPolygon(handle))
        return notAPolygon();
    if (handle->closed)
        return fail("Edges cannot be added to a closed polygon");
    if (edge.kind != mat_edge_kind::Line && edge.kind != mat_edge_kind::Arc)
        return fail("A polygon takes only lines and arcs");

    auto& polygon = static_cast<Polygon&>(*handle);
    appendEdge(polygon.edges, edge);
    polygon.updateHead();
    return 0;
}

// The two enums number their kinds differently: 2 is a line here but Start among the edges, so a
// plain cast would be wrong. An unknown kind becomes None, which addEdge refuses.
mat_edge_kind edgeKindOf(mat_poly_shape_kind kind)
{
    switch (kind) {
    case mat_poly_shape_kind::Line:
        return mat_edge_kind::Line;
    case mat_poly_shape_kind::Arc:
        return mat_edge_kind::Arc;
    }
    return mat_edge_kind::None;
}

} // namespace

int mat__poly_create_fn(int capacity, mat_poly** polygon, std::source_location caller)
{
    // Checked before the reserve, where a negative number would turn into a huge unsigned size.
    if (capacity < 0)
        return fail(QString("%1:%2: a polygon cannot have %3 edges")
                        .arg(caller.file_name())
                        .arg(caller.line())
                        .arg(capacity));

    auto made = std::make_unique<Polygon>();
    made->edges.reserve(capacity);
    *polygon = made.release();
    return 0;
}

void mat__poly_free(mat_poly* polygon)
{
    mat__cont_free(polygon);
}

int mat__poly_add_edges(mat_poly** polygon, const mat_edge* edges, int count)
{
    // Stops at the first edge that is refused; those before it stay in the polygon.
    for (int i = 0; i < count; ++i) {
        if (const int status = addEdge(*polygon, edges[i]))
            return status;
    }
    return 0;
}

int mat__poly_add_mat_shapes(mat_poly** polygon, const mat_poly_shape* shapes, int count)
{
    for (int i = 0; i < count; ++i) {
        mat_edge edge = edgeOf(shapes[i].curve);
        // Replaces whatever kind edgeOf gave, since the curve alone does not tell a line from an
        // arc.
        edge.kind = edgeKindOf(shapes[i].kind);
        if (const int status = addEdge(*polygon, edge))
            return status;
    }
    return 0;
}

int mat__poly_close(mat_poly* handle)
{
    if (!isPolygon(handle))
        return notAPolygon();

    auto& polygon = static_cast<Polygon&>(*handle);
    closeOutline(polygon.edges);
    // Set before the head is updated, because the direction is judged only for a closed polygon.
    // Closing one without edges succeeds and makes it an island.
    polygon.closed = true;
    polygon.updateHead();
    return 0;
}

int mat__poly_change_dir(mat_poly* handle)
{
    if (!isPolygon(handle))
        return notAPolygon();

    auto& polygon = static_cast<Polygon&>(*handle);
    // Read before the update below overwrites it. A line there and back has area 0, which
    // updateHead calls an island in both directions, so the flag is flipped from this value
    // instead.
    const bool wasIsland = polygon.island;
    polygon.edges = reversed(std::move(polygon.edges));
    polygon.updateHead();

    // Without an area, the edges cannot tell.
    polygon.island = polygon.closed && !wasIsland;
    return 0;
}

int mat__poly_get_nedges(const mat_poly* polygon, int* count)
{
    if (!isPolygon(polygon))
        return notAPolygon();

    *count = int(static_cast<const Polygon*>(polygon)->edges.size());
    return 0;
}

int mat__poly_get_edge(const mat_poly* polygon, int index, mat_edge* edge)
{
    int count = 0;
    // Also checks the handle, so the cast below is valid.
    if (const int status = mat__poly_get_nedges(polygon, &count))
        return status;
    // With 4 edges the last index is 3, so 4 is refused and `edge` stays untouched.
    if (index < 0 || index >= count)
        return fail(QString("A polygon of %1 edges has no edge %2").arg(count).arg(index));

    *edge = static_cast<const Polygon*>(polygon)->edges[index];
    return 0;
}
