/*
 * Keeps the panel's outline, step-and-repeat and placed commands in the scene, and leaves the
 * drawing to a PanelPainter. Changes that come through a setter, a property callback, XML or undo
 * end in updateGeometry, which brings the markers and the features into line and asks for a
 * repaint. The panel owns the commands, while the items that show them may hang from another
 * parent, so the order of destruction matters. Undo works on clones, which are copied back through
 * the same setters.
 */
#include "graphics/qz_gshapes/qz_panel_gshape.h"

#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_paint_guards.h"
#include "graphics/qz_gshapes/qz_panel_painter.h"
#include "graphics/qz_gshapes/qz_post_callback.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gshapes/qz_shape_painters.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_feature_command.h"
#include "model/qz_command/qz_profile_command.h"
#include "model/qz_command/qz_simple_snr_command.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_gen/qz_undo.h"

#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QMenu>

#define QZ_CATALOG "qz_gshapes"

namespace Tilvane {

PanelGShape::PanelGShape(QGraphicsItem* parent)
    : GShape(parent)
    , mProfile(std::make_unique<SetProfileCommand>(nullptr))
    , mStepAndRepeat(std::make_unique<SimpleSnRCommand>(nullptr))
    , mPainter(std::make_unique<PanelPainter>(*this))
    , mMouseMode(MouseMode::None)
{
    setUpItem("PanelGShape", ItemIsFocusable | ItemDoesntPropagateOpacityToChildren, translucent);
    setPen(cosmeticPen(Qt::black));
    setAcceptDrops(true);
    // Edits to the properties of these two commands come back through runPostCallback, which is
    // how the boards follow them.
    mProfile->setCallbackReceiver(this);
    mStepAndRepeat->setCallbackReceiver(this);
}

PanelGShape::PanelGShape(const Shape* box, QGraphicsItem* parent)
    : PanelGShape(parent)
{
    // Without a box the profile stays as its command made it.
    if (box)
        mProfile->setOutlineToBoundingRect(*box);
    updateGeometry();
}

PanelGShape::PanelGShape(const Polygon* profileShape, QGraphicsItem* parent)
    : PanelGShape(parent)
{
    PanelGShape::setShape(profileShape);
}

PanelGShape::~PanelGShape()
{
    // Items go before the commands that they show. Grouping may have given a feature's item another parent.
    for (const auto& command : mPlacedCommands)
        delete featureItem(command.get());
    // childItems gives a copy of the list, so each item can leave the panel's own list as it is
    // deleted.
    qDeleteAll(childItems());
}

Shape* PanelGShape::getShape()
{
    // Points into the profile command and is not a copy, so the caller must not delete it.
    return &mProfile->outline();
}

void PanelGShape::setShape(const Shape* shape)
{
    if (!shape)
        return;
    // Qt must be told before the bounding rectangle changes, or its index of the scene goes on
    // using the old one.
    prepareGeometryChange();
    if (const auto* polygon = dynamic_cast<const Polygon*>(shape))
        mProfile->setOutline(*polygon);
    else if (shape->typeId() == ShapeType::Rect)
        mProfile->setOutlineToBoundingRect(*shape);
    // A shape that is neither a polygon nor a rectangle leaves the outline as it was.
    updateGeometry();
}

void PanelGShape::setProfile(const SetProfileCommand& profile)
{
    prepareGeometryChange();
    *mProfile = profile;
    updateSceneRect();
    updateGeometry();
}

void PanelGShape::setStepAndRepeat(const SimpleSnRCommand& stepAndRepeat)
{
    *mStepAndRepeat = stepAndRepeat;
    updateGeometry();
}

void PanelGShape::updateGeometry()
{
    updateHotspots();
    updateFeaturePositions();
    update();
}

void PanelGShape::updateSceneRect()
{
    if (!scene())
        return;
    const ShapeRect box = shapeBoundingRect();
    // Integer division: a box 1005 wide gets 100 on each side, and one narrower than 10 gets no
    // margin.
    const int marginX = box.width / 10;
    const int marginY = box.height / 10;
    scene()->setSceneRect(toQRectF(box).adjusted(-marginX, -marginY, marginX, marginY));
}

QVariant PanelGShape::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt sends this after the item has entered or left a scene. On leaving there is no scene, and
    // updateSceneRect returns at once.
    if (change == ItemSceneHasChanged && !isUpdating())
        updateSceneRect();
    return GShape::itemChange(change, value);
}

void PanelGShape::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    const ProgressDisplayOff progressOff;
    mPainter->paint(*painter);
}

void PanelGShape::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // An ignored press goes on to what lies beneath, and the panel does not become the mouse
    // grabber, so the moves and the release do not come here either.
    event->ignore();
}

