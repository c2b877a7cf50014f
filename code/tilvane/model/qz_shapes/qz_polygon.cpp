/*
 * Builds, moves, measures and stores an outline of segments, with the polygons inside it handled
 * by recursion. The moves all pass through changeParts, which reaches the segments directly and
 * the sub-polygons through their own override of the same move. Reading clears the polygon and
 * rebuilds both lists from the child elements that writing puts out.
 */
#include "model/qz_shapes/qz_polygon.h"

#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"

#include <quemora/mat_transform.h>

namespace Tilvane {
namespace {

// One limits object is carried through the whole tree and grows with each segment's box.
void expandLimits(mat_limits& limits, const Polygon& polygon)
{
    for (const Segment& segment : polygon.segments())
        mat__trans_expand_limits(&limits, segment.boundingRect().limits());
    for (const Polygon& subPolygon : polygon.subPolygons())
        expandLimits(limits, subPolygon);
}

template <class Part>
int writeParts(XmlHelper& xml, const char* name, std::vector<Part>& parts)
{
    for (Part& part : parts)
        QZ_TRY(xml.writeChild(name, [&] { return part.writeXml(xml); }));
    return 0;
}

} // namespace

Polygon Polygon::fromBox(const ShapeRect& box)
{
    Polygon polygon;
    // Each line starts where the one before it ends and the last returns to the first corner, so
    // there is no need for close().
    polygon.mSegments = {Segment(box.topLeft(), box.bottomLeft()),
                         Segment(box.bottomLeft(), box.bottomRight()),
                         Segment(box.bottomRight(), box.topRight()), Segment(box.topRight(), box.topLeft())};
    return polygon;
}

void Polygon::addLine(int x1, int y1, int x2, int y2)
{
    mSegments.emplace_back(Point(x1, y1), Point(x2, y2));
}

void Polygon::lineTo(int x, int y)
{
    // After a segment that ends at (4, 0), lineTo(4, 3) adds the line from (4, 0) to (4, 3).
    mSegments.emplace_back(isEmpty() ? Point() : mSegments.back().endPoint(), Point(x, y));
}

void Polygon::addArc(int x1, int y1, int cx, int cy, int x2, int y2, bool clockWise)
{
    mSegments.emplace_back(Point(x1, y1), Point(x2, y2), Point(cx, cy), clockWise);
}

void Polygon::close()
{
    if (isEmpty())
        return;
    const Point start = mSegments.front().startPoint();
    // An outline that already ends at its start gets no extra line of zero length.
    if (mSegments.back().endPoint() != start)
        lineTo(start.x(), start.y());
}

void Polygon::setToBoundingRect(const Shape& shape)
{
    // The box is worked out before the segments are replaced, so the shape may be this polygon
    // itself.
    mSegments = fromBox(shape.boundingRect()).mSegments;
    mSubPolygons.clear();
}

ShapeRect Polygon::boundingRect() const
{
    mat_limits limits;
    expandLimits(limits, *this);
    return ShapeRect::fromLimits(limits);
}

// The change must accept both kinds of part, which is why the callers' lambdas take a Shape&.
template <class Change>
void Polygon::changeParts(Change change)
{
    for (Segment& segment : mSegments)
        change(segment);
    for (Polygon& subPolygon : mSubPolygons)
        change(subPolygon);
}

void Polygon::mirrorX(const Point& axis)
{
    changeParts([&](Shape& part) { part.mirrorX(axis); });
}

void Polygon::mirrorY(const Point& axis)
{
    changeParts([&](Shape& part) { part.mirrorY(axis); });
}

void Polygon::rotate(float degrees, const Point& centre)
{
    changeParts([&](Shape& part) { part.rotate(degrees, centre); });
}

void Polygon::translate(int dx, int dy)
{
    changeParts([&](Shape& part) { part.translate(dx, dy); });
}

int Polygon::readXml(XmlHelper& xml)
{
    // Without this, the segments read would be added to the old ones. It also sets mIsIsland back
    // to true.
    clear();
    // The segments come from the child elements themselves, so a count that disagrees with them
    // changes nothing.
    int unusedCount = 0;
    QZ_TRY(xml.readAttribute("SegmentsCount", unusedCount));
    QZ_TRY(xml.readAttribute("isIsland", mIsIsland));
    return QZ_LOG_FAILURE(xml.forEachChild([&](const QString& name) {
        if (sameName(name, "Segment"))
            return mSegments.emplace_back().readXml(xml);
        if (sameName(name, "SubPolygons"))
            return xml.forEachChild("Polygon", [&] { return mSubPolygons.emplace_back().readXml(xml); });
        return 0;
    }));
}

int Polygon::writeXml(XmlHelper& xml)
{
    QZ_TRY(Shape::writeXml(xml));
    QZ_TRY(xml.writeAttribute("SegmentsCount", static_cast<int>(mSegments.size())));
    QZ_TRY(xml.writeAttribute("isIsland", mIsIsland));
    QZ_TRY(writeParts(xml, "Segment", mSegments));
    if (!mSubPolygons.empty())
        QZ_TRY(xml.writeChild("SubPolygons", [&] { return writeParts(xml, "Polygon", mSubPolygons); }));
    return 0;
}

} // namespace Tilvane
