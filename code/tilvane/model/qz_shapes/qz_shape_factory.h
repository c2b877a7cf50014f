#pragma once

#include "model/qz_shapes/qz_shape.h"

namespace Tilvane {

/// Makes the shape that the current element describes. `out` is null after a failure.
int createShapeFromXml(XmlHelper& xml, std::unique_ptr<Shape>& out);

} // namespace Tilvane
