/*
 * Computes places for boards, cuts, reference points and tiles from plain boxes, without any
 * state. Sums of box edges run in qint64, so that a start and a length near the int limits cannot
 * overflow, and are brought back to int at the end. cutPositions shrinks the panel to the cutting
 * area and runs cutsAlongAxis for each axis that the option asks for.
 */
#include "graphics/qz_gshapes/qz_panel_geometry.h"

#include "model/qz_command/qz_vcuts_command.h"
#include "model/qz_gen/qz_length.h"

namespace Tilvane {
namespace {

/// Where a box starts and ends along one axis, wide enough for any sums.
struct Extent
{
    qint64 from;
    qint64 to;
};

int saturated(qint64 value)
{
    return truncated(static_cast<double>(value));
}

std::vector<int> cutsAlongAxis(const Extent& area, std::vector<Extent> boards, int lineWidth, bool cutBetween)
{
    std::vector<qint64> candidates;
    for (const Extent& board : boards) {
        // A cut just touches its board: with a width of 10, a board from 100 to 200 gives 95 and
        // 205; with 5, it gives 98 and 203.
        candidates.push_back(board.from - lineWidth / 2);
        candidates.push_back(board.to - lineWidth / 2 + lineWidth);
    }
    if (cutBetween)
        candidates.insert(candidates.end(), {area.from, area.to});
    std::ranges::sort(candidates);
    // Each candidate becomes the middle between itself and the next, which leaves one fewer. With
    // an area from 0 to 300 and a width of 10, the same board turns 0, 95, 205, 300 into 47, 150,
    // 252.
    if (cutBetween) {
        for (std::size_t i = 0; i + 1 < candidates.size(); ++i)
            candidates[i] = (candidates[i] + candidates[i + 1]) / 2;
        candidates.pop_back();
    }

    std::ranges::sort(boards, {}, &Extent::from);
    auto next = boards.cbegin();
    qint64 reach = std::numeric_limits<qint64>::min(); // of the boards that start before the candidate
    std::vector<int> cuts;
    // Both lists are sorted, so next only moves forward. A candidate inside a board is dropped: at
    // 150 the reach is 200, so 47 and 252 stay.
    for (const qint64 candidate : candidates) {
        for (; next != boards.cend() && next->from < candidate; ++next)
            reach = std::max(reach, next->to);
        if (reach <= candidate)
            cuts.push_back(saturated(candidate));
    }
    return cuts;
}

Extent horizontalExtent(const ShapeRect& box)
{
    return {box.x, qint64(box.x) + box.width};
}

Extent verticalExtent(const ShapeRect& box)
{
    return {box.y, qint64(box.y) + box.height};
}

} // namespace

Point anchorPoint(const ShapeRect& box, RefPoint point)
{
    const int index = static_cast<int>(point);
    if (index < 0 || index >= anchorPointCount)
        return {};
    // The index runs along rows from the top, with y growing upwards: 5 gives two halves across
    // and one up, the middle of the right side.
    const int halvesAcross = index % 3;
    const int halvesUp = 2 - index / 3;
    return {truncated(narrowed(box.x + box.width / 2.0 * halvesAcross)),
            truncated(narrowed(box.y + box.height / 2.0 * halvesUp))};
}

std::vector<int> boardPlaces(int corner, float offset, float spacing, int boardSize, int count)
{
    std::vector<int> places;
    places.reserve(std::max(count, 0));
    // The whole distance is truncated, not each step, so lost fractions do not pile up: steps of
    // 10.4 give 0, 10, 20, 31.
    for (int i = 0; i < count; ++i)
        places.push_back(
            saturated(qint64(corner) + truncated(offset + (spacing + float(boardSize)) * float(i))));
    return places;
}

CutPositions cutPositions(const ShapeRect& panel, const std::vector<ShapeRect>& boards, int lineWidth,
                          bool cutBetween, CutOption option)
{
    CutPositions cuts;
    cuts.area = {saturated(qint64(panel.x) + lineWidth / 2), saturated(qint64(panel.y) + lineWidth / 2),
                 saturated(qint64(panel.width) - lineWidth), saturated(qint64(panel.height) - lineWidth)};
    // The area is returned even when there is no board to cut round.
    if (boards.empty())
        return cuts;

    const auto cutsAlong = [&](Extent (*extentOf)(const ShapeRect&)) {
        std::vector<Extent> extents(boards.size());
        std::ranges::transform(boards, extents.begin(), extentOf);
        return cutsAlongAxis(extentOf(cuts.area), std::move(extents), lineWidth, cutBetween);
    };
    // A vertical cut is a line at one x, so xs come from the horizontal extents.
    if (option == CutOption::GridCuts || option == CutOption::VerticalCuts)
        cuts.xs = cutsAlong(horizontalExtent);
    if (option == CutOption::GridCuts || option == CutOption::HorizontalCuts)
        cuts.ys = cutsAlong(verticalExtent);
    return cuts;
}

ShapeRect grownBox(const ShapeRect& box, int margin)
{
    return {saturated(qint64(box.x) - margin), saturated(qint64(box.y) - margin),
            saturated(box.width + 2 * qint64(margin)), saturated(box.height + 2 * qint64(margin))};
}

std::vector<double> tilePlaces(double origin, double extent, double step)
{
    std::vector<double> places;
    // A step of 0 or less gives no places instead of an endless loop. The last tile may reach past
    // the extent: 10 with steps of 4 gives 0, 4, 8.
    for (int i = 0; step > 0 && i * step < extent; ++i)
        places.push_back(origin + i * step);
    return places;
}

} // namespace Tilvane
