#pragma once

#include <QRectF>

#include <array>

class MainGraphicsView;

namespace Tilvane {

enum class CommandType : int;

/// The side of a resize handle, in pixels of the view.
inline constexpr int handlePixels = 8;

/// A grip at one corner of a feature's box.
struct ResizeHandle
{
    QRectF box;
    QPointF anchor; ///< the opposite corner, which stays where it is
};

/// True for surfaces and texts.
bool isResizable(CommandType type);

/// Inside the box's corners, in the order in which a press is tested against them.
std::array<ResizeHandle, 4> resizeHandles(const QRectF& box, const QSizeF& size);

/// What a square of that many pixels covers of the scene; `fallback` without a canvas.
QSizeF sceneSize(const MainGraphicsView* canvas, int pixels, const QSizeF& fallback);

} // namespace Tilvane
