/*
 * Finds where a box fits into an outline between obstacles by reducing each row of tiles to
 * intervals along x. The constructor flattens the paths to edges, once for all queries. freePlaces
 * then collects the blocked spans for the height of the box, from the outside of the outline and
 * from each copy of the obstacle, merges them and compares them with the places in one pass.
 */
#include "graphics/qz_gshapes/qz_free_area.h"

#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <limits>

namespace Tilvane {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

/// A stretch along x.
struct Span
{
    double from;
    double to;
};

enum class Side { Inside, Outside };

std::vector<QLineF> edgesOf(const QPainterPath& path)
{
    // Qt flattens curves to half a unit, which at this scale is a third of a micron. A power of two leaves
    // the corners exact.
    constexpr double scale = 256;

    std::vector<QLineF> edges;
    for (const QPolygonF& ring : path.toSubpathPolygons(QTransform::fromScale(1 / scale, 1 / scale))) {
        // The modulo closes the ring. One that is closed already gains an edge of zero length,
        // which does no harm, as its neighbours cover that point.
        for (int i = 0; i < ring.size(); ++i)
            edges.emplace_back(ring[i] * scale, ring[(i + 1) % ring.size()] * scale);
    }
    return edges;
}

/// Sorts the spans and joins those that meet.
std::vector<Span> merged(std::vector<Span> spans)
{
    std::ranges::sort(spans, {}, &Span::from);
    std::vector<Span> result;
    for (const Span& span : spans) {
        // The maximum matters when a span lies inside the one before: 0 to 10, 2 to 5 and 10 to 12
        // give 0 to 12.
        if (!result.empty() && span.from <= result.back().to)
            result.back().to = std::max(result.back().to, span.to);
        else
            result.push_back(span);
    }
    return result;
}

/// Where the strip between two heights meets the edges or that side of them.
std::vector<Span> spansMeeting(const std::vector<QLineF>& edges, Side side, double minY, double maxY)
{
    const double middle = (minY + maxY) / 2;
    std::vector<Span> spans;
    std::vector<double> crossings;
    if (side == Side::Outside)
        crossings = {-infinity, infinity};

    for (const QLineF& edge : edges) {
        // Edges that only touch the strip's border do not count, so a box may touch them.
        if (std::max(edge.y1(), edge.y2()) <= minY || std::min(edge.y1(), edge.y2()) >= maxY)
            continue;
        const auto xAt = [&](double y) { return edge.x1() + edge.dx() * (y - edge.y1()) / edge.dy(); };
        const bool level = edge.dy() == 0;
        // Only the part within the strip blocks: an edge from (0, 0) to (100, 100) covers 20 to 40
        // in a strip of those heights. A level edge has no slope to divide by and counts in full.
        const double start = level ? edge.x1() : xAt(std::clamp(edge.y1(), minY, maxY));
        const double end = level ? edge.x2() : xAt(std::clamp(edge.y2(), minY, maxY));
        spans.push_back({std::min(start, end), std::max(start, end)});
        // With the same comparison at either end, a corner exactly on the middle line is not
        // counted twice, and the crossings of closed rings stay even in number.
        if ((edge.y1() <= middle) != (edge.y2() <= middle))
            crossings.push_back(xAt(middle));
    }

    // Between the edges, the strip is on the same side as its middle line.
    std::ranges::sort(crossings);
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        spans.push_back({crossings[i], crossings[i + 1]});
    return merged(std::move(spans));
}

} // namespace

FreeArea::FreeArea(const QPainterPath& outline, const QPainterPath& obstacle, std::vector<int> columns,
                   std::vector<int> rows)
    : mOutline(edgesOf(outline))
    , mObstacle(edgesOf(obstacle))
    , mObstacleMinY(obstacle.controlPointRect().top())
    , mObstacleMaxY(obstacle.controlPointRect().bottom())
    , mColumns(std::move(columns))
    , mRows(std::move(rows))
{}

std::vector<double> FreeArea::freePlaces(const QRectF& box, const std::vector<double>& places) const
{
    std::vector<Span> blocked = spansMeeting(mOutline, Side::Outside, box.top(), box.bottom());
    for (const int row : mRows) {
        // Shifts the strip back instead of the obstacle forward: for a row at 500, a box from 600
        // to 650 is tested against the obstacle's heights 100 to 150.
        const double minY = box.top() - row;
        const double maxY = box.bottom() - row;
        if (maxY <= mObstacleMinY || minY >= mObstacleMaxY)
            continue;
        for (const Span& span : spansMeeting(mObstacle, Side::Inside, minY, maxY)) {
            for (const int column : mColumns)
                blocked.push_back({span.from + column, span.to + column});
        }
    }
    blocked = merged(std::move(blocked));

    std::vector<double> result;
    auto next = blocked.cbegin();
    for (const double x : places) {
        // The index never goes back, which is right only because the places and the merged spans
        // both ascend. With 0 to 100 blocked, a box from 0 to 20 fits at 100 but not at 90.
        while (next != blocked.cend() && next->to <= x + box.left())
            ++next;
        if (next == blocked.cend() || next->from >= x + box.right())
            result.push_back(x);
    }
    return result;
}

} // namespace Tilvane
