/*
 * Turns a tool box action into a change of the panel: a layout sets its boards, and the other
 * actions make a command. A canvas without a panel accepts only a layout action, which makes the
 * panel first. A moat action never adds a second moat; it brings a deleted one back instead. New
 * commands and pasted ones are placed by the same addCommand, which also gives them their row and
 * makes them current.
 */
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gview/qz_action_commands.h"
#include "graphics/qz_gview/qz_entity_rows.h"
#include "graphics/qz_gview/qz_gview.h"
#include "graphics/qz_gview/qz_panel_layouts.h"
#include "model/qz_command/qz_moat_command.h"
#include "model/qz_gen/qz_status.h"

#include <QMessageBox>

using namespace Tilvane;

namespace {

QSize sizeOf(const ShapeRect& box)
{
    return {box.width, box.height};
}

} // namespace

int MainGraphicsView::executeAction(int actionId, int subId)
{
    const ActionId action{actionId};
    PanelGShape* panel = getPanelItem();
    const bool isNewPanel = !panel;
    if (isNewPanel && action != ActionId::PanelLayout) {
        QMessageBox::information(
            nullptr, tr("No Panel Exist"),
            tr("No Panel Exist.\nPlease define a panel layout or load from template file."));
        return 0;
    }
    if (action == ActionId::None)
        return 0;
    QZ_REQUIRE_AS(action >= ActionId::PanelLayout && action <= ActionId::Script, "groupType != groupType");

    // The new panel needs an outline before applyLayout runs, because a preset layout is fitted to
    // the panel's size.
    if (isNewPanel) {
        const Polygon outline = defaultPanelOutline(gridPixels());
        panel = new PanelGShape(&outline);
        panel->setUnits(mDisplayUnits);
        mScene->addItem(panel);
    }
    // A preset layout on a panel made just now leaves no undo record, as there is no earlier panel
    // to go back to.
    if (action == ActionId::PanelLayout)
        applyLayout(*panel, subId, isNewPanel);
    else
        addActionCommand(*panel, action, subId);

    if (isNewPanel)
        emit newPanelCreated();
    panel->update();
    return 0;
}

void MainGraphicsView::applyLayout(PanelGShape& panel, int subId, bool noUndo)
{
    const Layout layout{subId};
    if (layout == Layout::Custom) {
        createPanelFromStep(&panel);
        return;
    }
    const std::optional<SimpleSnRCommand> boards = presetLayout(
        layout, sizeOf(panel.shapeBoundingRect()), panel.stepAndRepeat(), gridPixels(), panel.units());
    // Without a preset for this layout the boards and the undo stack stay untouched.
    if (!boards)
        return;
    // The record has to be made before setStepAndRepeat, while the panel still has its old boards.
    if (!noUndo)
        pushUndo(panel.createUndoData(UndoOperation::PanelChange));
    panel.setStepAndRepeat(*boards);
}

ActionContext MainGraphicsView::actionContext(const PanelGShape& panel) const
{
    return {sizeOf(panel.shapeBoundingRect()), sizeOf(panel.stepAndRepeat().boardProfile().boundingRect()),
            mDisplayUnits, layerFilterText()};
}

void MainGraphicsView::addActionCommand(PanelGShape& panel, ActionId action, int subId)
{
    // A moat that is still on the panel and not deleted matches neither branch, so the action then
    // changes nothing.
    CreateMoatCommand* moat = isMoatAction(action, subId) ? panel.firstMoatCommand() : nullptr;
    if (!moat) {
        std::unique_ptr<Command> command = makeActionCommand(action, subId, actionContext(panel));
        command->setName(actionDescription(action, subId));
        addCommand(&panel, std::move(command));
    } else if (moat->isHidden()) {
        // A panel has one moat. The record of its deletion keeps the values that it had.
        setUpMoat(*moat, mDisplayUnits);
        moat->setName(actionDescription(action, subId));
        entityChanged(moat, EntityChange::Restore);
        // Restore adds no pair to the record in entityChanged, so nothing is pushed there. This
        // record makes the return of the moat a step of undo, like the adding of a new command.
        pushUndo(moat->createUndoData(UndoOperation::Add));
    }
}

Command* MainGraphicsView::addCommand(PanelGShape* panel, std::unique_ptr<Command> command, bool noUndo)
{
    if (!panel)
        panel = getPanelItem();
    Command* placed = panel ? panel->addCommand(std::move(command)) : nullptr;
    if (!placed)
        return nullptr;

    // The row has to exist before makeCurrent, which asks mRows to make it the current one.
    const EntityRows::Batch batch(*mRows);
    mRows->addCommandTreeItem(*placed);
    makeCurrent(*panel, placed);
    if (!noUndo)
        pushUndo(placed->createUndoData(UndoOperation::Add));
    return placed;
}
