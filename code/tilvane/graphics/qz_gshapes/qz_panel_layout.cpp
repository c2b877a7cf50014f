/*
 * Turns a profile and a step-and-repeat into plain values: the outlines, the moves of columns and
 * rows, and the box around everything. The constructor does all the sums, and the queries then
 * combine columns with rows. Two layouts compare by value, so a caller can tell whether anything
 * has moved.
 */
#include "graphics/qz_gshapes/qz_panel_layout.h"

#include "graphics/qz_gshapes/qz_panel_geometry.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "model/qz_command/qz_profile_command.h"
#include "model/qz_command/qz_simple_snr_command.h"
#include "model/qz_gen/qz_length.h"

namespace Tilvane {

PanelLayout::PanelLayout(const SetProfileCommand& profile, const SimpleSnRCommand& stepAndRepeat)
    : outline(profile.outline())
    , board(stepAndRepeat.boardProfile())
    , boardBox(board.boundingRect())
    , extent(outline.boundingRect())
{
    // Leaves columns and rows empty, and the extent is then the outline's box alone.
    if (!stepAndRepeat.isValid() || hasTooManyBoards(stepAndRepeat.numX(), stepAndRepeat.numY()))
        return;

    constexpr UnitsEnum pixels = UnitsEnum::Pixel;
    // Must come before the extent is widened below, because the places count from the corner of
    // the outline's box.
    columns = boardPlaces(extent.x, stepAndRepeat.xOffset(pixels), stepAndRepeat.xSpacing(pixels),
                          boardBox.width, stepAndRepeat.numX());
    rows = boardPlaces(extent.y, stepAndRepeat.yOffset(pixels), stepAndRepeat.ySpacing(pixels),
                       boardBox.height, stepAndRepeat.numY());

    const QRectF box = toQRectF(boardBox);
    // Boards are evenly spaced, so the first and the last reach as far as any between them.
    extent = toShapeRect(toQRectF(extent) | box.translated(columns.front(), rows.front())
                         | box.translated(columns.back(), rows.back()));
}

std::vector<QPointF> PanelLayout::places() const
{
    std::vector<QPointF> places;
    for (const int x : columns) {
        for (const int y : rows)
            places.emplace_back(x, y);
    }
    return places;
}

std::vector<QPointF> PanelLayout::placesMeeting(const QRectF& box, const QRectF& area) const
{
    std::vector<QPointF> places;
    for (const int x : columns) {
        // Touching counts as meeting: a box from 0 to 10 moved by -10 still meets an area that
        // starts at 0.
        if (x + box.right() < area.left() || x + box.left() > area.right())
            continue;
        for (const int y : rows) {
            if (y + box.bottom() >= area.top() && y + box.top() <= area.bottom())
                places.emplace_back(x, y);
        }
    }
    return places;
}

std::vector<ShapeRect> PanelLayout::boardBoxes() const
{
    std::vector<ShapeRect> boxes;
    for (const QPointF& place : places())
        boxes.push_back(toShapeRect(toQRectF(boardBox).translated(place)));
    return boxes;
}

} // namespace Tilvane
