#pragma once

#include "model/qz_shapes/qz_shape.h"

#include <ostream>

// How GoogleTest shows the model's geometry in a failure.

inline void PrintTo(const ShapeRect& box, std::ostream* stream)
{
    *stream << '(' << box.x << ", " << box.y << ", " << box.width << " x " << box.height << ')';
}

namespace Tilvane {

inline void PrintTo(const Point& point, std::ostream* stream)
{
    *stream << '(' << point.x() << ", " << point.y() << ')';
}

} // namespace Tilvane
