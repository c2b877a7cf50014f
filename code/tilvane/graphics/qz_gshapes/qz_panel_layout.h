#pragma once

#include "model/qz_shapes/qz_polygon.h"

#include <QRectF>

#include <vector>

namespace Tilvane {

class SetProfileCommand;
class SimpleSnRCommand;

/// The outline of a panel and its boards: one board's outline, moved by each column and each row.
struct PanelLayout
{
    PanelLayout() = default;
    /// Has no boards when the step-and-repeat has no outline, none or too many.
    PanelLayout(const SetProfileCommand& profile, const SimpleSnRCommand& stepAndRepeat);

    bool hasBoards() const { return !columns.empty(); }
    /// How far the board is moved for each board, column by column.
    std::vector<QPointF> places() const;
    /// Only those at which `box` then meets `area`.
    std::vector<QPointF> placesMeeting(const QRectF& box, const QRectF& area) const;
    std::vector<ShapeRect> boardBoxes() const;

    bool operator==(const PanelLayout&) const = default;

    Polygon outline;
    Polygon board;
    std::vector<int> columns;
    std::vector<int> rows;

    ShapeRect boardBox{};
    ShapeRect extent{}; ///< the box of the outline and the boards, which may stick out of it
};

} // namespace Tilvane
