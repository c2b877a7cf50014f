/*
 * Carries out what the user does to commands and items, and keeps the commands, their items, their
 * rows and the undo stack in step. For commands, entityChanged and entitiesChanged first adjust
 * the kind of change, then let applyChange do the work and fill one record for undo. Commands that
 * are not placed on the panel of this scene are passed over. A deleted command is only marked and
 * hidden, so that undo can bring it back.
 */
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gview/qz_entity_rows.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_command.h"

using namespace Tilvane;

namespace {

/// Nothing for a change that cannot be undone.
std::optional<UndoOperation> undoOperationOf(EntityChange change)
{
    switch (change) {
    case EntityChange::Show:
        return UndoOperation::Show;
    case EntityChange::Hide:
        return UndoOperation::Hide;
    case EntityChange::Delete:
        return UndoOperation::Delete;
    case EntityChange::Paste:
        return UndoOperation::Add;
    default:
        return std::nullopt;
    }
}

std::unique_ptr<UndoOperationData> emptyRecordFor(EntityChange change)
{
    // ChangeProperty is only a filler for changes that cannot be undone: applyChange adds nothing
    // to their records, and neither caller pushes them.
    return std::make_unique<UndoOperationData>(
        undoOperationOf(change).value_or(UndoOperation::ChangeProperty));
}

bool isDeletable(const GShape& item)
{
    return !item.parentItem() && item.classType() != ClassType::Panel && item.classType() != ClassType::Group;
}

} // namespace

PanelGShape* MainGraphicsView::panelOf(const Command& command) const
{
    // The receiver of a placed command is its panel, or its item on that panel.
    const auto* receiver = dynamic_cast<GShape*>(command.callbackReceiver());
    auto* panel = receiver ? dynamic_cast<PanelGShape*>(receiver->topLevelItem()) : nullptr;
    // The scene test rules out a panel that has been discarded but not yet deleted.
    return panel && panel->scene() == mScene && panel->isPlaced(&command) ? panel : nullptr;
}

QList<Command*> MainGraphicsView::placedCommands() const
{
    const PanelGShape* panel = getPanelItem();
    return panel ? panel->placedCommands() : QList<Command*>();
}

void MainGraphicsView::entityChanged(IBaseEntity* entity, EntityChange change)
{
    const EntityRows::Batch batch(*mRows);
    if (auto* item = dynamic_cast<GShape*>(entity)) {
        // Delete is the only change that an item takes here; for any other, only the scene is
        // redrawn.
        if (change == EntityChange::Delete && item->scene() == mScene && isDeletable(*item)) {
            removeShapeTreeItem(item);
            discardItem(item);
        }
    } else if (auto* command = dynamic_cast<Command*>(entity); command && panelOf(*command)) {
        // With fewer than two items selected this is a plain choice, not an addition to a
        // selection, so the command becomes current and the others are deselected. With two or
        // more, the command just joins them.
        if (change == EntityChange::Select && mScene->selectedItems().size() < 2)
            change = EntityChange::MakeCurrent;
        else if (change == EntityChange::Paste)
            change = EntityChange::Refresh;

        auto record = emptyRecordFor(change);
        applyChange(*command, change, *record);
        // Showing a command that is visible already adds no pair, and so leaves no empty step on
        // the stack.
        if (!record->dataPairs().empty())
            pushUndo(std::move(record));
    }
    mScene->update();
}

void MainGraphicsView::entitiesChanged(const QList<Command*>& commands, EntityChange change)
{
    if (commands.isEmpty())
        return;
    // A list of one is treated as a plain choice. MakeCurrent is reduced to a refresh, since only
    // one command can be current.
    if (change == EntityChange::Select && commands.size() == 1)
        change = EntityChange::MakeCurrent;
    else if (change == EntityChange::MakeCurrent)
        change = EntityChange::Refresh;

    const EntityRows::Batch batch(*mRows);
    auto record = emptyRecordFor(change);
    const QSet<Command*> listed(commands.begin(), commands.end());
    // Going through the placed commands, not the list, keeps to the panel's order, handles a
    // repeated entry once and skips pointers to commands that are no longer placed without
    // following them. The placed commands are fetched once, so those pasted during the loop are
    // not visited.
    for (Command* command : placedCommands()) {
        if (listed.contains(command))
            applyChange(*command, change, *record);
    }
    if (undoOperationOf(change))
        pushUndo(std::move(record));
    mScene->update();
}

