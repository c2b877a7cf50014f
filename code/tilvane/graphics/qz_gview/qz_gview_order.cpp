/*
 * Carries the order of the commands between the rows and the panel: reorderByTree applies the
 * rows' order to the panel, and restoreOrder applies a saved order to both.
 */
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gview/qz_entity_rows.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_command.h"
#include "model/qz_gen/qz_status.h"

using namespace Tilvane;

void MainGraphicsView::reorderByTree()
{
    PanelGShape* panel = getPanelItem();
    if (!QZ_CHECK_AS(panel, "panelItem != 0"))
        return;
    // The record must be made before setCommandOrder, while the panel still has the old order.
    pushUndo(panel->createUndoData(UndoOperation::Order));
    panel->setCommandOrder(mRows->commands());
}

bool MainGraphicsView::restoreOrder(PanelGShape* panel, const CommandOrder& order)
{
    if (!panel)
        return false;
    // Commands that the order does not know were placed later, and stay at the end.
    QList<Command*> commands = panel->placedCommands();
    // With A at 0, B at 1 and C unknown, the sequence C, B, A becomes A, B, C.
    std::stable_sort(commands.begin(), commands.end(), [&](const Command* first, const Command* second) {
        return order.value(first->UID(), order.size()) < order.value(second->UID(), order.size());
    });
    panel->setCommandOrder(commands);
    mRows->arrange(commands);
    return true;
}
