/*
 * Orders the polygons of a contour by area and checks that holes have an island around them. Both
 * functions share one order: nesting stores copies of the polygons in it, while the sorted query
 * leaves the contour alone and returns only indices.
 */
#include "geometry/contour.h"
#include "system/log.h"

#include <quemora/gen_memory.h>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Quemora;

namespace {

/// By falling area, which puts each polygon before those inside it, but with an island first.
std::vector<int> drawingOrder(std::span<const Polygon> polygons)
{
    std::vector<double> areas;
    for (const Polygon& polygon : polygons)
        areas.push_back(std::abs(signedArea(polygon.edges)));

    std::vector<int> order(polygons.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so polygons of equal area keep the order they have in the contour.
    std::ranges::stable_sort(order, std::greater(), [&](int index) { return areas[index]; });

    // Only the largest island moves, and the rest keep their order: a hole of area 50 before
    // islands of 40 and 10 gives 40, 50, 10.
    const auto island = std::ranges::find_if(order, [&](int index) { return polygons[index].island; });
    if (island != order.end())
        std::rotate(order.begin(), island, island + 1);
    return order;
}

/// A hole may touch its island, so any one of its corners may seem to lie outside.
bool liesIn(const Polygon& hole, const Polygon& island)
{
    return std::ranges::any_of(hole.edges,
                               [&](const mat_edge& edge) { return contains(island.edges, edge.start); });
}

} // namespace

int mat__cont_make_inh(mat_cont** contour)
{
    if (!*contour)
        return fail("There is no contour to nest");

    const std::span<const Polygon> polygons = polygonsOf(*contour);
    std::vector<Polygon> nested;
    // These point into the contour's own polygons, not into `nested`, whose elements move as it
    // grows. A hole is tested only against islands that come before it in the drawing order.
    std::vector<const Polygon*> islands;
    for (const int index : drawingOrder(polygons)) {
        const Polygon& polygon = polygons[index];
        if (polygon.island)
            islands.push_back(&polygon);
        else if (std::ranges::none_of(islands,
                                      [&](const Polygon* island) { return liesIn(polygon, *island); }))
            return 1;
        nested.push_back(polygon);
    }
    // The first change to the handle, made once no hole can fail any more. Until here the span and
    // the pointers above still need the old polygons.
    asContour(contour).polygons = std::move(nested);
    return 0;
}

int mat__cont_get_sorted_poly(const mat_cont* contour, int** indices, int* count)
{
    if (!contour)
        return fail("There is no contour to sort");

    const std::vector<int> order = drawingOrder(polygonsOf(contour));
    *indices = static_cast<int*>(gen__mem_calloc(order.size() + 1, sizeof(int)));
    // One element more than needed was requested, so an empty contour does not ask for zero bytes
    // and null means that memory ran out.
    if (!*indices)
        return fail("Out of memory");

    std::ranges::copy(order, *indices);
    *count = int(order.size());
    return 0;
}
