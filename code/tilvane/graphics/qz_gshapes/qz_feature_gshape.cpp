/*
 * Ties a scene item to the feature command that it shows. setCommand makes the item the command's
 * callback receiver, and a property changed later comes back through runPostCallback. From there
 * followProperty rebuilds the outline, moves the item or rewrites the offsets, as the property
 * needs. The parent panel works out the place, so an item on no panel is not moved.
 */
#include "graphics/qz_gshapes/qz_feature_gshape.h"

#include "graphics/qz_gshapes/qz_feature_drawing.h"
#include "graphics/qz_gshapes/qz_feature_gesture.h"
#include "graphics/qz_gshapes/qz_grid_snap.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gshapes/qz_post_callback.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_feature_command.h"
#include "model/qz_gen/qz_length.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"

#define QZ_CATALOG "qz_gshapes"

namespace Tilvane {

FeatureGShape::FeatureGShape(QGraphicsItem* parent)
    : GShape(parent)
    , mDrawing(std::make_unique<FeatureDrawing>())
{
    setUpItem(QZ_TEXT(4671, "Feature"),
              ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemDoesntPropagateOpacityToChildren);
    setBrush(Qt::magenta);
    setZValue(ZValue::feature);
}

FeatureGShape::~FeatureGShape()
{
    releaseCommand();
}

FeatureGShape* FeatureGShape::itemOf(const Command& command)
{
    return dynamic_cast<FeatureGShape*>(command.callbackReceiver());
}

void FeatureGShape::releaseCommand()
{
    // Another item may have claimed the command since, and its registration must stay.
    if (mCommand->callbackReceiver() == this)
        mCommand->setCallbackReceiver(nullptr);
}

bool FeatureGShape::setCommand(Command* command)
{
    if (!dynamic_cast<AddFeatureCommand*>(command))
        return false;

    // This has to happen before mCommand is replaced: afterwards the old command is out of reach
    // and would keep pointing at this item.
    releaseCommand();
    mCommand.set(command);
    command->setCallbackReceiver(this);
    updateShape();
    updatePosition(false);

    const Updating updating(*this);
    setVisible(!command->isHidden());
    return true;
}

Command* FeatureGShape::getCommand() const
{
    return mCommand.get();
}

PropertyList FeatureGShape::getCommandProperties()
{
    return PropertyList(*mCommand);
}

PanelGShape* FeatureGShape::panel() const
{
    return dynamic_cast<PanelGShape*>(parentItem());
}

void FeatureGShape::updateShape()
{
    QZ_LOG_FAILURE(mCommand->update());

    // Qt wants this call before the bounds change, or the scene goes on looking for the item in
    // its old place.
    prepareGeometryChange();
    mOutline = mCommand->previewShape();
    mBox = mOutline.boundingRect();
}

void FeatureGShape::updatePosition(bool snap)
{
    const PanelGShape* parent = panel();
    if (!parent)
        return;

    if (snap) {
        const GridSnap grid(canvas());
        // The offsets are rounded before the panel is asked for the position, so the item lands
        // where the rounded command says.
        mCommand->setOffset(grid.offsetX(mCommand->values().x, mCommand->units()),
                            grid.offsetY(mCommand->values().y, mCommand->units()));
    }
    const QPointF position = parent->featurePosition(*mCommand);
    setTransformation(narrowed(position.x()), narrowed(position.y()), 0, false);
}

void FeatureGShape::storeOffset(RefElement element, RefPoint point)
{
    if (const PanelGShape* parent = panel())
        parent->setFeaturePosition(*mCommand, pos(), element, point);
}

QPainterPath FeatureGShape::shape() const
{
    // What cannot be seen cannot be picked, but while it is selected its menu can still show it again.
    return mCommand->isVisible() || isSelected() ? GShape::shape() : QPainterPath();
}

void FeatureGShape::runPostCallback(const QString& name, PropertiesProvider_Interface* provider)
{
    const std::optional<PostCallback> callback = parsePostCallback(name);
    if (!callback)
        return;

    // A property's name alone does not tell whose it is. Under any other prefix it goes to the
    // base class.
    if (isOneOf(callback->prefix, "AddFeature", "AddRectSurface", "AddText", "AddBarcode"))
        followProperty(callback->property);
    else
        GShape::runPostCallback(name, provider);

    // The panel draws the feature too, perhaps on every board.
    update();
    if (PanelGShape* parent = panel())
        parent->update();
}

void FeatureGShape::followProperty(const QString& name)
{
    if (isOneOf(name, "RefElement", "RefPoint")) {
        // A new reference must not move the feature, so here the command follows the item: its
        // offsets are taken anew from where the item stands.
        storeOffset(mCommand->refElement(), mCommand->refPoint());
    } else if (isOneOf(name, "X", "Y")) {
        updatePosition(true);
    } else if (isOneOf(name, "Rotation", "Mirrored")) {
        updateShape();
        // No snapping here: a turn must not round offsets that the user has not touched.
        updatePosition(false);
    } else if (!sameName(name, "title")) {
        // Whatever else it is may change the preview. A title does not, and only the inspector has
        // to show it.
        updateShape();
    } else if (MainGraphicsView* view = canvas()) {
        view->refreshEntityInspector();
    }
}

} // namespace Tilvane
