#pragma once

#include "model/qz_shapes/qz_shape.h"

#include <QPainterPath>
#include <QPen>

class QPainter;

namespace Tilvane {

class Polygon;
class Segment;

/// Switches the host's progress display off for as long as it lives. It may be nested.
class ProgressDisplayOff
{
public:
    ProgressDisplayOff();
    ~ProgressDisplayOff();
    Q_DISABLE_COPY_MOVE(ProgressDisplayOff)
};

/// Restores a painter's state when it ends.
class SavedPainter
{
public:
    explicit SavedPainter(QPainter& painter);
    ~SavedPainter();
    Q_DISABLE_COPY_MOVE(SavedPainter)

private:
    QPainter& mPainter;
};

inline QRectF toQRectF(const ShapeRect& box)
{
    return QRectF(box.x, box.y, box.width, box.height);
}

/// A pen that is one pixel wide at any zoom, with round caps and joins.
QPen cosmeticPen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine);

/// What the painter can reach of its device, in its logical coordinates. Nothing outside need be drawn.
QRectF paintableArea(const QPainter& painter);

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

// These draw with the painter's pen and brush and leave its state, the clip included, as it is.

void drawEllipseShape(const Shape& shape, QPainter& painter);
void drawSegmentShape(const Segment& segment, QPainter& painter);
void drawPolygonShape(const Polygon& polygon, QPainter& painter);
/// Draws a circle, a segment or a polygon by its kind, and no other shape.
void drawShape(const Shape& shape, QPainter& painter);
/// Draws only what is paintable of a line, which at a deep zoom may be millions of pixels long.
void drawLongLine(const QLineF& line, QPainter& painter);

/// Draws the rectangle dash-dotted, one pixel wide and unfilled, and leaves the painter's state as it is.
void drawSelectionRect(QPainter& painter, const QRectF& rect, const QColor& colour = Qt::black);

} // namespace Tilvane
