#pragma once

#include <quemora/mat_types.h>

#include <algorithm>
#include <array>

namespace Quemora {

constexpr int halfWidth(int widthWord)
{
    return std::max(widthWord / 2, 0);
}

constexpr bool hasSquareEnds(int widthWord)
{
    return widthWord & 1;
}

/// The corners of a line's stroke, counter-clockwise from the right of its start. Round ends are not
/// included.
std::array<mat_point, 4> strokeCorners(const mat_line_stroke& line);

} // namespace Quemora
