/*
 * Moves the selected features of a panel with the mouse. The first moveTo calls pickUp, which
 * notes each feature's command, a copy of it and its position; every moveTo then places all of
 * them from those starting positions. recordChanges compares the commands with the copies and must
 * come after the moves.
 */
#include "graphics/qz_gshapes/qz_feature_drag.h"

#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_grid_snap.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_feature_command.h"
#include "model/qz_gen/qz_undo.h"

namespace Tilvane {

// The item must be on a panel, as the pointer is dereferenced here.
FeatureDrag::FeatureDrag(FeatureGShape& item, const QPointF& press)
    : mItem(item)
    , mPanel(*item.panel())
    , mPress(press)
{}

void FeatureDrag::pickUp()
{
    // A press with Ctrl has not selected the item yet.
    mItem.setSelected(true);

    const QList<Command*> commands = mPanel.placedCommands();
    for (const Command* command : commands) {
        const FeatureGShape* item = mPanel.featureItem(command);
        // Other selected features go along with the pressed one, provided that they are movable
        // and visible.
        if (!item || !item->isSelected() || !item->flags().testFlag(QGraphicsItem::ItemIsMovable)
            || !command->isVisible())
            continue;
        // Copied before anything moves, to serve as the undo value and as the source of unchanged
        // coordinates.
        const std::shared_ptr<const Command> before = command->clone();
        mMoved.push_back(
            {&item->command(), std::static_pointer_cast<const AddFeatureCommand>(before), item->pos()});
    }
}

void FeatureDrag::moveTo(const QPointF& point)
{
    if (!mItem.flags().testFlag(QGraphicsItem::ItemIsMovable))
        return;
    if (mMoved.empty())
        pickUp();

    MainGraphicsView* canvas = mItem.canvas();
    const GridSnap grid(canvas);
    // Adds the whole way since the press to the start, so the rounding of grid snapping does not
    // add up over many mouse moves.
    for (const Moved& moved : mMoved)
        place(moved, grid.position(moved.start + (point - mPress)));

    mPanel.update();
    if (canvas)
        canvas->refreshPropertyEditor();
}

void FeatureDrag::place(const Moved& moved, const QPointF& position) const
{
    AddFeatureCommand& command = *moved.command;
    mPanel.setFeaturePosition(command, position, command.refElement(), command.refPoint());

    // The way through host units rounds, so an axis that has not moved keeps the number that it had.
    const QPointF shift = position - moved.start;
    // Each axis is decided alone: a shift of (250, 0.4) takes the new x but the y from before the
    // drag.
    command.setOffset((std::abs(shift.x()) < 1 ? *moved.before : command).values().x,
                      (std::abs(shift.y()) < 1 ? *moved.before : command).values().y);

    if (FeatureGShape* item = mPanel.featureItem(&command))
        item->updatePosition(false);
}

void FeatureDrag::recordChanges(UndoOperationData& record) const
{
    for (const Moved& moved : mMoved) {
        // A feature dragged back to its old values leaves no undo entry.
        if (moved.command->values() != moved.before->values())
            record.addDataPair(moved.command, undoValue(moved.before));
    }
}

} // namespace Tilvane
