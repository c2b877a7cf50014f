/*
 * Builds, copies, extends and queries contours, which are lists of polygons. A lone polygon can
 * also stand in for a contour, so queries go through polygonsOf, which shows both as a list, and
 * changes go through asContour, which first replaces a lone polygon by a real contour. Created and
 * copied contours belong to the caller, who ends them with mat__cont_free, while polygons handed
 * out stay owned by their contour.
 */
#include "geometry/contour.h"

#include "system/log.h"

#include <algorithm>

namespace Quemora {
namespace {

Outline closedAndOriented(const Outline& edges, bool island)
{
    Outline outline;
    for (const mat_edge& edge : edges)
        appendEdge(outline, edge);
    closeOutline(outline);
    // Islands get a signed area of zero or more and holes a negative one, whatever direction the
    // caller's edges had.
    return (signedArea(outline) >= 0) == island ? outline : reversed(outline);
}

int noContour()
{
    return fail("The geometry library was given no contour");
}

} // namespace

// Returns a view, not a copy: a lone polygon appears as a list of one, and null as an empty list.
// It is valid only while the contour is neither changed nor freed.
std::span<const Polygon> polygonsOf(const mat_cont* contour)
{
    if (!contour)
        return {};
    if (contour->kind == mat_cont_kind::Polygon)
        return {static_cast<const Polygon*>(contour), 1};
    return static_cast<const Contour*>(contour)->polygons;
}

// The handle must hold a contour. For a lone polygon, the duplicate is stored in the handle and
// the original is freed on leaving the block, so earlier pointers to it become invalid.
Contour& asContour(mat_cont** handle)
{
    if ((*handle)->kind == mat_cont_kind::Polygon) {
        const mat_poly_ptr polygon(*handle);
        mat__cont_dup_fn(polygon.get(), handle);
    }
    return static_cast<Contour&>(**handle);
}

mat_cont_ptr makeContour(std::vector<Outline> outlines)
{
    auto contour = std::make_unique<Contour>();
    for (Outline& outline : outlines) {
        Polygon& polygon = contour->polygons.emplace_back();
        polygon.edges = std::move(outline);
        mat__poly_close(&polygon);
    }
    return mat_cont_ptr(contour.release());
}

mat_cont_ptr makeContourWithHoles(const Outline& boundary, const std::vector<Outline>& holes)
{
    // The boundary goes first, so mat__cont_get_first_poly finds it ahead of the holes.
    std::vector<Outline> outlines = {closedAndOriented(boundary, true)};
    for (const Outline& hole : holes)
        outlines.push_back(closedAndOriented(hole, false));
    return makeContour(std::move(outlines));
}

} // namespace Quemora

using namespace Quemora;

int mat__cont_create_fn(int capacity, mat_cont** contour, std::source_location caller)
{
    // The capacity is only checked; the contour starts empty and grows as polygons are added.
    if (capacity < 0)
        return fail(QString("%1:%2: a contour cannot have %3 edges")
                        .arg(caller.file_name())
                        .arg(caller.line())
                        .arg(capacity));

    *contour = makeContour({}).release();
    return 0;
}

int mat__cont_dup_fn(const mat_cont* contour, mat_cont** copy)
{
    if (!contour)
        return noContour();

    const std::span<const Polygon> polygons = polygonsOf(contour);
    // The copy is complete before the output is written, so the output may be the very handle that
    // held the source, as in asContour.
    auto made = std::make_unique<Contour>();
    made->polygons.assign(polygons.begin(), polygons.end());
    *copy = made.release();
    return 0;
}

void mat__cont_free(mat_cont* contour)
{
    // Each kind must be deleted as its own type. Null takes the other branch, where delete does
    // nothing.
    if (contour && contour->kind == mat_cont_kind::Polygon)
        delete static_cast<Polygon*>(contour);
    else
        delete static_cast<Contour*>(contour);
}

int mat__cont_add_phys_poly(mat_cont** contour, const mat_poly* polygon)
{
    if (!*contour)
        return noContour();
    if (!polygon || polygon->kind != mat_cont_kind::Polygon || !polygon->closed)
        return fail("A contour takes only closed polygons");

    // Copied before asContour runs, because the polygon may be the one in the handle, which
    // asContour frees.
    Polygon copy = *static_cast<const Polygon*>(polygon);
    asContour(contour).polygons.push_back(std::move(copy));
    return 0;
}

int mat__cont_get_type(const mat_cont* contour, mat_cont_type* type)
{
    if (!contour)
        return noContour();

    // Polygons without edges do not count: one empty and one filled polygon make a Simple contour,
    // though mat__cont_count_poly reports two.
    const auto count = std::ranges::count_if(polygonsOf(contour),
                                             [](const Polygon& polygon) { return !polygon.edges.empty(); });
    *type = count == 0 ? mat_cont_type::Empty : count == 1 ? mat_cont_type::Simple : mat_cont_type::Compound;
    return 0;
}

int mat__cont_count_poly(const mat_cont* contour, int* count)
{
    if (!contour)
        return noContour();

    *count = int(polygonsOf(contour).size());
    return 0;
}

int mat__cont_get_poly(const mat_cont* contour, int index, const mat_poly** polygon)
{
    // A null contour gives an empty list, so every index is refused here without a separate check.
    const std::span<const Polygon> polygons = polygonsOf(contour);
    if (index < 0 || index >= std::ssize(polygons))
        return fail(QString("A contour of %1 polygons has no polygon %2").arg(polygons.size()).arg(index));

    *polygon = &polygons[index];
    return 0;
}

int mat__cont_get_first_poly(const mat_cont* contour, const mat_poly** polygon)
{
    // Fails on a contour without polygons, as index 0 is then out of range.
    return mat__cont_get_poly(contour, 0, polygon);
}
