// What the canvas asks of the window's classes, apart from the inspector's rows.

#include "graphics/qz_gview/qz_entity_rows.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_gen/qz_status.h"
#include "window/qz_PropertiesEditor/qz_property_editor.h"
#include "window/qz_actionstoolboxtreewidget/qz_action_data.h"
#include "window/qz_actionstoolboxtreewidget/qz_actions_tool_box.h"
#include "window/qz_mainwindow/qz_mainwindow.h"

#include <QScopedValueRollback>

using namespace Tilvane;

void MainGraphicsView::setMainWindow(TilvanerMainWindow* window)
{
    mMainWindow = window;
}

QString MainGraphicsView::layerFilterText() const
{
    // Without a window there is no filter, so the text is empty.
    return mMainWindow ? mMainWindow->layerFilterText() : QString();
}

void MainGraphicsView::setActionsRootItem(EntityTWI* root)
{
    mRows->setRoot(root);
}

void MainGraphicsView::refreshEntityInspector()
{
    mRows->refreshAll();
}

void MainGraphicsView::setPropertyEditor(PropertyEditor* editor)
{
    mPropertyEditor = editor;
}

void MainGraphicsView::refreshPropertyEditor()
{
    // The editor is optional, so callers such as setUnits and undo need not ask for it.
    if (mPropertyEditor)
        mPropertyEditor->refreshValues();
}

void MainGraphicsView::clearPropertyEditor()
{
    if (mPropertyEditor)
        mPropertyEditor->setProperties({});
}

QString MainGraphicsView::actionDescription(ActionId action, int subId)
{
    return ActionsToolBoxTreeWidget::actionDescription(static_cast<int>(action), subId);
}

// Returns which action was run, even when it failed, since a failure is only logged. Nothing means
// that the payload is null or no action.
std::optional<ActionId> MainGraphicsView::performDrop(const QMimeData* payload)
{
    const auto* action = qobject_cast<const ActionData*>(payload);
    if (!action)
        return std::nullopt;
    // The action may run a dialog, which the payload need not outlive.
    const int actionId = action->actionId();
    // While this is set, ensureSelectedVisible does not scroll to the items that the action
    // selects, so the view stays put under the drop. The old value comes back on any way out.
    const QScopedValueRollback dropping(mDropInProgress, true);
    QZ_LOG_FAILURE(executeAction(actionId, action->subId()));
    return ActionId{actionId};
}
