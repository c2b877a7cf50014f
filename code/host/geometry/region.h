#pragma once

#include "geometry/arc.h"
#include "geometry/arc_recovery.h"

#include <optional>

namespace Quemora {

/// The area that closed paths wind around counter-clockwise more often than clockwise. The paths may cross.
/// Clipper finds its boundary among straight lines, so arcs go in flattened and are recognised in the result.
class Region
{
public:
    void beginPath();
    void addPoint(QPointF point);

    /// Adds the points between an arc's ends. Its radius changes evenly to `endRadius`, for the ends of a
    /// rounded arc are not quite equally far from its centre.
    void addArcInterior(const Arc& arc, double endRadius);

    /// Adds an outline as a path of its own.
    void addOutline(const Outline& outline);

    /// The islands and holes, the largest first. None when they don't fit into ints or have too many points.
    std::optional<std::vector<Outline>> outlines() const;

private:
    std::vector<std::vector<QPointF>> mPaths;
    std::vector<SourceCircle> mCircles;
    std::size_t mPointCount = 0;
};

} // namespace Quemora
