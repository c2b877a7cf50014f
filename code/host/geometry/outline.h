#pragma once

#include <quemora/mat_types.h>

#include <vector>

namespace Quemora {

/// A closed chain of lines and arcs: counter-clockwise for an island, clockwise for a hole.
using Outline = std::vector<mat_edge>;

constexpr mat_edge lineEdge(mat_point start, mat_point end)
{
    return {mat_edge_kind::Line, start, end};
}

constexpr mat_edge arcEdge(mat_point start, mat_point end, mat_point centre, bool clockwise)
{
    return {mat_edge_kind::Arc, start, end, centre, clockwise};
}

/// The lines from corner to corner and back to the first.
Outline outlineThrough(const std::vector<mat_point>& corners);

/// Appends an edge, after a line that bridges any gap. A line of no length is left out.
void appendEdge(Outline& outline, const mat_edge& edge);

/// Appends an arc that was rounded from one of that signed sweep. Rounding can swap or join the ends of an
/// arc that is very short or nearly closed, which must not turn the one into the other.
void appendRoundedArc(Outline& outline, mat_point start, mat_point end, mat_point centre, double sweep);

/// Appends the line back to the start, unless the outline ends there.
void closeOutline(Outline& outline);

/// Positive for an island.
double signedArea(const Outline& outline);

mat_limits limitsOf(const Outline& outline);

/// Whether a point lies inside. One on the boundary may count either way.
bool contains(const Outline& outline, mat_point point);

Outline reversed(Outline outline);

/// Turned about the origin; quarter turns are exact.
Outline transformed(Outline outline, const mat_transform& transform);

} // namespace Quemora
