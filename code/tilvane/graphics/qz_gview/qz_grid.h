#pragma once

#include <QRectF>

class QPainter;
struct ShapeRect;

namespace Tilvane {

/// The size of a grid point's cross on the screen.
inline constexpr int gridCrossPixels = 7;

/// Draws a cross at each multiple of the step that lies on the panel and is exposed, and a red one at the
/// panel's lower left corner. Nothing when the crosses would touch. All lengths are the scene's.
void drawGrid(QPainter& painter, const QRectF& exposed, const ShapeRect& panel, QSize step, QSizeF crossSize);

} // namespace Tilvane