void PanelGShape::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    MainGraphicsView* view = canvasOf(scene());
    const std::size_t countBefore = mPlacedCommands.size();
    const std::optional<ActionId> action = view ? view->performDrop(event->mimeData()) : std::nullopt;
    if (!action) {
        GShape::dropEvent(event);
        return;
    }
    // A drop can succeed without placing a command. Without the comparison of sizes, back() could
    // be an older feature, which would then be moved to another reference, or be undefined on an
    // empty list.
    if (action != ActionId::Feature || mPlacedCommands.size() == countBefore)
        return;
    if (auto* feature = dynamic_cast<AddFeatureCommand*>(mPlacedCommands.back().get())) {
        referToNearestHotspot(*feature, mapFromScene(event->scenePos()));
        view->refreshPropertyEditor();
    }
}

void PanelGShape::showContextMenu(const QPoint& screenPos)
{
    if (!scene())
        return;
    QMenu menu;
    menu.addAction("Delete");
    // exec gives null when the menu is dismissed. It also runs its own event loop, so the canvas
    // is looked up only after it returns.
    if (menu.exec(screenPos) && canvas())
        canvas()->entityChanged(this, EntityChange::Delete);
}

void PanelGShape::runPostCallback(const QString& name, PropertiesProvider_Interface* provider)
{
    const std::optional<PostCallback> callback = parsePostCallback(name);
    if (!callback)
        return;

    // Null when the provider is not a command. The panel's own profile and step-and-repeat are
    // recognised by the callback's prefix instead.
    auto* command = dynamic_cast<Command*>(provider);
    if (isOneOf(callback->prefix, "AddSNR", "SimpleSnR", "SetProfile")) {
        updateGeometry();
    } else if (isPlaced(command)) {
        renewCommand(*command);
        if (sameName(callback->property, "title") && canvas())
            canvas()->refreshEntityInspector();
    } else {
        GShape::runPostCallback(name, nullptr);
    }
    update();
}

std::unique_ptr<IUndoOperationData> PanelGShape::createUndoData(UndoOperation operation)
{
    if (operation == UndoOperation::PanelChange) {
        auto record = std::make_unique<UndoOperationData>(operation);
        // undoOperation tells the two snapshots apart by their type, so it does not depend on
        // which pair comes first.
        record->addDataPair(nullptr, undoValue(mStepAndRepeat->clone()));
        record->addDataPair(nullptr, undoValue(mProfile->clone()));
        return record;
    }
    if (operation == UndoOperation::Order) {
        CommandOrder order;
        // Maps each UID to its index: commands with the UIDs 7 and 3, in that order, give 7 to 0
        // and 3 to 1.
        for (int index = 0; const auto& command : mPlacedCommands)
            order.insert(command->UID(), index++);
        return std::make_unique<UndoOperationData>(operation, this, QVariant::fromValue(order));
    }
    return nullptr;
}

QString PanelGShape::getUndoDataProviderTitle() const
{
    return QZ_TEXT(3070, "Panel Changes");
}

bool PanelGShape::undoOperation(UndoOperation operation, const IUndoDataPair* pair)
{
    // A null pair gives false. With a pair, operations other than PanelChange give true and change
    // nothing here.
    if (!pair || operation != UndoOperation::PanelChange)
        return pair != nullptr;

    const IBaseEntity* snapshot = snapshotOf(*pair);
    if (const auto* profile = dynamic_cast<const SetProfileCommand*>(snapshot))
        setProfile(*profile);
    else if (const auto* stepAndRepeat = dynamic_cast<const SimpleSnRCommand*>(snapshot))
        setStepAndRepeat(*stepAndRepeat);
    return snapshot != nullptr;
}

void PanelGShape::createProperties(QList<BaseProperty*>& list)
{
    GShape::createProperties(list);
    mProfile->getProperties(list);
    mStepAndRepeat->getProperties(list);
}

int PanelGShape::writeHeaderXml(XmlHelper& xml)
{
    QZ_TRY(GShape::writeHeaderXml(xml));
    QStringList ids;
    for (const auto& command : mPlacedCommands)
        ids.append(QString::number(command->UID()));
    // UIDs 4 and 9 are written as "4,9"; a panel without commands gets no attribute.
    if (!ids.isEmpty())
        QZ_TRY(xml.writeAttribute("commandId", ids.join(',')));
    return 0;
}

int PanelGShape::readXml(XmlHelper& xml)
{
    prepareGeometryChange();
    QZ_TRY(GShape::readXml(xml));
    updateGeometry();
    return 0;
}

} // namespace Tilvane
