#pragma once

#include "model/qz_shapes/qz_shape.h"

#include <QPen>

class QPainter;

namespace Tilvane {

class Polygon;
class Segment;

/// A pen that is one pixel wide at any zoom, with round caps and joins.
QPen cosmeticPen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine);

/// What the painter can reach of its device, in its logical coordinates. Nothing outside need be drawn.
QRectF paintableArea(const QPainter& painter);

// These draw with the painter's pen and brush and leave its state, the clip included, as it is.

void drawEllipseShape(const Shape& shape, QPainter& painter);
void drawSegmentShape(const Segment& segment, QPainter& painter);
void drawPolygonShape(const Polygon& polygon, QPainter& painter);
/// Draws only what is paintable of a line, which at a deep zoom may be millions of pixels long.
void drawLongLine(const QLineF& line, QPainter& painter);

/// Draws the rectangle dash-dotted, one pixel wide and unfilled, and leaves the painter's state as it is.
void drawSelectionRect(QPainter& painter, const QRectF& rect, const QColor& colour = Qt::black);

} // namespace Tilvane
