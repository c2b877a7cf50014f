#pragma once

#include <QLineF>
#include <QRectF>

#include <vector>

class QPainterPath;

namespace Tilvane {

/// The inside of an outline less a grid of equal obstacles, for asking which of many tiles lie wholly in it.
/// The edges are looked at once for each row of tiles, not once for each tile.
class FreeArea
{
public:
    /// The obstacle stands at every pair of a column and a row.
    FreeArea(const QPainterPath& outline, const QPainterPath& obstacle, std::vector<int> columns,
             std::vector<int> rows);

    /// Of the ascending `places`, those at which the box, moved that far along x, is wholly in the area.
    /// It may touch the border.
    std::vector<double> freePlaces(const QRectF& box, const std::vector<double>& places) const;

private:
    std::vector<QLineF> mOutline;
    std::vector<QLineF> mObstacle;
    double mObstacleMinY;
    double mObstacleMaxY;
    std::vector<int> mColumns;
    std::vector<int> mRows;
};

} // namespace Tilvane
