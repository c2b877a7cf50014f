/*
 * Changes an item's shape and keeps Qt's position and mTransformation in step. A turn or mirror
 * goes into the shape's own points; then the shape is put back at its origin and the item moves
 * the other way by as much, so the drawing stays where the change left it. The stored angle and
 * mirrored flag are left alone by this.
 */
#include "graphics/qz_gshapes/qz_gshape.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"

namespace Tilvane {

void GShape::setTransformation(float x, float y, float angle, bool mirrored)
{
    mTransformation = {x, y, angle, mirrored};
    setPos(x, y);
}

void GShape::applyTransformation(const Transformation& transformation)
{
    setTransformation(transformation.x, transformation.y, transformation.angle, transformation.mirrored);
}

void GShape::offsetTransformation(const QPointF& delta)
{
    mTransformation.x = narrowed(mTransformation.x + delta.x());
    mTransformation.y = narrowed(mTransformation.y + delta.y());
}

template <class Change>
void GShape::manipulate(Change change)
{
    Shape* shape = getShape();
    if (!shape)
        return;

    const Updating updating(*this);
    prepareGeometryChange();
    change(*shape);
    // A shape whose corner ends at 3, -2 is moved by -3, 2, and the negated result moves the item
    // by 3, -2.
    const QPointF corner = -toQPointF(shape->moveToOrigin(false));
    // Qt's own moveBy, since this class's would add the offset that the next line adds.
    QGraphicsItem::moveBy(corner.x(), corner.y());
    offsetTransformation(corner);
    update();
}

void GShape::rotate(float angle, const QPointF& centre)
{
    manipulate([&](Shape& shape) { shape.rotate(angle, toPoint(centre)); });
}

void GShape::rotateInPlace(float angle, bool aboutCentre)
{
    manipulate([&](Shape& shape) { shape.rotateInPlace(angle, aboutCentre); });
}

void GShape::mirrorX(const QPointF& axisPoint)
{
    manipulate([&](Shape& shape) { shape.mirrorX(toPoint(axisPoint)); });
}

void GShape::flipHorizontal(bool keepPosition)
{
    manipulate([&](Shape& shape) { shape.flipHorizontal(keepPosition); });
}

void GShape::mirrorY(const QPointF& axisPoint)
{
    manipulate([&](Shape& shape) { shape.mirrorY(toPoint(axisPoint)); });
}

void GShape::flipVertical(bool keepPosition)
{
    manipulate([&](Shape& shape) { shape.flipVertical(keepPosition); });
}

void GShape::moveBy(float dx, float dy)
{
    const Updating updating(*this);
    QGraphicsItem::moveBy(dx, dy);
    offsetTransformation(QPointF(dx, dy));
}

} // namespace Tilvane
