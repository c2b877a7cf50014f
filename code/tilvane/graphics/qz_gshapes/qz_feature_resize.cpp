/*
 * Resizes a surface or a text with a band between a fixed corner and the mouse. While the mouse
 * moves only the band changes. The release copies the command, fits it to the band, stores the
 * offsets of its new origin and lets the item catch up. The copy is kept for undo only if the
 * command came out different.
 */
#include "graphics/qz_gshapes/qz_feature_resize.h"

#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_grid_snap.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gshapes/qz_shape_painters.h"
#include "model/qz_command/qz_surface_command.h"
#include "model/qz_command/qz_text_command.h"
#include "model/qz_gen/qz_length.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <optional>

namespace Tilvane {

namespace {

bool hasArea(const QRectF& box)
{
    // A fit divides by the sides of the text's box, so a box that is flat or nearly so must be
    // turned away first.
    return box.width() >= 1 && box.height() >= 1;
}

// Both fit functions size the command for the band and give its new origin.

std::optional<QPointF> fit(AddRectangleSurfaceComm& surface, const QRectF& band)
{
    surface.setSurfaceSize(toUnits(band.width(), surface.units()), toUnits(band.height(), surface.units()));
    return band.center();
}

/// Where the origin lies in a text's box, from 0 to 1 on each axis. Within a micron of a corner, it is there.
QPointF originWithin(const QRectF& box)
{
    // The box is given relative to the origin, so one that starts at x = -20 and is 80 wide has
    // its origin at 20 / 80 = 0.25.
    const QPointF origin(-box.x() / box.width(), -box.y() / box.height());
    const double tolerance = (1_micron).pixels();
    for (const QPointF corner : {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), QPointF(1, 1)}) {
        const QPointF distance = origin - corner;
        if (std::abs(distance.x()) * box.width() <= tolerance
            && std::abs(distance.y()) * box.height() <= tolerance)
            return corner;
    }
    return origin;
}

/// True for a text that runs more up or down than across.
bool isUpright(const AddTextComm& text)
{
    // The remainder lies between -90 and 90: a rotation of 100 becomes -80 and counts as upright,
    // 170 becomes -10 and does not, nor does exactly 45.
    return std::abs(std::remainder(text.values().rotation, 180.0)) > 45;
}

std::optional<QPointF> fit(AddTextComm& text, const QRectF& band)
{
    const QRectF box = toQRectF(text.previewShape().boundingRect());
    if (!hasArea(box))
        return std::nullopt;

    float along = narrowed(band.width() / box.width());
    float across = narrowed(band.height() / box.height());
    // The factors belong to the axes of the box. In an upright text the character width runs
    // vertically, so they change places.
    if (isUpright(text))
        std::swap(along, across);
    const AddTextComm::TextValues old = text.textValues();
    text.setTextParameters(old.charWidth * along, old.charHeight * across, old.penWidth, old.fontFamily);

    // The box is still the one from before the change. An origin at 0.25 of it goes to 0.25 of the
    // band, 30 from the left in a band 120 wide.
    const QPointF origin = originWithin(box);
    return band.topLeft() + QPointF(origin.x() * band.width(), origin.y() * band.height());
}

} // namespace

/// A QObject only so that a QPointer can follow it.
class FeatureResize::Band : public QObject, public QGraphicsRectItem
{
public:
    Band()
    {
        setZValue(ZValue::rubberBand);
        setOpacity(0.5);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) override
    {
        drawSelectionRect(*painter, rect());
    }
};

FeatureResize::FeatureResize(FeatureGShape& item, const QPointF& anchor)
    : mItem(item)
    , mAnchor(anchor)
{}

FeatureResize::~FeatureResize()
{
    // If the scene has already deleted the band, the pointer is null and this does nothing.
    // Otherwise the band leaves the scene as it is deleted.
    delete mBand;
}

QRectF FeatureResize::bandTo(const QPointF& point) const
{
    // The mouse may cross the anchor. From (50, 50) to (20, 90) the raw width is -30, and
    // normalizing gives a box at (20, 50) of 30 by 40.
    return QRectF(mAnchor, GridSnap(mItem.canvas()).mouse(point)).normalized();
}

void FeatureResize::moveTo(const QPointF& point)
{
    if (!mBand) {
        mBand = new Band;
        mItem.scene()->addItem(mBand);
    }
    mBand->setRect(bandTo(point));
}

void FeatureResize::releaseAt(const QPointF& point)
{
    const QRectF band = bandTo(point);
    // Without a band the mouse has never moved, so a click on a handle leaves the command alone.
    if (!mBand || !hasArea(band) || !mItem.panel())
        return;

    if (auto* surface = dynamic_cast<AddRectangleSurfaceComm*>(&mItem.command()))
        resize(*surface, band);
    else if (auto* text = dynamic_cast<AddTextComm*>(&mItem.command()))
        resize(*text, band);
}

template <class Class>
void FeatureResize::resize(Class& command, const QRectF& band)
{
    auto before = std::make_shared<const Class>(command);
    const std::optional<QPointF> origin = fit(command, band);
    if (!origin)
        return;

    PanelGShape& panel = *mItem.panel();
    // The origin comes in scene coordinates, but the panel expects its own. The reference stays
    // the same, and only the offsets from it change.
    panel.setFeaturePosition(command, panel.mapFromScene(*origin), command.refElement(), command.refPoint());
    mItem.updateShape();
    mItem.updatePosition(false);
    panel.update();
    // A band that leads back to the old values leaves mBefore null, and so no step of undo.
    if (command != *before)
        mBefore = std::move(before);
}

void FeatureResize::recordChanges(UndoOperationData& record) const
{
    if (mBefore)
        record.addDataPair(&mItem.command(), undoValue(mBefore));
}

} // namespace Tilvane
