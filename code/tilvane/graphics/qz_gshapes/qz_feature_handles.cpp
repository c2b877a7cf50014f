/*
 * Works out the corner grips by which a feature is resized, and how much of the scene a size in
 * pixels covers.
 */
#include "graphics/qz_gshapes/qz_feature_handles.h"

#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_command.h"

namespace Tilvane {

bool isResizable(CommandType type)
{
    return type == CommandType::AddRectSurface || type == CommandType::AddText;
}

std::array<ResizeHandle, 4> resizeHandles(const QRectF& box, const QSizeF& size)
{
    const QRectF first(box.topLeft(), size);
    // In a box of 100 by 60, handles of 8 by 8 are shifted by 92 and 52, so they end flush with
    // its edges.
    const double right = box.width() - size.width();
    const double up = box.height() - size.height();
    return {{
        {first, box.bottomRight()},
        {first.translated(right, 0), box.bottomLeft()},
        {first.translated(0, up), box.topRight()},
        {first.translated(right, up), box.topLeft()},
    }};
}

QSizeF sceneSize(const MainGraphicsView* canvas, int pixels, const QSizeF& fallback)
{
    return canvas ? canvas->mapToScene(QRect(0, 0, pixels, pixels)).boundingRect().size() : fallback;
}

} // namespace Tilvane
