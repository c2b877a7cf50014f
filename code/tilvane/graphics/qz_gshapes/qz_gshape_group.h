#pragma once

#include "graphics/qz_gshapes/qz_gshape.h"
#include "model/qz_shapes/qz_rect.h"

namespace Tilvane {

/// Holds other items as its children, so that they are selected, turned and mirrored together. Destroying it
/// destroys its members: ungroup first.
class GShapeGroup : public GShape
{
public:
    explicit GShapeGroup(QGraphicsItem* parent = nullptr);

    /// Takes the items as members where they stand; they can no longer be dragged on their own. The group
    /// becomes a child of the first one's parent.
    void group(const QList<QGraphicsItem*>& items);
    /// Hands the members to the group's parent, or to the scene, where they stand.
    void ungroup();

    // Points are in the scene's coordinates.
    void rotate(float angle, const QPointF& centre) override;
    void rotateInPlace(float angle, bool aboutCentre) override;
    void mirrorX(const QPointF& axisPoint) override;
    void flipHorizontal(bool keepPosition) override;
    void mirrorY(const QPointF& axisPoint) override;
    void flipVertical(bool keepPosition) override;

    ClassType classType() const override { return ClassType::Group; }
    Shape* getShape() override { return &mBounds; }
    void setShape(const Shape* shape) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPointF anchor(bool centre) const;
    /// Calls `change(member, its centre in the scene)` with the group dissolved, then groups again.
    template <class Change>
    void changeMembers(Change change);

    Rect mBounds;
};

} // namespace Tilvane
