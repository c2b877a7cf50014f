#pragma once

#include "geometry/outline.h"

#include <quemora/mat_contour.h>

#include <span>

namespace Quemora {

/// What a handle of the kind Polygon points to.
struct Polygon : mat_cont
{
    Outline edges;

    /// Brings the readable head up to date with the edges.
    void updateHead();
};

/// What a handle of the kind Contour points to.
struct Contour : mat_cont
{
    Contour() { kind = mat_cont_kind::Contour; }

    std::vector<Polygon> polygons;
};

/// The polygons of a contour, or a polygon alone. None for null.
std::span<const Polygon> polygonsOf(const mat_cont* contour);

/// Makes a handle that may hold a polygon hold a contour, and gives that. The handle must not be null.
Contour& asContour(mat_cont** handle);

/// A contour of closed outlines, in their order, each an island or a hole by its direction.
mat_cont_ptr makeContour(std::vector<Outline> outlines);

/// A contour of one boundary and its holes, such as a step's profile. They are closed and given their
/// direction here, so they may come in either.
mat_cont_ptr makeContourWithHoles(const Outline& boundary, const std::vector<Outline>& holes);

} // namespace Quemora
