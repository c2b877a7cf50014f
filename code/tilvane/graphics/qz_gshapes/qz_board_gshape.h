#pragma once

#include "graphics/qz_gshapes/qz_outline_gshape.h"

namespace Tilvane {

/// Shows a board's outline. The panel draws its own boards and has no such items.
class BoardGShape : public OutlineGShape
{
public:
    explicit BoardGShape(QGraphicsItem* parent = nullptr);
    /// The outline is the shape's box.
    explicit BoardGShape(const Shape* boxSource, QGraphicsItem* parent = nullptr);
    explicit BoardGShape(const Polygon* outline, QGraphicsItem* parent = nullptr);

    ClassType classType() const override { return ClassType::Board; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void setUp(const Shape* outline);
};

} // namespace Tilvane
