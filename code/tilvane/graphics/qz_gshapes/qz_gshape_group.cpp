/*
 * Gathers items under one parent whose box is made from theirs, and turns or mirrors them
 * together. The group does not turn itself: changeMembers dissolves it, changes each member on its
 * own, and groups the same list again, which also computes the new box. The in-place variants take
 * their fixed point from the scene box and pass it on.
 */
#include "graphics/qz_gshapes/qz_gshape_group.h"

#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gshapes/qz_shape_painters.h"
#include "model/qz_gen/qz_length.h"

#include <QPainter>

namespace Tilvane {

namespace {

QPointF fromScene(const QGraphicsItem* item, const QPointF& scenePoint)
{
    return item ? item->mapFromScene(scenePoint) : scenePoint;
}

/// Gives the item another parent, or none, without moving it in the scene.
void reparent(QGraphicsItem& item, QGraphicsItem* parent)
{
    // The position is worked out first, because scenePos changes with the parent.
    const QPointF position = fromScene(parent, item.scenePos());
    item.setParentItem(parent);
    item.setPos(position);
}

} // namespace

GShapeGroup::GShapeGroup(QGraphicsItem* parent)
    : GShape(parent)
{
    setUpItem(QStringLiteral("GShapeGroup"), ItemIsSelectable | ItemIsFocusable);
}

void GShapeGroup::group(const QList<QGraphicsItem*>& items)
{
    if (items.isEmpty())
        return;

    const QRectF extent = sceneBoxOf(items);
    // The bounds start at 0, 0 and the position carries the corner: without a parent, members from
    // 100 to 160 across give a width of 60 and an x of 100.
    const Rect bounds(0, 0, truncated(extent.width()), truncated(extent.height()));
    setShape(&bounds);

    setParentItem(items.first()->parentItem());
    const QPointF corner = fromScene(parentItem(), extent.topLeft());
    setTransformation(narrowed(corner.x()), narrowed(corner.y()), 0, false);

    // The group must stand in its place by now, because the members' positions are computed from
    // it.
    for (QGraphicsItem* item : items) {
        item->setFlag(ItemIsMovable, false);
        reparent(*item, this);
    }
}

void GShapeGroup::ungroup()
{
    const QList<QGraphicsItem*> members = childItems();
    for (QGraphicsItem* member : members)
        reparent(*member, parentItem());
}

template <class Change>
void GShapeGroup::changeMembers(Change change)
{
    // The list is taken first, since ungroup leaves no children. Members without the interface
    // stay unchanged but are grouped again.
    const QList<QGraphicsItem*> members = childItems();
    ungroup();
    for (QGraphicsItem* member : members) {
        if (auto* manipulable = dynamic_cast<GShapeManipulationInterface*>(member))
            change(*manipulable, member->sceneBoundingRect().center());
    }
    group(members);
}

void GShapeGroup::rotate(float angle, const QPointF& centre)
{
    const QTransform turn = QTransform().rotate(angle);
    changeMembers([&](GShapeManipulationInterface& member, const QPointF& middle) {
        const QPointF arm = middle - centre;
        // Turning in place keeps the member's centre, so the shift carries it round: at 90 degrees
        // about 0, 0 an arm of 10, 0 becomes 0, 10 and the shift is -10, 10.
        const QPointF shift = turn.map(arm) - arm;
        member.rotateInPlace(angle, true);
        member.moveBy(narrowed(shift.x()), narrowed(shift.y()));
    });
}

void GShapeGroup::mirrorX(const QPointF& axisPoint)
{
    changeMembers([&](GShapeManipulationInterface& member, const QPointF& middle) {
        member.flipHorizontal(true);
        // With the axis at 100, a centre at 30 moves by 140 to 170, just as far beyond the axis.
        member.moveBy(narrowed(2 * (axisPoint.x() - middle.x())), 0);
    });
}

void GShapeGroup::mirrorY(const QPointF& axisPoint)
{
    changeMembers([&](GShapeManipulationInterface& member, const QPointF& middle) {
        member.flipVertical(true);
        member.moveBy(0, narrowed(2 * (axisPoint.y() - middle.y())));
    });
}

void GShapeGroup::rotateInPlace(float angle, bool aboutCentre)
{
    rotate(angle, anchor(aboutCentre));
}

void GShapeGroup::flipHorizontal(bool keepPosition)
{
    mirrorX(anchor(keepPosition));
}

void GShapeGroup::flipVertical(bool keepPosition)
{
    mirrorY(anchor(keepPosition));
}

QPointF GShapeGroup::anchor(bool centre) const
{
    return centre ? sceneBoundingRect().center() : sceneBoundingRect().topLeft();
}

void GShapeGroup::setShape(const Shape* shape)
{
    if (const auto* rect = dynamic_cast<const Rect*>(shape)) {
        prepareGeometryChange();
        mBounds = *rect;
    }
}

void GShapeGroup::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    if (isSelected())
        painter->fillRect(boundingRect(), QBrush(Qt::blue, Qt::Dense7Pattern));
    drawSelectionRect(*painter, boundingRect(), Qt::red);
}

} // namespace Tilvane
