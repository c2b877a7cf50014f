#pragma once

#include <QPainterPath>

// The model's shapes as painter paths, in host units.

namespace Tilvane {

class Polygon;
class Segment;

/// The polygon as an island, grown or shrunk by that amount. Empty when shrinking leaves nothing.
Polygon grownPolygon(const Polygon& polygon, int amount);

/// The outline of the segment at its line width. The path is of no use after a failure.
int segmentOutlinePath(const Segment& segment, QPainterPath& out);
/// The polygon's own segments as one closed path, without its sub-polygons.
QPainterPath polygonContourPath(const Polygon& polygon);
/// The area that drawPolygonShape fills: the islands less the holes, with any islands inside those.
QPainterPath polygonAreaPath(const Polygon& polygon);
/// The outline shrunk by `shrink`, with each sub-polygon grown by `grow` and added or cut out in turn.
/// Empty for a polygon without sub-polygons.
QPainterPath polygonPathWithHoles(const Polygon& polygon, int shrink, int grow);

} // namespace Tilvane
