#pragma once

#include "model/qz_shapes/qz_segment.h"

#include <quemora/mat_contour.h>

#include <vector>

namespace Tilvane {

/// An outline of lines and arcs, with the holes and islands that lie in it as its sub-polygons.
class Polygon : public ShapeOf<Polygon, ShapeType::Polygon>
{
public:
    /// The first polygon of the contour's sorted order with all the others as its sub-polygons. Empty after
    /// a failure.
    static Polygon fromContour(const mat_cont* contour);
    /// Four lines around the box, clockwise from its topLeft.
    static Polygon fromBox(const ShapeRect& box);

    const std::vector<Segment>& segments() const { return mSegments; }
    const std::vector<Polygon>& subPolygons() const { return mSubPolygons; }
    /// Sub-polygons do not count.
    bool isEmpty() const { return mSegments.empty(); }
    /// An outer boundary rather than a hole.
    bool isIsland() const { return mIsIsland; }
    void setIsland(bool island) { mIsIsland = island; }

    void clear() { *this = Polygon(); }
    void addLine(int x1, int y1, int x2, int y2);
    /// From the end of the last segment, or from (0, 0).
    void lineTo(int x, int y);
    void addArc(int x1, int y1, int cx, int cy, int x2, int y2, bool clockWise);
    /// Adds a line back to the start, unless the polygon ends there or is empty.
    void close();
    void addSubPolygon(Polygon polygon) { mSubPolygons.push_back(std::move(polygon)); }
    /// Becomes fromBox of the shape's box, and stays an island or a hole.
    void setToBoundingRect(const Shape& shape);

    /// Adds the polygon and its sub-polygons, each running the way that its isIsland asks for.
    int addToContour(mat_cont_ptr& contour) const;
    /// Nested where that is possible. Null for an empty polygon and after a failure.
    mat_cont_ptr toContour() const;
    /// Grows the outline, or shrinks it by a negative amount. Nothing changes when nothing would be left.
    void enlarge(int amount);

    ShapeRect boundingRect() const override;
    void mirrorX(const Point& axis) override;
    void mirrorY(const Point& axis) override;
    void rotate(float degrees, const Point& centre) override;
    void translate(int dx, int dy) override;

    int readXml(XmlHelper& xml) override;
    int writeXml(XmlHelper& xml) override;

    bool operator==(const Polygon&) const = default;

private:
    template <class Change>
    void changeParts(Change change);

    std::vector<Segment> mSegments;
    std::vector<Polygon> mSubPolygons;
    bool mIsIsland = true;
};

} // namespace Tilvane
