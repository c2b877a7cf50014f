/*
 * Keeps a copy of the polygon or box it is given; null or another kind of shape leaves the outline
 * as it was.
 */
#include "graphics/qz_gshapes/qz_outline_gshape.h"

#include "model/qz_shapes/qz_rect.h"

namespace Tilvane {

void OutlineGShape::setShape(const Shape* shape)
{
    prepareGeometryChange();
    if (const auto* polygon = dynamic_cast<const Polygon*>(shape))
        mOutline = *polygon;
    else if (const auto* rect = dynamic_cast<const Rect*>(shape))
        mOutline.setToBoundingRect(*rect);
}

} // namespace Tilvane
