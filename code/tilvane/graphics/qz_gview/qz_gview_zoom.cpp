#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gview/qz_gview.h"

#include <QScrollBar>

#include <algorithm>

using namespace Tilvane;

namespace {

// In screen pixels for a host unit. At the closest, 100 pixels to a micron, the scroll bars' int range still
// spans every host coordinate. At the farthest an inch is one pixel.
constexpr qreal closestZoom = 0.25;
constexpr qreal farthestZoom = 1e-7;

constexpr int fitMargin = 2;
constexpr int scrollMargin = 5;

} // namespace

void MainGraphicsView::setZoom(qreal pixelsPerUnit)
{
    const qreal zoom = std::clamp(pixelsPerUnit, farthestZoom, closestZoom);
    setTransform(QTransform::fromScale(zoom, -zoom));
}

void MainGraphicsView::zoomTo(const QRectF& area)
{
    if (area.isNull())
        return;
    // The scroll bars that this zoom may bring appear only later, so their room is left free now.
    const QSize scrollBars(verticalScrollBar()->sizeHint().width(),
                           horizontalScrollBar()->sizeHint().height());
    const QSize room = maximumViewportSize() - scrollBars - 2 * QSize(fitMargin, fitMargin);
    setZoom(
        std::min(room.width() / std::max(area.width(), 1.0), room.height() / std::max(area.height(), 1.0)));
    centerOn(area.center());
}

void MainGraphicsView::zoomIn(float factor)
{
    setZoom(transform().m11() * factor);
}

void MainGraphicsView::zoomOut(float factor)
{
    zoomIn(factor);
}

void MainGraphicsView::zoomHome()
{
    const QList<GShape*> panels = GShape::findByClassType(ClassType::Panel, mScene);
    if (!panels.isEmpty())
        zoomTo(panels.first()->mapRectToScene(toQRectF(panels.first()->shapeBoundingRect())));
}

void MainGraphicsView::zoomToSelected()
{
    zoomTo(sceneBoxOf(mScene->selectedItems()));
}

void MainGraphicsView::ensureSelectedVisible()
{
    const QList<QGraphicsItem*> items = mScene->selectedItems();
    if (!items.isEmpty() && !mDropInProgress && !mInMouseEvent)
        ensureVisible(sceneBoxOf(items), scrollMargin, scrollMargin);
    if (items.size() == 1)
        items.first()->setFocus(Qt::OtherFocusReason);
}
