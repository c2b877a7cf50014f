#pragma once

#include "model/qz_gen/qz_length.h"
#include "model/qz_shapes/qz_shape.h"

#include <QGraphicsItem>

// Between the model's whole host units and the scene's real numbers. The way back truncates toward zero.

namespace Tilvane {

inline QPointF toQPointF(const Point& point)
{
    return QPointF(point.x(), point.y());
}

inline Point toPoint(const QPointF& point)
{
    return {truncated(point.x()), truncated(point.y())};
}

inline QRectF toQRectF(const ShapeRect& box)
{
    return QRectF(box.x, box.y, box.width, box.height);
}

inline ShapeRect toShapeRect(const QRectF& box)
{
    return {truncated(box.x()), truncated(box.y()), truncated(box.width()), truncated(box.height())};
}

/// A length of the scene as a command in those units holds it.
inline float toUnits(qreal length, UnitsEnum units)
{
    return narrowed(Units::pixels2Units(truncated(length), units));
}

/// The box around all the items.
inline QRectF sceneBoxOf(const QList<QGraphicsItem*>& items)
{
    QRectF box;
    for (const QGraphicsItem* item : items)
        box |= item->sceneBoundingRect();
    return box;
}

} // namespace Tilvane