void MainGraphicsView::applyChange(Command& command, EntityChange change, UndoOperationData& record)
{
    // A deleted command can be neither selected, shown nor deleted again: undoing that would bring it back.
    Command* const living = command.isHidden() ? nullptr : &command;
    switch (change) {
    case EntityChange::Show:
    case EntityChange::Hide:
        // Only a real change passes. For Hide the right side is false, so a visible command gives
        // true != false and is hidden, while one that is hidden already gives false != false and
        // is left out of the record.
        if (living && command.isVisible() != (change == EntityChange::Show)) {
            record.addDataPair(&command);
            command.setVisible(change == EntityChange::Show);
        }
        break;
    case EntityChange::Select:
    case EntityChange::Deselect:
        // For a deleted command Select works as Deselect. The row is updated in setSelected, so
        // the refresh at the end is not needed.
        setSelected(command, living && change == EntityChange::Select);
        return;
    case EntityChange::MakeCurrent:
        makeCurrent(*panelOf(command), living);
        return;
    case EntityChange::Delete:
        if (living) {
            // The clone is taken first, because the next two calls change the selection and both
            // flags.
            record.addDataPair(&command, undoValue(command.clone()));
            makeCurrent(*panelOf(command), nullptr);
            hideCommand(&command);
        }
        break;
    case EntityChange::Restore:
        showCommand(&command);
        break;
    // The record names the new command, not its source, because undoing a paste concerns the copy.
    // addCommand has already made its row.
    case EntityChange::Paste:
        if (Command* pasted = pasteCommand(command))
            record.addDataPair(pasted);
        return;
    default:
        break;
    }
    mRows->refresh(command);
}

void MainGraphicsView::setSelected(Command& command, bool selected)
{
    // The old state is read before it is overwritten, so that the row hears of real changes only;
    // the item is set each time.
    const bool changes = command.isSelected() != selected;
    command.setSelected(selected);
    selectCommandShapes(&command, selected);
    if (changes)
        mRows->setSelected(command, selected);
}

void MainGraphicsView::makeCurrent(PanelGShape& panel, Command* command)
{
    const EntityRows::Batch batch(*mRows);
    mRows->makeCurrent(command);
    // When `command` is null the second test never holds, so every selected command is deselected
    // and none takes its place.
    for (Command* other : panel.placedCommands()) {
        if (other->isSelected() || other == command)
            setSelected(*other, other == command);
    }
}

void MainGraphicsView::selectCommandShapes(Command* command, bool selected)
{
    if (FeatureGShape* item = command ? FeatureGShape::itemOf(*command) : nullptr) {
        const GShape::Updating updating(*item);
        item->setSelected(selected);
    }
}

void MainGraphicsView::clearSelectedItems()
{
    const EntityRows::Batch batch(*mRows);
    mScene->clearSelection();
}

void MainGraphicsView::hideCommand(Command* command)
{
    setDeleted(command, true);
}

void MainGraphicsView::showCommand(Command* command)
{
    setDeleted(command, false);
}

void MainGraphicsView::setDeleted(Command* command, bool deleted)
{
    if (!command)
        return;
    // Hidden stands for deleted, while visible is what Show and Hide switch. showCommand makes the
    // command visible even if the user had hidden it before the deletion.
    command->setHidden(deleted);
    command->setVisible(!deleted);
    if (FeatureGShape* item = FeatureGShape::itemOf(*command))
        item->setVisible(!deleted);
    mScene->update();
}
