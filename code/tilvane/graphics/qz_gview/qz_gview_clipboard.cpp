/*
 * Copies, pastes and deletes the selected commands. The copy buffer points to the placed commands
 * themselves, so a paste clones the values that they have at that moment, not those at the time of
 * copying. Pasting and deleting go through entitiesChanged, which makes each a single step of
 * undo.
 */
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_feature_command.h"
#include "model/qz_gen/qz_length.h"

using namespace Tilvane;

void MainGraphicsView::copySelectedCommands()
{
    mCopyBuffer.clear();
    for (Command* command : placedCommands()) {
        // A panel has one moat.
        if (command->commType() != CommandType::CreateMoat && command->isSelected() && command->isVisible()
            && !command->isHidden())
            mCopyBuffer.append(command);
    }
}

void MainGraphicsView::pasteCommands()
{
    if (!isDragging())
        entitiesChanged(mCopyBuffer, EntityChange::Paste);
}

Command* MainGraphicsView::pasteCommand(const Command& command)
{
    std::unique_ptr<Command> copy = command.clone();
    // The source may have been deleted or hidden since it was copied; its copy is shown all the
    // same.
    copy->setHidden(false);
    copy->setVisible(true);
    if (auto* feature = dynamic_cast<AddFeatureCommand*>(copy.get())) {
        // The grid step is in display units, the offset in the feature's own. With a step of 0.1
        // inch, a feature in millimetres moves by 2.54.
        const auto moved = [&](float offset, float step) {
            return narrowed(offset + Units::units2Units(step, mDisplayUnits, feature->units()));
        };
        feature->setOffset(moved(feature->values().x, mGridStepX), moved(feature->values().y, mGridStepY));
    }
    // The caller records all the pasted commands together, so none gets a record here.
    return addCommand(panelOf(command), std::move(copy), /*noUndo=*/true);
}

int MainGraphicsView::deleteSelectedCommands()
{
    QList<Command*> selected;
    std::ranges::copy_if(placedCommands(), std::back_inserter(selected), &Command::isSelected);
    if (!isDragging())
        entitiesChanged(selected, EntityChange::Delete);
    return 0;
}
