/*
 * Turns the mouse and keyboard events of the canvas into mode changes, band clicks, selection and
 * coordinate text. viewportEvent wraps a mouse event before the handlers below see it, and
 * mousePressEvent then decides whether the band or the base class gets the click. Reference
 * editing is a temporary mode: setMouseMode remembers the mode that it interrupts, and
 * endReferenceEditing goes back to it. The mode, the band and mMarkersShownForEditing have to
 * change together, which setMouseMode takes care of.
 */
#include "graphics/qz_gshapes/qz_hotspot.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gview/qz_entity_rows.h"
#include "graphics/qz_gview/qz_gview.h"
#include "graphics/qz_gview/qz_two_click_band.h"
#include "model/qz_gen/qz_length.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScopedValueRollback>

using namespace Tilvane;

namespace {

void setMarkersVisible(const PanelGShape& panel, bool visible)
{
    for (Hotspot* marker : panel.hotspots())
        marker->setVisible(visible);
}

QString coordinatesText(const QPointF& point, UnitsEnum units)
{
    // QString::number keeps six significant digits, so 12.3456789 is shown as 12.3457.
    const auto length = [units](qreal pixels) { return QString::number(toUnits(pixels, units)); };
    const QString label = Units::toNotification(units);
    return QStringLiteral("X = %1%2, Y = %3%4").arg(length(point.x()), label, length(point.y()), label);
}

} // namespace

void MainGraphicsView::setMouseMode(MouseMode mode)
{
    // Setting ReferenceEditing twice must not make it its own interrupted mode, or
    // endReferenceEditing would return to it.
    if (mMouseMode != MouseMode::ReferenceEditing)
        mInterruptedMode = mMouseMode;
    mMouseMode = mode;
    mBand->cancel();

    const bool markersWereShown = std::exchange(mMarkersShownForEditing, false);
    PanelGShape* panel = getPanelItem();
    if (!panel)
        return;
    panel->setMouseMode(mode);
    // Hiding comes before the check below: when the mode is entered a second time, markers still
    // visible would count as the user's own, and the end of the mode would not hide them.
    if (markersWereShown)
        setMarkersVisible(*panel, false);
    // Markers can lie on top of each other, so a user who shows only some gets no others.
    if (mode == MouseMode::ReferenceEditing && std::ranges::none_of(panel->hotspots(), &Hotspot::isVisible)) {
        setMarkersVisible(*panel, true);
        mMarkersShownForEditing = true;
    }
}

void MainGraphicsView::endReferenceEditing()
{
    if (mMouseMode != MouseMode::ReferenceEditing)
        return;
    const MouseMode interrupted = mInterruptedMode;
    // Only this mode makes the panel forget the features.
    setMouseMode(MouseMode::None);
    setMouseMode(interrupted);
}

void MainGraphicsView::showAnchorPoints(RefElement element, bool visible)
{
    PanelGShape* panel = getPanelItem();
    if (!panel)
        return;
    // The user's choice replaces the automatic showing, and with the flag cleared the end of the
    // mode does not hide what was chosen.
    if (std::exchange(mMarkersShownForEditing, false))
        setMarkersVisible(*panel, false);
    panel->showAnchorPoints(element, visible);
}

void MainGraphicsView::featureEditEvent(FeatureEditEvent event, QGraphicsItem* item)
{
    const EntityRows::Batch batch(*mRows);
    switch (event) {
    case FeatureEditEvent::StartReferenceEditing:
        setMouseMode(MouseMode::ReferenceEditing);
        break;
    case FeatureEditEvent::HotspotChosen:
        if (const auto* marker = dynamic_cast<Hotspot*>(item)) {
            if (auto* panel = dynamic_cast<PanelGShape*>(marker->parentItem()))
                panel->setFeaturesReference(marker);
        }
        // The panel takes the reference first, because ending the mode makes it forget the
        // features. The mode ends even when the item is no marker.
        endReferenceEditing();
        break;
    case FeatureEditEvent::RowsReordered:
        reorderByTree();
        break;
    default:
        return;
    }
    mScene->update();
}

bool MainGraphicsView::viewportEvent(QEvent* event)
{
    if (!dynamic_cast<QMouseEvent*>(event))
        return QGraphicsView::viewportEvent(event);
    // One event may select or deselect every item.
    const QScopedValueRollback inMouseEvent(mInMouseEvent, true);
    // The flag keeps ensureSelectedVisible from scrolling the view under the mouse. The batch is
    // declared after it and so ends first, while the flag is still set.
    const EntityRows::Batch batch(*mRows);
    return QGraphicsView::viewportEvent(event);
}

void MainGraphicsView::mousePressEvent(QMouseEvent* event)
{
    const bool isLeft = event->button() == Qt::LeftButton;
    const bool usesBand = mMouseMode == MouseMode::ZoomArea || mMouseMode == MouseMode::SelectByArea;
    event->accept();
    // With a band open, a left click finishes it and a press of another button only cancels it;
    // neither reaches the base class.
    if (mBand->isActive() && isLeft)
        finishBand(event->pos());
    else if (mBand->isActive())
        mBand->cancel();
    else if (usesBand && isLeft)
        mBand->start(mapToScene(event->pos()));
    // A right click would clear the selection that its menu is for, but it is how a resize is cancelled.
    else if (event->button() != Qt::RightButton || isDragging())
        QGraphicsView::mousePressEvent(event);
}

void MainGraphicsView::finishBand(const QPoint& position)
{
    const QRectF area = mBand->finish(mapToScene(position));
    if (mMouseMode == MouseMode::ZoomArea) {
        zoomTo(area);
        return;
    }
    QPainterPath path;
    path.addRect(area);
    clearSelectedItems();
    // Items that the rectangle only touches are selected too.
    mScene->setSelectionArea(path, Qt::IntersectsItemShape, QTransform());
}

void MainGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = mapToScene(event->pos());
    mBand->stretchTo(point);
    if (mCoordinatesLabel)
        setCoordinatesText(coordinatesText(point, mDisplayUnits));
    QGraphicsView::mouseMoveEvent(event);
}

void MainGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    // In every mode, or a drag that the press began would never end.
    QGraphicsView::mouseReleaseEvent(event);
    // When a chosen marker has already ended the mode, this does nothing.
    if (event->button() == Qt::LeftButton)
        endReferenceEditing();
}

void MainGraphicsView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && mBand->isActive())
        mBand->cancel();
    else
        QGraphicsView::keyPressEvent(event);
}

void MainGraphicsView::setCoordinatesLabel(QLabel* label)
{
    mCoordinatesLabel = label;
}

void MainGraphicsView::setCoordinatesText(const QString& text)
{
    if (mCoordinatesLabel)
        mCoordinatesLabel->setText(text);
    emit showMessage(text);
}
