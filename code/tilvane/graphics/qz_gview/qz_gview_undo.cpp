/*
 * Holds the undo stack and replays its newest record. Operations hand their records to pushUndo;
 * undo takes the last one and passes its data pairs to undoOperation, which applies the opposite
 * change to the panel, the order or a single command. mInUndo is set during the replay, so the
 * changes that it makes leave no records of their own.
 */
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gview/qz_entity_rows.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_command.h"

#include <QScopedValueRollback>

using namespace Tilvane;

void MainGraphicsView::pushUndo(std::unique_ptr<IUndoOperationData> record)
{
    // A null record fails the cast as well and is dropped.
    if (mInUndo || !dynamic_cast<UndoOperationData*>(record.get()))
        return;
    mUndoStack.emplace_back(static_cast<UndoOperationData*>(record.release()));
    emit undoStackedChanged_Signal(undoCount());
}

void MainGraphicsView::undo()
{
    if (mUndoStack.empty() || isDragging())
        return;
    // A name that is being typed would otherwise be committed during the replay, without a record.
    mRows->finishEditing();
    // Taken only now, so a record that finishEditing pushed is the one undone. The local owner
    // keeps it alive whatever the replay does to the stack.
    const std::unique_ptr<UndoOperationData> record = std::move(mUndoStack.back());
    mUndoStack.pop_back();
    {
        // The batch and the flag end with this block, before the editor is refreshed and the
        // signal goes out.
        const EntityRows::Batch batch(*mRows);
        const QScopedValueRollback replaying(mInUndo, true);
        for (const auto& pair : record->dataPairs())
            undoOperation(record->operation(), &pair);
    }
    refreshPropertyEditor();
    emit undoStackedChanged_Signal(undoCount());
}

int MainGraphicsView::undoLast()
{
    undo();
    return 0;
}

void MainGraphicsView::clearUndo()
{
    mUndoStack.clear();
    emit undoStackedChanged_Signal(0);
}

QStringList MainGraphicsView::undoTexts() const
{
    QStringList texts;
    // The oldest comes first; undo takes the last of these.
    for (const auto& record : mUndoStack)
        texts.append(record->text());
    return texts;
}

bool MainGraphicsView::undoOperation(UndoOperation operation, const IUndoDataPair* pair)
{
    if (!pair)
        return false;

    if (operation == UndoOperation::PanelChange) {
        if (PanelGShape* panel = getPanelItem())
            panel->undoOperation(operation, pair);
        return true;
    }
    if (operation == UndoOperation::Order) {
        const QVariant order = pair->data();
        // Without this check value() could turn other data into an empty order.
        if (order.userType() != qMetaTypeId<CommandOrder>())
            return false;
        restoreOrder(getPanelItem(), order.value<CommandOrder>());
        return true;
    }

    auto* command = dynamic_cast<Command*>(pair->provider());
    // A pair whose provider is no command counts as handled.
    if (!command)
        return true;
    const auto* snapshot = dynamic_cast<const Command*>(snapshotOf(*pair));
    switch (operation) {
    case UndoOperation::Add:
        entityChanged(command, EntityChange::Delete);
        break;
    case UndoOperation::ChangeProperty:
        if (snapshot)
            restoreValues(*command, *snapshot);
        break;
    case UndoOperation::Delete:
        entityChanged(command, EntityChange::Restore);
        // It may have been invisible, and a moat may have been brought back since with other values.
        if (snapshot) {
            // Visibility goes first, because restoreValues puts back the flag that it finds on the
            // command.
            command->setVisible(snapshot->isVisible());
            restoreValues(*command, *snapshot);
        }
        break;
    case UndoOperation::Show:
        entityChanged(command, EntityChange::Hide);
        break;
    case UndoOperation::Hide:
        entityChanged(command, EntityChange::Show);
        break;
    default:
        return true;
    }
    entityChanged(command, EntityChange::MakeCurrent);
    return true;
}

void MainGraphicsView::restoreValues(Command& command, const Command& snapshot)
{
    // The flags are no values: the selection and the layer filter change them without a record.
    const bool selected = command.isSelected();
    const bool visible = command.isVisible();
    const bool hidden = command.isHidden();
    command.copyFrom(&snapshot);
    command.setSelected(selected);
    command.setVisible(visible);
    command.setHidden(hidden);

    if (PanelGShape* panel = panelOf(command))
        panel->createFeatureItems(&command);
    // The row is refreshed even when the command has no panel.
    mRows->refresh(command);
}
