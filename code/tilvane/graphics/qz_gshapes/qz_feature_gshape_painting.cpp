/*
 * Paints a feature, for its own item and for callers that want it at some other offset.
 * drawFeature brings the kept paths up to date, skips what is out of sight and fills the rest. On
 * top of that, paint adds the line to the reference point and, for a selected item with the focus,
 * the handles and the crosshair.
 */
#include "graphics/qz_gshapes/qz_brush_palette.h"
#include "graphics/qz_gshapes/qz_feature_drawing.h"
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_feature_handles.h"
#include "graphics/qz_gshapes/qz_paint_guards.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gshapes/qz_shape_painters.h"
#include "model/qz_command/qz_feature_command.h"
#include "model/qz_gen/qz_length.h"

#include <QPainter>

namespace Tilvane {

namespace {

constexpr qreal negativeOpacity = 0.4;
constexpr int markerPixels = 14;
constexpr Length crosshairReach = 100_inch;

QSizeF square(Length side)
{
    return QSizeF(side.pixels(), side.pixels());
}

} // namespace

void FeatureGShape::drawFeature(QPainter& painter, const AddFeatureCommand& command, const Point& offset,
                                const QPen* pen, const QBrush* brush)
{
    if (!command.isVisible() || command.isHidden() || command.previewShape().isEmpty())
        return;

    const FeatureGShape* item = itemOf(command);
    FeatureDrawing forOnce;
    // Without an item there is nowhere to keep the paths, so they are built in a local for this
    // one call.
    FeatureDrawing& drawing = item ? *item->mDrawing : forOnce;
    // The bounds tested below are only right after this call, which compares the paths with the
    // command's present preview.
    drawing.follow(command);
    const QPointF origin = toQPointF(offset);
    if (!paintableArea(painter).intersects(drawing.bounds().translated(origin)))
        return;

    const SavedPainter saved(painter);
    painter.translate(origin);
    // Without a pen from the caller, a positive feature gets no outline, while a negative one
    // keeps the pen that the painter came with.
    if (pen)
        painter.setPen(*pen);
    else if (command.values().polarity == Polarity::Positive)
        painter.setPen(Qt::NoPen);
    if (command.values().polarity == Polarity::Negative)
        painter.setOpacity(negativeOpacity);

    // The background goes first because the figure has to lie on top of it.
    if (!drawing.background().isEmpty()) {
        painter.setBrush(Qt::white);
        painter.drawPath(drawing.background());
    }
    painter.setBrush(brush ? *brush : BrushPalette::brush(ColourGroup::Features, command.isSelected()));
    painter.drawPath(drawing.figure());
}

// The reference line and the crosshair reach beyond the item's box. They leave no trails because the canvas
// repaints its whole viewport.
void FeatureGShape::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    if (!painter || !mCommand->isVisible())
        return;

    const ProgressDisplayOff progressOff;
    // The painter is already in the item's coordinates here, so the feature needs no further
    // offset.
    drawFeature(*painter, *mCommand, Point());
    paintReference(*painter);
    if (mCommand->isSelected() && hasFocus()) {
        if (isResizable(mCommand->commType()))
            paintHandles(*painter);
        paintCrosshair(*painter);
    }
}

void FeatureGShape::paintReference(QPainter& painter) const
{
    const PanelGShape* parent = panel();
    if (!parent)
        return;
    // Where the panel shows this point itself, the line is drawn even for an unselected feature,
    // but no second marker is put over the panel's.
    const bool markerShown = parent->isHotspotVisible(mCommand->refElement(), mCommand->refPoint());
    if (!markerShown && !mCommand->isSelected())
        return;

    // The panel gives the point in its own coordinates, and panel() is the item's parent, so
    // mapping from the parent is enough.
    const QPointF point = mapFromParent(parent->referencePoint(mCommand->refElement(), mCommand->refPoint()));
    painter.setPen(cosmeticPen(Qt::black, Qt::DashDotLine));
    drawLongLine(QLineF(QPointF(), point), painter);
    if (!markerShown) {
        QRectF marker(QPointF(), sceneSize(canvas(), markerPixels, square(5_mm)));
        marker.moveCenter(point);
        painter.setBrush(markerBrush(marker));
        painter.drawEllipse(marker);
    }
}

void FeatureGShape::paintHandles(QPainter& painter) const
{
    const QSizeF size = sceneSize(canvas(), handlePixels, square(2.5_mm));
    // FeatureGesture::start tests presses against the same handles, taken from the box in the
    // scene. A change of their size or box has to be made in both places, or the grips seen and
    // the grips hit come apart.
    for (const ResizeHandle& handle : resizeHandles(boundingRect(), size))
        painter.fillRect(handle.box, Qt::gray);
}

void FeatureGShape::paintCrosshair(QPainter& painter) const
{
    // The lines pass through the item's origin, but their ends are measured from the scene's: they
    // run from -100 to 100 inches there, wherever the item stands.
    const QPointF origin = scenePos();
    const double reach = crosshairReach.pixels();
    painter.setPen(cosmeticPen(Qt::blue, Qt::DashDotLine));
    drawLongLine({mapFromScene(-reach, origin.y()), mapFromScene(reach, origin.y())}, painter);
    drawLongLine({mapFromScene(origin.x(), -reach), mapFromScene(origin.x(), reach)}, painter);
}

} // namespace Tilvane
