#pragma once

#include "graphics/qz_gshapes/qz_gshape.h"
#include "model/qz_shapes/qz_circle.h"

namespace Tilvane {

/// Shows a circle, given by its centre and its diameter in host units.
class CircleGShape : public GShape
{
public:
    CircleGShape(int x, int y, int diameter, QGraphicsItem* parent = nullptr);

    ClassType classType() const override { return ClassType::Circle; }
    Shape* getShape() override { return &mCircle; }
    void setShape(const Shape* shape) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    Circle mCircle;
};

/// A circle in solid magenta.
class ToolingHoleGShape : public CircleGShape
{
public:
    ToolingHoleGShape(int x, int y, int diameter, QGraphicsItem* parent = nullptr);

    ClassType classType() const override { return ClassType::ToolingHole; }
};

/// A circle that marks a point and cannot be selected.
class Vertex : public CircleGShape
{
public:
    Vertex(int x, int y, int diameter, QGraphicsItem* parent = nullptr);

    ClassType classType() const override { return ClassType::Vertex; }
};

} // namespace Tilvane
