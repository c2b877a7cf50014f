// What the window's actions and docks set off.

#include "model/qz_command/qz_feature_reference.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "ui_qz_mainwindow.h"
#include "window/qz_mainwindow/qz_mainwindow.h"
#include "window/qz_mainwindow/qz_panel_types_dialog.h"

#include <quemora/gui.h>

#define QZ_CATALOG "qz_mainwindow"

using namespace Tilvane;

namespace {

constexpr float zoomInFactor = 1.25f;
// Not the reciprocal of zoomInFactor: 1.25 * 0.75 is 0.9375, not 1.
constexpr float zoomOutFactor = 0.75f;

// One entry of the grid menu. The text and icon also move to the tool button's action once the
// entry is chosen, while the mode travels through the menu as the entry's data.
struct GridChoice
{
    QString text;
    // A bare file name; the resource folder is put before it when the menu is filled.
    const char* icon;
    GridMode mode;
};

} // namespace

void TilvanerMainWindow::on_action_NewTemplate_triggered()
{
    // The placeholder path makes the next file dialog look for a models folder instead of starting
    // beside the current file.
    newModel(unsavedModelPath);
}

void TilvanerMainWindow::on_action_LoadTemplate_triggered()
{
    // A slot has no caller to return a status to, so it ends in the log. A cancelled dialog counts
    // as 0, hence as no failure.
    QZ_LOG_FAILURE(openModel());
}

void TilvanerMainWindow::on_action_SaveTemplate_triggered()
{
    QZ_LOG_FAILURE(saveModel());
}

void TilvanerMainWindow::on_action_Close_triggered()
{
    // Hiding does not run closeEvent, and the window object stays, so showWindow can bring it
    // back.
    hide();
}

void TilvanerMainWindow::on_action_Undo_triggered()
{
    canvas().undoLast();
}

void TilvanerMainWindow::on_action_Delete_triggered()
{
    canvas().deleteSelectedCommands();
}

void TilvanerMainWindow::on_actionCopy_triggered()
{
    canvas().copySelectedCommands();
}

void TilvanerMainWindow::on_actionPaste_triggered()
{
    canvas().pasteCommands();
}

void TilvanerMainWindow::on_actionGroup_triggered()
{
    canvas().groupSelected();
}

void TilvanerMainWindow::on_actionUngroup_triggered()
{
    canvas().ungroupSelected();
}

void TilvanerMainWindow::on_actionLayout_triggered()
{
    // Blocks until the dialog is closed, and its result is not used. The temporary dialog lives to
    // the end of this statement.
    PanelTypesDialog().exec();
}

void TilvanerMainWindow::on_action_ZoomIn_triggered()
{
    canvas().zoomIn(zoomInFactor);
}

void TilvanerMainWindow::on_action_ZoomOut_triggered()
{
    canvas().zoomOut(zoomOutFactor);
}

void TilvanerMainWindow::on_action_ZoomSelected_triggered()
{
    canvas().zoomToSelected();
}

void TilvanerMainWindow::on_action_ZoomHome_triggered()
{
    refreshView();
}

void TilvanerMainWindow::on_action_ZoomArea_toggled(bool checked)
{
    // The signal also comes when an action is switched off. Reacting only to true keeps the action
    // that goes off from setting its own mode over the new one. The next two slots follow the same
    // rule.
    if (checked)
        canvas().setMouseMode(MouseMode::ZoomArea);
}

void TilvanerMainWindow::on_action_SelectFeatures_toggled(bool checked)
{
    if (checked)
        canvas().setMouseMode(MouseMode::SelectFeatures);
}

void TilvanerMainWindow::on_actionSelectByArea_toggled(bool checked)
{
    if (checked)
        canvas().setMouseMode(MouseMode::SelectByArea);
}

void TilvanerMainWindow::on_actionClearSelected_triggered()
{
    canvas().clearSelectedItems();
}

void TilvanerMainWindow::on_action_ShowGrid_triggered()
{
    const GridChoice show{QZ_TEXT(249, "Show Grid (No Snapping)"), "show_grid.xpm", GridMode::Shown};
    const GridChoice hide{QZ_TEXT(250, "Hide Grid"), "snap_to_grid_off.xpm", GridMode::Hidden};
    const GridChoice snap{QZ_TEXT(251, "Snap to Grid"), "snap_to_grid_on.xpm", GridMode::Snapping};

    QMenu menu;
    // Offers the modes that are not in force. Without snapping, a hidden grid gives show and snap,
    // and a visible one gives hide and snap. A visible grid with snapping gives hide and show.
    for (const GridChoice& choice :
         {canvas().isGridVisible() ? hide : show, canvas().isSnapToGrid() ? show : snap}) {
        const QIcon icon(QStringLiteral(":/Tilvane/Resources/") + choice.icon);
        menu.addAction(icon, choice.text)->setData(static_cast<int>(choice.mode));
    }
    // A dismissed menu returns null, and then both the grid and the action stay as they are. The
    // chosen entry belongs to the local menu, so it must be used before this method ends.
    if (const QAction* chosen = menu.exec(QCursor::pos())) {
        canvas().setGridMode(static_cast<GridMode>(chosen->data().toInt()));
        mUi->action_ShowGrid->setText(chosen->text());
        mUi->action_ShowGrid->setIcon(chosen->icon());
        // Without a tool tip of its own, the action would derive one from its text, which now
        // names the chosen mode.
        mUi->action_ShowGrid->setToolTip(QZ_TEXT(278, "Grid Settings"));
    }
}

