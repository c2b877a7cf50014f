#pragma once

#include "graphics/qz_gshapes/qz_gshape.h"
#include "model/qz_shapes/qz_polygon.h"

namespace Tilvane {

/// An item whose geometry is a polygon.
class OutlineGShape : public GShape
{
public:
    Shape* getShape() override { return &mOutline; }
    /// Takes a polygon, or a rectangle as the four sides of its box. Nothing is rebuilt from it.
    void setShape(const Shape* shape) override;

protected:
    using GShape::GShape;

    const Polygon& outline() const { return mOutline; }

private:
    Polygon mOutline;
};

} // namespace Tilvane
