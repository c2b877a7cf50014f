#pragma once

#include "model/qz_shapes/qz_point.h"

#include <memory>

/// A box in host units. Its corners are named as on a screen: "top" is the smaller y.
struct ShapeRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// All zero for empty limits.
    static ShapeRect fromLimits(const mat_limits& limits);
    mat_limits limits() const;

    Tilvane::Point topLeft() const { return {x, y}; }
    Tilvane::Point topRight() const { return topLeft() + Tilvane::Point(width, 0); }
    Tilvane::Point bottomLeft() const { return topLeft() + Tilvane::Point(0, height); }
    Tilvane::Point bottomRight() const { return topLeft() + Tilvane::Point(width, height); }
    Tilvane::Point center() const { return topLeft() + Tilvane::Point(width / 2, height / 2); }

    bool operator==(const ShapeRect&) const = default;
};

namespace Tilvane {

enum class ShapeType : int { Undefined = 0, Rect = 1, Circle = 2, Segment = 3, Polygon = 4 };

/// Ignores letter case. Undefined for an unknown name.
ShapeType shapeTypeFromName(const QString& name);

/// A geometry value in host units, with the y axis up. Angles are degrees, counter-clockwise.
class Shape : public XML_Interface
{
public:
    virtual ShapeType typeId() const { return ShapeType::Undefined; }
    const char* typeName() const;

    virtual std::unique_ptr<Shape> clone() const = 0;
    /// Takes the value of a shape of the same type; false for any other.
    virtual bool copyFrom(const Shape& other) = 0;

    virtual ShapeRect boundingRect() const = 0;

    virtual void mirrorX(const Point& axis) = 0;
    virtual void mirrorY(const Point& axis) = 0;
    virtual void rotate(float degrees, const Point& centre) = 0;
    virtual void translate(int dx, int dy) = 0;

    /// Both mirror about the low side of the box, or with `keepPosition` within the box.
    void flipHorizontal(bool keepPosition);
    void flipVertical(bool keepPosition);
    /// About the centre of the box, or else about its topLeft.
    void rotateInPlace(float degrees, bool aboutCentre);
    /// Moves the centre of the box, or else its topLeft, to (0, 0) and gives the offset.
    Point moveToOrigin(bool centre);

    /// Reads nothing: the type is the factory's to read.
    int readXml(XmlHelper& /*xml*/) override { return 0; }
    /// Writes the type.
    int writeXml(XmlHelper& xml) override;
};

/// Gives a shape class its type, and clone and copyFrom from its own copy operations.
template <class Derived, ShapeType Type>
class ShapeOf : public Shape
{
public:
    ShapeType typeId() const override { return Type; }

    std::unique_ptr<Shape> clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

    bool copyFrom(const Shape& other) override
    {
        if (other.typeId() == Type)
            static_cast<Derived&>(*this) = static_cast<const Derived&>(other);
        return other.typeId() == Type;
    }

    /// Lets the class default its own comparison.
    bool operator==(const ShapeOf&) const { return true; }
};

} // namespace Tilvane
