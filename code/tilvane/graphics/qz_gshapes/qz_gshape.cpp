/*
 * Provides what the scene items have in common: searches, reactions to Qt's change notices,
 * properties, parenting and the context menu. The recorded transformation and the item's position
 * follow each other: itemChange copies a move into the record, and runPostCallback moves the item
 * after its coordinates were edited. Selection and tree changes go from itemChange to the canvas,
 * unless the updating flag is set.
 */
#include "graphics/qz_gshapes/qz_gshape.h"

#include "graphics/qz_gshapes/qz_post_callback.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_command.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"

#include <QGraphicsScene>
#include <QMenu>

#define QZ_CATALOG "qz_gshapes"

namespace Tilvane {
namespace {

constexpr char positionPrefix[] = "updateCoords";

int nextItemUID()
{
    // Shared by all items and only counted up, so the number of a deleted item is not given out
    // again.
    static int counter = 0;
    return counter++;
}

template <class Predicate>
QList<GShape*> findItems(const QGraphicsScene* scene, const QGraphicsItem* parent, Predicate wanted)
{
    QList<GShape*> found;
    if (!parent && !scene)
        return found;
    // Items of other classes are skipped by the cast below. With a parent, the scene argument
    // plays no part.
    for (QGraphicsItem* item : parent ? parent->childItems() : scene->items()) {
        auto* shape = dynamic_cast<GShape*>(item);
        if (shape && wanted(*shape))
            found.append(shape);
    }
    return found;
}

} // namespace

int mmToPixels(float mm)
{
    // There are 400000 host units to a millimetre, so 0.5 mm gives 200000.
    return truncated(mm * 400000.0f);
}

MainGraphicsView* canvasOf(const QGraphicsScene* scene)
{
    // Only the first view counts. A scene without views, or whose first view is of another class,
    // gives null.
    return scene ? qobject_cast<MainGraphicsView*>(scene->views().value(0)) : nullptr;
}

GShape::GShape(QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , ACBaseEntity(dynamic_cast<IBaseEntity*>(parent), nextItemUID())
{
    // Without this flag Qt would not send the position changes that keep the transformation up to
    // date.
    setFlag(ItemSendsGeometryChanges);
}

void GShape::setUpItem(const QString& displayName, GraphicsItemFlags flags, qreal opacity)
{
    setData(displayNameKey, displayName);
    setFlags(this->flags() | flags);
    setOpacity(opacity);
}

QList<GShape*> GShape::findByClassType(ClassType type, const QGraphicsScene* scene,
                                       const QGraphicsItem* parent)
{
    return findItems(scene, parent, [type](const GShape& item) {
        // Undefined is the default class type, so asking for it finds nothing rather than every
        // item without a type of its own.
        return type != ClassType::Undefined && item.classType() == type;
    });
}

QList<GShape*> GShape::findByCommand(const Command* command, const QGraphicsScene* scene,
                                     const QGraphicsItem* parent)
{
    // Items without a command return null, and a null argument would match them all but for this
    // check.
    return findItems(scene, parent,
                     [command](const GShape& item) { return command && item.getCommand() == command; });
}

MainGraphicsView* GShape::canvas() const
{
    return scene() ? canvasOf(scene()) : MainGraphicsView::defaultView();
}

ShapeRect GShape::shapeBoundingRect() const
{
    // The geometry is only measured.
    const Shape* shape = const_cast<GShape*>(this)->getShape();
    return shape ? shape->boundingRect() : ShapeRect{};
}

QRectF GShape::boundingRect() const
{
    return toQRectF(shapeBoundingRect());
}

QBrush GShape::selectionBrush() const
{
    // Works on a copy, so the item's own colour is back once it is deselected.
    QBrush fill = mBrush;
    if (isSelected())
        fill.setColor(Qt::blue);
    return fill;
}

QVariant GShape::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The record is not refreshed either, so code that moves an item under this flag must update
    // the transformation itself.
    if (mUpdating)
        return QGraphicsItem::itemChange(change, value);

    switch (change) {
    case ItemPositionHasChanged:
    // The position is relative to the parent, so it is read again when the parent changes.
    case ItemParentHasChanged:
        mTransformation.x = narrowed(x());
        mTransformation.y = narrowed(y());
        break;
    case ItemSelectedHasChanged:
        if (MainGraphicsView* view = canvasOf(scene())) {
            IBaseEntity* command = getCommand();
            // The canvas is told of the command where there is one, and otherwise of the item
            // itself.
            view->entityChanged(command ? command : this,
                                isSelected() ? EntityChange::Select : EntityChange::Deselect);
        }
        break;
    case ItemChildAddedChange:
    case ItemChildRemovedChange: {
        auto* child = dynamic_cast<GShape*>(value.value<QGraphicsItem*>());
        MainGraphicsView* view = canvasOf(scene());
        // A group keeps its row under any parent, until it is dissolved.
        if (!child || !view || child->classType() == ClassType::Group)
            break;
        // Also done before adding, so that a child that already has a row elsewhere moves instead
        // of appearing twice.
        view->removeShapeTreeItem(child);
        if (change == ItemChildAddedChange)
            view->addShapeTreeItem(this, child);
        break;
    }
    case ItemSceneChange:
        // Child items get their rows through the notices of their parent above.
        if (classType() == ClassType::Panel || parentItem())
            break;
        // This notice comes before the change: the value is the new scene, null on removal, while
        // scene() is still the old one.
        if (const auto* newScene = value.value<QGraphicsScene*>()) {
            if (MainGraphicsView* view = canvasOf(newScene))
                view->addShapeTreeItem(nullptr, this);
        } else if (MainGraphicsView* view = canvasOf(scene())) {
            view->removeShapeTreeItem(this);
        }
        break;
    default:
        break;
    }
    return QGraphicsItem::itemChange(change, value);
}

void GShape::createProperties(QList<BaseProperty*>& list)
{
    // The prefix is what runPostCallback later recognises as an edit of the position.
    PropertyListBuilder add(list, {this, positionPrefix, nullptr}, UnitsEnum::Pixel);
    add.length("xPos", QZ_TEXT(750, "X coord"), mTransformation.x, -unlimitedLength, unlimitedLength);
    add.length("yPos", QZ_TEXT(755, "Y coord"), mTransformation.y, -unlimitedLength, unlimitedLength);
}

PropertyList GShape::getOwnProperties()
{
    PropertyList properties;
    createProperties(properties.get());
    return properties;
}

void GShape::getProperties(QList<BaseProperty*>& list)
{
    createProperties(list);
    // Empties the temporary list as its entries are taken over, so that the caller's list alone
    // holds them.
    list += std::exchange(getCommandProperties().get(), {});
}

bool GShape::isValidProperyValue(const QString& name, const QVariant& /*value*/) const
{
    noteUncheckedProperty(name);
    return true;
}

void GShape::postCB(const QString& name, const QVariant& /*newValue*/, const QVariant& /*oldValue*/)
{
    noteChangedProperty(name);
}

bool GShape::isValidPropPostCB(const QString& name)
{
    return parsePostCallback(name).has_value();
}

void GShape::runPostCallback(const QString& name, PropertiesProvider_Interface* /*provider*/)
{
    const std::optional<PostCallback> callback = parsePostCallback(name);
    // A name that cannot be parsed is ignored silently; one that parses but has another prefix is
    // noted.
    if (!callback)
        return;
    if (sameName(callback->prefix, positionPrefix))
        setPos(mTransformation.x, mTransformation.y);
    else
        noteUnknownCallback(name);
}

void GShape::setParent(IBaseEntity* parent)
{
    ACBaseEntity::setParent(parent);
    // Null, or an entity that is no graphics item, leaves the present parent item in place.
    if (auto* item = dynamic_cast<QGraphicsItem*>(parent))
        setParentItem(item);
}

bool GShape::removeChild(IBaseEntity* child)
{
    auto* item = dynamic_cast<QGraphicsItem*>(child);
    if (!item || !scene())
        return false;
    // Qt also detaches the child from its parent item here. The child must belong to this same
    // scene.
    scene()->removeItem(item);
    return true;
}

void GShape::showContextMenu(const QPoint& screenPos)
{
    Command* command = getCommand();
    if (!command)
        return;

    // Read before the menu opens, so that the change reported below matches the label that was
    // shown.
    const bool visible = command->isVisible();
    QMenu menu;
    const QAction* remove = menu.addAction("Delete");
    menu.addAction(visible ? "Hide" : "Show");
    const QAction* chosen = menu.exec(screenPos);
    MainGraphicsView* view = canvas();
    // Nothing is chosen when the menu is dismissed.
    if (!chosen || !view)
        return;

    const EntityChange toggle = visible ? EntityChange::Hide : EntityChange::Show;
    // The item changes nothing itself; it only reports the choice to the canvas.
    view->entityChanged(command, chosen == remove ? EntityChange::Delete : toggle);
}

} // namespace Tilvane
