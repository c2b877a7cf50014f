/*
 * Gathers the grid's crosses as pairs of lines and draws them in one call, then puts the red cross
 * of the panel's corner on top. The pens are cosmetic, so the lines keep their width at any zoom.
 */
#include "graphics/qz_gview/qz_grid.h"

#include "graphics/qz_gshapes/qz_paint_guards.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gshapes/qz_shape_painters.h"

#include <QPainter>

#include <cmath>

namespace Tilvane {
namespace {

// Needs a positive step, which drawGrid ensures. Rounding up works below zero too: -25 to 25 with
// step 10 gives -20 to 20.
QVector<qreal> multiplesWithin(qreal low, qreal high, int step)
{
    QVector<qreal> multiples;
    for (auto count = static_cast<qint64>(std::ceil(low / step)); qreal(count * step) <= high; ++count)
        multiples.append(qreal(count * step));
    return multiples;
}

} // namespace

void drawGrid(QPainter& painter, const QRectF& exposed, const ShapeRect& panel, QSize step, QSizeF crossSize)
{
    if (step.isEmpty() || crossSize.width() >= step.width() || crossSize.height() >= step.height())
        return;

    const qreal hx = crossSize.width() / 2;
    const qreal hy = crossSize.height() / 2;
    const auto cross = [&](qreal x, qreal y) {
        return QVector<QLineF>{{x - hx, y, x + hx, y}, {x, y - hy, x, y + hy}};
    };

    QVector<QLineF> lines;
    // Widened by half a cross, so that a cross centred just outside the exposed part still shows
    // its arm; the panel is not widened, so centres stay on it.
    const QRectF area = exposed.adjusted(-hx, -hy, hx, hy) & toQRectF(panel);
    if (!area.isEmpty()) {
        const QVector<qreal> ys = multiplesWithin(area.top(), area.bottom(), step.height());
        for (const qreal x : multiplesWithin(area.left(), area.right(), step.width())) {
            for (const qreal y : ys)
                lines += cross(x, y);
        }
    }

    const SavedPainter saved(painter);
    painter.setPen(cosmeticPen(Qt::black));
    painter.drawLines(lines);
    painter.setPen(cosmeticPen(Qt::red));
    painter.drawLines(cross(panel.x, panel.y));
}

} // namespace Tilvane