void TilvanerMainWindow::on_action_ShowAnchorPointsOfPanel_toggled(bool checked)
{
    canvas().showAnchorPoints(RefElement::ReferToPanel, checked);
}

void TilvanerMainWindow::on_action_ShowAnchorPointsOfSnR_toggled(bool checked)
{
    canvas().showAnchorPoints(RefElement::ReferToSnR, checked);
}

void TilvanerMainWindow::on_action_ShowAnchorPointsOfSnRLimits_toggled(bool checked)
{
    canvas().showAnchorPoints(RefElement::ReferToSnRLimits, checked);
}

void TilvanerMainWindow::on_actionEntity_Inspector_triggered(bool checked)
{
    // Connected to triggered, not toggled: only the user's click arrives here, so the setChecked
    // calls in menuView_Show_Slot do not come back to the docks.
    mUi->entityInspectorDockWidget->setVisible(checked);
}

void TilvanerMainWindow::on_actionProperty_Editor_triggered(bool checked)
{
    mUi->propertyEditorDockWidget->setVisible(checked);
}

void TilvanerMainWindow::on_actionTools_triggered(bool checked)
{
    mUi->toolsDockWidget->setVisible(checked);
}

void TilvanerMainWindow::on_actionLayers_triggered(bool checked)
{
    mUi->layerFilterDockWidget->setVisible(checked);
}

void TilvanerMainWindow::on_actionExpand_All_triggered()
{
    mUi->treeWidget_Entities->expandAll();
}

void TilvanerMainWindow::on_actionCollapse_All_triggered()
{
    mUi->treeWidget_Entities->collapseAll();
}

void TilvanerMainWindow::on_actionHelp_triggered()
{
    QZ_LOG_FAILURE(gui__util_help_show("Orvanel"));
}

void TilvanerMainWindow::on_treeWidget_Entities_entitySelected(const QList<BaseProperty*>& properties)
{
    mUi->treeWidget_Properties->setProperties(properties);
}

void TilvanerMainWindow::on_layerFilterWidget_layerFilterChanged(const QString& filterText)
{
    mUi->treeWidget_Entities->applyLayerFilter(filterText);
}

void TilvanerMainWindow::menuView_Show_Slot()
{
    // A dock can also be closed by its own button, so the check marks are read from the docks. A
    // docked widget reports false while the window itself is hidden, so the marks are meaningful
    // only with the window shown.
    mUi->actionEntity_Inspector->setChecked(mUi->entityInspectorDockWidget->isVisible());
    mUi->actionProperty_Editor->setChecked(mUi->propertyEditorDockWidget->isVisible());
    mUi->actionTools->setChecked(mUi->toolsDockWidget->isVisible());
    mUi->actionLayers->setChecked(mUi->layerFilterDockWidget->isVisible());
}

// An action that stays checked sends no new toggled signal, so the checked ones are passed to the
// canvas again for the new panel. loadModel therefore calls this after the canvas has taken the
// template. Unchecked actions are left alone.
void TilvanerMainWindow::newPanelCreated_Callback()
{
    const std::pair<const QAction*, RefElement> anchorActions[] = {
        {mUi->action_ShowAnchorPointsOfPanel, RefElement::ReferToPanel},
        {mUi->action_ShowAnchorPointsOfSnR, RefElement::ReferToSnR},
        {mUi->action_ShowAnchorPointsOfSnRLimits, RefElement::ReferToSnRLimits},
    };
    for (const auto& [action, element] : anchorActions) {
        if (action->isChecked())
            canvas().showAnchorPoints(element, true);
    }
}

void TilvanerMainWindow::mSwitchUnitsToolButton_clicked()
{
    // Whatever unit is not inch switches to inch. The choice reaches files too, since loadModel
    // and writeModel pass the canvas's units on.
    canvas().setUnits(canvas().units() == UnitsEnum::Inch ? UnitsEnum::Mm : UnitsEnum::Inch);
}

void TilvanerMainWindow::undoStackedChanged_Slot(int count)
{
    mUi->action_Undo->setEnabled(count > 0);
}
