#include "geometry/region.h"

#include <polyclipping/clipper.hpp>

namespace Quemora {
namespace {

/// Several hundred circles the size of a panel. It bounds the time that a hostile outline can take.
constexpr std::size_t maxPointCount = 1'000'000;

/// Ends whose distances from the centre differ by more than 10 microns make a spiral, not an arc.
constexpr double maxSpread = 2000;

/// Thinner than this, a ring is left over from rounding.
constexpr double minThickness = 1;

bool isSliver(const Outline& outline)
{
    const mat_limits box = limitsOf(outline);
    const double extent = length(QPointF(box.xmax, box.ymax) - QPointF(box.xmin, box.ymin));
    return std::abs(signedArea(outline)) < minThickness * extent;
}

} // namespace

void Region::beginPath()
{
    mPaths.emplace_back();
}

void Region::addPoint(QPointF point)
{
    if (++mPointCount <= maxPointCount)
        mPaths.back().push_back(point);
}

void Region::addArcInterior(const Arc& arc, double endRadius)
{
    const double growth = endRadius - arc.radius;
    if (std::abs(growth) / 2 <= maxSpread)
        mCircles.push_back({arc.centre, arc.radius + growth / 2, std::abs(growth) / 2});

    // A chord over the angle a lies r a^2 / 8 inside its arc.
    const double step =
        std::min(std::sqrt(8 * flatness / std::max({arc.radius, endRadius, 1.0})), halfTurn / 8);
    const int chords = int(std::ceil(std::abs(arc.sweep) / step));
    for (int i = 1; i < chords && mPointCount <= maxPointCount; ++i) {
        const double part = double(i) / chords;
        addPoint(arc.centre + direction(arc.start + arc.sweep * part) * (arc.radius + growth * part));
    }
}

void Region::addOutline(const Outline& outline)
{
    beginPath();
    for (const mat_edge& edge : outline) {
        addPoint(exact(edge.start));
        if (isCurved(edge))
            addArcInterior(arcOf(edge), length(exact(edge.end) - exact(edge.centre)));
    }
}

std::optional<std::vector<Outline>> Region::outlines() const
{
    if (mPointCount > maxPointCount)
        return std::nullopt;

    ClipperLib::Clipper clipper;
    for (const std::vector<QPointF>& points : mPaths) {
        ClipperLib::Path path;
        path.reserve(points.size());
        for (const QPointF point : points)
            path.emplace_back(std::llround(point.x()), std::llround(point.y()));
        clipper.AddPath(path, ClipperLib::ptSubject, true);
    }

    // Clipper also reports a failure when it was given nothing, and then leaves no rings.
    ClipperLib::Paths rings;
    clipper.Execute(ClipperLib::ctUnion, rings, ClipperLib::pftPositive, ClipperLib::pftPositive);

    std::vector<std::pair<double, Outline>> sized;
    for (const ClipperLib::Path& path : rings) {
        std::vector<mat_point> ring;
        ring.reserve(path.size());
        for (const ClipperLib::IntPoint& point : path) {
            if (!fitsInt(QPointF(double(point.X), double(point.Y))))
                return std::nullopt;
            ring.push_back({int(point.X), int(point.Y)});
        }
        if (Outline outline = recoverArcs(ring, mCircles); !isSliver(outline))
            sized.emplace_back(std::abs(signedArea(outline)), std::move(outline));
    }
    std::ranges::stable_sort(sized, std::greater(), &std::pair<double, Outline>::first);

    std::vector<Outline> outlines;
    outlines.reserve(sized.size());
    for (auto& [area, outline] : sized)
        outlines.push_back(std::move(outline));
    return outlines;
}

} // namespace Quemora
