/*
 * Turns the mouse events of a feature item into gestures, and each gesture into at most one step
 * of undo. A left press starts a gesture, moves with that button held feed it, and the release
 * gives it the last point. However it ends, endGesture takes it down and pushes what it reports as
 * changed. The context menu deletes, shows or hides all selected features, but sets the reference
 * point of this one.
 */
#include "graphics/qz_gshapes/qz_feature_gesture.h"
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_feature_command.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_gen/qz_undo.h"

#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QMenu>

#define QZ_CATALOG "qz_gshapes"

namespace Tilvane {

namespace {

QList<Command*> selectedFeatures(const QGraphicsScene& scene)
{
    QList<Command*> commands;
    const QList<QGraphicsItem*> items = scene.selectedItems();
    for (const QGraphicsItem* item : items) {
        // Items of other kinds may be selected too and are left out.
        if (const auto* feature = dynamic_cast<const FeatureGShape*>(item))
            commands.append(feature->getCommand());
    }
    return commands;
}

} // namespace

bool FeatureGShape::sceneEvent(QEvent* event)
{
    // The release never comes when something else takes the mouse.
    if (event->type() == QEvent::UngrabMouse)
        endGesture();
    return GShape::sceneEvent(event);
}

void FeatureGShape::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mCommand->isVisible()) {
        // An ignored press goes on to the item beneath, so a feature that is not drawn does not
        // block it.
        event->ignore();
        return;
    }

    GShape::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        // A gesture still open from an earlier press is closed first, so that its changes keep a
        // step of undo of their own.
        endGesture();
        mGesture = FeatureGesture::start(*this, event->scenePos());
    } else if (mGesture && mGesture->isCancelledByOtherButtons()) {
        // There is no releaseAt on this path. A resize changes its command only there, so it
        // leaves nothing to record.
        endGesture();
    }
    event->accept();
}

void FeatureGShape::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // A view that scrolls under a resting mouse reports a move too, and selecting an item may scroll it.
    if (mGesture && event->buttons().testFlag(Qt::LeftButton) && event->screenPos() != event->lastScreenPos())
        mGesture->moveTo(event->scenePos());
}

void FeatureGShape::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    GShape::mouseReleaseEvent(event);
    if (mGesture && event->button() == Qt::LeftButton) {
        mGesture->releaseAt(event->scenePos());
        endGesture();
    }
}

void FeatureGShape::endGesture()
{
    // Taken out of the member first, so a second call finds nothing to do. One comes after each
    // normal release, when the scene lets go of the mouse.
    const std::unique_ptr<FeatureGesture> gesture = std::move(mGesture);
    MainGraphicsView* view = canvas();
    if (!gesture || !view)
        return;

    auto record = std::make_unique<UndoOperationData>(UndoOperation::ChangeProperty);
    gesture->recordChanges(*record);
    // A plain click yields no pairs, and an empty step must not reach the undo stack.
    if (!record->dataPairs().empty()) {
        view->pushUndo(std::move(record));
        view->refreshPropertyEditor();
    }
}

void FeatureGShape::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    event->accept();
    // While the left button is down, the right one only cancels.
    if (!scene() || !scene()->mouseGrabberItem())
        showContextMenu(event->screenPos());
}

void FeatureGShape::showContextMenu(const QPoint& screenPos)
{
    if (!isSelected() || !scene())
        return;

    QMenu menu;
    QHash<const QAction*, EntityChange> changes{
        {menu.addAction(QStringLiteral("Delete")), EntityChange::Delete}};
    // Several features may be partly shown and partly hidden, so both actions are offered. A
    // single one gets only the action that changes it.
    if (scene()->selectedItems().size() > 1) {
        changes.insert(menu.addAction(QZ_TEXT(5100, "Show")), EntityChange::Show);
        changes.insert(menu.addAction(QZ_TEXT(5101, "Hide")), EntityChange::Hide);
    } else if (mCommand->isVisible()) {
        changes.insert(menu.addAction(QZ_TEXT(5103, "Hide")), EntityChange::Hide);
    } else {
        changes.insert(menu.addAction(QZ_TEXT(5103, "Show")), EntityChange::Show);
    }
    menu.addAction(QZ_TEXT(5106, "Set Reference Point"));

    const QAction* chosen = menu.exec(screenPos);
    MainGraphicsView* view = canvas();
    if (!chosen || !view)
        return;
    // The reference action is the only one that was not put into the table, so a choice not found
    // there must be that one.
    if (changes.contains(chosen))
        view->entitiesChanged(selectedFeatures(*scene()), changes.value(chosen));
    else
        view->featureEditEvent(FeatureEditEvent::StartReferenceEditing, this);
}

} // namespace Tilvane
