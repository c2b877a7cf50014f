/*
 * Works out where break tabs will roughly sit on a board profile, in host units and without
 * changing the command. previewTabPositions picks the path by placement. Multiple placement walks
 * the profile's segments and puts tabs on those that lie on the chosen side and are longer than a
 * tab. Single placement turns the distance into host units, marks a point on the profile's
 * bounding box for each chosen side, and moves it to the nearest point of the real contour.
 */
#include "model/qz_command/qz_breaktab_command.h"
#include "model/qz_gen/qz_length.h"

#include <quemora/mat_transform.h>

#include <optional>

namespace Tilvane {
namespace {

using enum TabSide;

bool isHorizontal(TabSide side)
{
    return side == TopSide || side == BottomSide;
}

// The comparisons are strict, so a point level with the centre is on neither of the two opposite
// sides. Y grows towards the top. A side outside the list matches no point.
bool liesOn(TabSide side, const Point& point, const Point& centre)
{
    switch (side) {
    case TopSide:
        return point.y() > centre.y();
    case BottomSide:
        return point.y() < centre.y();
    case LeftSide:
        return point.x() < centre.x();
    case RightSide:
        return point.x() > centre.x();
    case AllSides:
        return true;
    }
    return false;
}

/// The middle of each arc and the thirds of each line that has room for a tab.
QList<Point> multiplePositions(const Polygon& profile, TabSide side, int tabLength)
{
    // The 64-bit parameters keep the difference of two far-apart coordinates from overflowing
    // before the division.
    const auto third = [](qint64 from, qint64 to) { return static_cast<int>((to - from) / 3); };
    const Point centre = profile.boundingRect().center();
    QList<Point> positions;
    for (const Segment& segment : profile.segments()) {
        const Point start = segment.startPoint();
        const Point end = segment.endPoint();
        // Both ends must be on the side: in a 300 by 200 box at the origin, the left edge from
        // (0,0) to (0,200) counts for LeftSide but not for TopSide.
        if (!liesOn(side, start, centre) || !liesOn(side, end, centre) || segment.length() <= tabLength)
            continue;
        if (segment.isCurve()) {
            positions.append(segment.midPoint());
        } else {
            // A line from (0,200) to (300,200) gets tabs at (100,200) and (200,200).
            const Point step(third(start.x(), end.x()), third(start.y(), end.y()));
            positions << start + step << start + step + step;
        }
    }
    return positions;
}

/// The point at that distance on one side of the box; none when the start point is not on that side.
std::optional<Point> pointOnSide(const ShapeRect& box, TabSide side, TabStart start, double distance)
{
    const bool horizontal = isHorizontal(side);
    const int size = horizontal ? box.width : box.height;
    int along = 0;
    // On a side 300 long with distance 20, CenterOut gives 170, the near start 20 and the far
    // start 280. Only CenterOut heeds the sign, so -20 gives 130 there.
    if (start == TabStart::CenterOut)
        along = truncated(std::trunc(size / 2.0) + distance);
    else if (start == (horizontal ? TabStart::LeftToRight : TabStart::BottomUp))
        along = truncated(std::abs(distance));
    else if (start == (horizontal ? TabStart::RightToLeft : TabStart::TopDown))
        along = truncated(size - std::abs(distance));
    else
        return std::nullopt;
    return box.topLeft()
           + (horizontal ? Point(along, side == TopSide ? box.height : 0)
                         : Point(side == RightSide ? box.width : 0, along));
}

std::optional<Point> nearestPoint(const mat_cont* contour, const Point& point)
{
    mat_closest_points closest;
    if (mat__dist(mat_shape(point.toHost()), mat_shape(contour), &closest, nullptr) != 0)
        return std::nullopt;
    // The host's pair holds the asked point and the one on the contour in either order, so
    // whichever differs from the asked point is taken.
    return Point(closest.first == point.toHost() ? closest.second : closest.first);
}

/// In host units; none for a type outside the list.
std::optional<int> singleDistance(const AddBreakTabCommand::Values& values, const ShapeRect& box,
                                  UnitsEnum units)
{
    const auto [type, value] = values.singleDistance;
    if (type == SpacingType::InWorkingUnits)
        return Units::units2Pixels(value, units);
    if (type != SpacingType::InPercentage)
        return std::nullopt;
    if (values.side == AllSides)
        return 0;
    // The value is a fraction and not a number out of 100: 0.25 of a width of 300 is 75.
    return truncated(value * static_cast<float>(isHorizontal(values.side) ? box.width : box.height));
}

QList<Point> singlePositions(const Polygon& profile, const AddBreakTabCommand::Values& values,
                             UnitsEnum units)
{
    const ShapeRect box = profile.boundingRect();
    const std::optional<int> distance = singleDistance(values, box, units);
    const mat_cont_ptr contour = profile.toContour();
    if (!distance || !contour)
        return {};
    QList<Point> positions;
    for (const TabSide side : {TopSide, BottomSide, LeftSide, RightSide}) {
        if (values.side != side && values.side != AllSides)
            continue;
        // With AllSides a start such as LeftToRight yields points for the top and bottom only; the
        // left and right sides are passed over.
        const std::optional<Point> wanted = pointOnSide(box, side, values.startPoint, *distance);
        if (const std::optional<Point> position =
                wanted ? nearestPoint(contour.get(), *wanted) : std::nullopt)
            positions.append(*position);
    }
    return positions;
}

} // namespace

QList<Point> AddBreakTabCommand::previewTabPositions(const Polygon& boardProfile) const
{
    if (boardProfile.isEmpty())
        return {};
    switch (mValues.placement) {
    case TabPlacement::MultiplePlacements:
        return multiplePositions(boardProfile, mValues.side, pixels(mSymbol.values().tabLength));
    case TabPlacement::SinglePlacement:
        return singlePositions(boardProfile, mValues, units());
    }
    return {};
}

} // namespace Tilvane
