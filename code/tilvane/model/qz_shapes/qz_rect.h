#pragma once

#include "model/qz_shapes/qz_shape.h"

#include <array>

namespace Tilvane {

/// A rectangle by its four corners, so that it can be turned. Its width and height stay as they were given.
class Rect : public ShapeOf<Rect, ShapeType::Rect>
{
public:
    Rect(int x, int y, int width, int height);
    explicit Rect(const ShapeRect& box = {});

    /// Counter-clockwise from (x, y), as made.
    const std::array<Point, 4>& corners() const { return mCorners; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    ShapeRect boundingRect() const override;
    void mirrorX(const Point& axis) override;
    void mirrorY(const Point& axis) override;
    void rotate(float degrees, const Point& centre) override;
    void translate(int dx, int dy) override;

    int readXml(XmlHelper& xml) override;
    int writeXml(XmlHelper& xml) override;

    bool operator==(const Rect&) const = default;

private:
    std::array<Point, 4> mCorners;
    int mWidth;
    int mHeight;
};

} // namespace Tilvane
