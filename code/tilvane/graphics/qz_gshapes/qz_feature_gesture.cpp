/*
 * Decides from the place of a left press which gesture begins: a resize where it hits a handle of
 * a resizable feature, a drag anywhere else.
 */
#include "graphics/qz_gshapes/qz_feature_gesture.h"

#include "graphics/qz_gshapes/qz_feature_drag.h"
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_feature_handles.h"
#include "graphics/qz_gshapes/qz_feature_resize.h"
#include "model/qz_command/qz_feature_command.h"

namespace Tilvane {

std::unique_ptr<FeatureGesture> FeatureGesture::start(FeatureGShape& item, const QPointF& press)
{
    if (!item.panel())
        return nullptr;

    if (isResizable(item.command().commType())) {
        const QRectF box = item.sceneBoundingRect();
        const QSizeF size = sceneSize(item.canvas(), handlePixels, box.size() / 8);
        for (const ResizeHandle& handle : resizeHandles(box, size)) {
            // On a box narrower or lower than two handles they overlap, and the first match in the
            // array's order wins.
            if (handle.box.contains(press))
                return std::make_unique<FeatureResize>(item, handle.anchor);
        }
    }
    return std::make_unique<FeatureDrag>(item, press);
}

} // namespace Tilvane
