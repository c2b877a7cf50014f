#pragma once

#include "model/qz_shapes/qz_shape.h"

#include <vector>

// Where things lie on a panel, in host units with the y axis up.

namespace Tilvane {

enum class CutOption : int;
enum class RefPoint : int;

/// A panel with more boards than this is not drawn.
inline constexpr int maxBoards = 10000;

constexpr bool hasTooManyBoards(int numX, int numY)
{
    return numX > 0 && numY > 0 && qint64(numX) * numY > maxBoards;
}

inline constexpr int anchorPointCount = 9;

/// One of the box's nine points, in single precision; (0, 0) for a value that is none of them.
Point anchorPoint(const ShapeRect& box, RefPoint point);

/// The box with a margin on each side, which may be negative.
ShapeRect grownBox(const ShapeRect& box, int margin);

/// How far each of `count` boards is moved along one axis: from the panel's `corner` by `offset`, and
/// by its own size and the spacing for each board before it.
std::vector<int> boardPlaces(int corner, float offset, float spacing, int boardSize, int count);

/// The V-cuts of a panel. Each runs right across `area`.
struct CutPositions
{
    ShapeRect area{};    ///< the panel's box less half the cut's width on each side
    std::vector<int> xs; ///< of the vertical cuts, ascending; equal ones are repeated
    std::vector<int> ys; ///< of the horizontal cuts, likewise
};

/// Cuts run along the boards' edges or, with `cutBetween`, in the middle of each gap; none crosses a board.
CutPositions cutPositions(const ShapeRect& panel, const std::vector<ShapeRect>& boards, int lineWidth,
                          bool cutBetween, CutOption option);

/// Where tiles or stripes start along one axis: at `origin` and after every step that is still short of
/// the extent. A step of 0 or less gives none.
std::vector<double> tilePlaces(double origin, double extent, double step);

} // namespace Tilvane
