#include "graphics/qz_gshapes/qz_shape_painters.h"

#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gshapes/qz_shape_paths.h"
#include "model/qz_shapes/qz_polygon.h"

#include <QPainter>

namespace Tilvane {

QPen cosmeticPen(const QColor& colour, Qt::PenStyle style)
{
    // Width 0 is one pixel at any zoom; the default width would be 2.5 nm and invisible.
    return QPen(colour, 0, style, Qt::RoundCap, Qt::RoundJoin);
}

QRectF paintableArea(const QPainter& painter)
{
    // The margin keeps the ends of cut-off lines, and their pens, out of sight.
    constexpr int margin = 2;
    return painter.worldTransform().inverted().mapRect(
        QRectF(painter.window().adjusted(-margin, -margin, margin, margin)));
}

void drawEllipseShape(const Shape& shape, QPainter& painter)
{
    painter.drawEllipse(toQRectF(shape.boundingRect()));
}

void drawSegmentShape(const Segment& segment, QPainter& painter)
{
    QPainterPath path;
    if (segmentOutlinePath(segment, path) == 0)
        painter.drawPath(path);
}

void drawPolygonShape(const Polygon& polygon, QPainter& painter)
{
    painter.drawPath(polygonAreaPath(polygon));
}

void drawLongLine(const QLineF& line, QPainter& painter)
{
    // The part of the line to draw, in fractions of its length, narrowed by each axis in turn.
    qreal from = 0;
    qreal to = 1;
    const auto narrow = [&](qreal start, qreal delta, qreal minimum, qreal maximum) {
        if (delta == 0)
            return start >= minimum && start <= maximum;
        const auto [enter, leave] = std::minmax({(minimum - start) / delta, (maximum - start) / delta});
        from = std::max(from, enter);
        to = std::min(to, leave);
        return from <= to;
    };

    const QRectF area = paintableArea(painter);
    if (narrow(line.x1(), line.dx(), area.left(), area.right())
        && narrow(line.y1(), line.dy(), area.top(), area.bottom()))
        painter.drawLine(line.pointAt(from), line.pointAt(to));
}

void drawSelectionRect(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QPen pen = painter.pen();
    painter.setPen(cosmeticPen(colour, Qt::DashDotLine));
    drawLongLine({rect.topLeft(), rect.topRight()}, painter);
    drawLongLine({rect.topRight(), rect.bottomRight()}, painter);
    drawLongLine({rect.bottomRight(), rect.bottomLeft()}, painter);
    drawLongLine({rect.bottomLeft(), rect.topLeft()}, painter);
    painter.setPen(pen);
}

} // namespace Tilvane
