/*
 * Keeps a centre point and a diameter. The box is worked out from both on request, so a move has
 * nothing else to keep in step.
 */
#pragma once

#include "model/qz_shapes/qz_shape.h"

namespace Tilvane {

/// A circle by its centre and diameter.
class Circle : public ShapeOf<Circle, ShapeType::Circle>
{
public:
    Circle() = default;
    Circle(int x, int y, int diameter)
        : mCentre(x, y)
        , mDiameter(diameter)
    {}

    int centerX() const { return mCentre.x(); }
    int centerY() const { return mCentre.y(); }
    int diameter() const { return mDiameter; }
    void setCenterY(int y) { mCentre.setY(y); }

    ShapeRect boundingRect() const override;
    void mirrorX(const Point& axis) override;
    void mirrorY(const Point& axis) override;
    void rotate(float degrees, const Point& centre) override;
    void translate(int dx, int dy) override;

    int readXml(XmlHelper& xml) override;
    int writeXml(XmlHelper& xml) override;

    // The defaulted comparison takes in the base class and both members, so circles with one
    // centre and different diameters are unequal.
    bool operator==(const Circle&) const = default;

private:
    Point mCentre;
    int mDiameter = 0;
};

} // namespace Tilvane
