/*
 * Makes contours easy to compare and to read in test failures. The PrintTo overloads stand in the
 * global namespace, beside the types they print, because GoogleTest finds them by
 * argument-dependent lookup. measure() reduces a contour to counts and an area.
 */
#pragma once

#include "geometry/contour.h"

#include <algorithm>
#include <ostream>

inline void PrintTo(const mat_point& point, std::ostream* stream)
{
    *stream << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const mat_limits& limits, std::ostream* stream)
{
    *stream << '(' << limits.xmin << ", " << limits.ymin << ") to (" << limits.xmax << ", " << limits.ymax
            << ')';
}

namespace Testing {

/// A contour of the geometry library in a few numbers.
struct ContourMeasures
{
    int islands = 0;
    int holes = 0;
    int lines = 0;
    int arcs = 0;
    double area = 0; ///< in square host units, without the holes
};

inline ContourMeasures measure(const mat_cont* contour)
{
    ContourMeasures measures;
    for (const Quemora::Polygon& polygon : Quemora::polygonsOf(contour)) {
        ++(polygon.island ? measures.islands : measures.holes);
        measures.lines += int(std::ranges::count(polygon.edges, mat_edge_kind::Line, &mat_edge::kind));
        measures.arcs += int(std::ranges::count(polygon.edges, mat_edge_kind::Arc, &mat_edge::kind));
        // Holes count negatively: a 10 x 10 island with a 4 x 4 hole gives 100 - 16 = 84.
        measures.area += Quemora::signedArea(polygon.edges);
    }
    return measures;
}

} // namespace Testing
