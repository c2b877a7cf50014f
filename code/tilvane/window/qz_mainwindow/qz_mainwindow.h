#pragma once

#include "model/qz_gen/qz_host_types.h"

#include <QMainWindow>

#include <memory>

class MainGraphicsView;
class QActionGroup;
class QFileDialog;
class QToolButton;

namespace Ui {
class Tilvaner;
}

/// The designer's window: the canvas, with the docks, menus and tool bars that work on it.
class TilvanerMainWindow : public QMainWindow
{
    Q_OBJECT

    // A slot that is connected by name must spell its argument as the signal does.
    using BaseProperty = Tilvane::BaseProperty;

public:
    explicit TilvanerMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~TilvanerMainWindow() override;

    /// Does nothing for the file that is already shown. After a failure everything is as it was.
    int loadModel(const QString& path);
    /// Starts the default panel under that path.
    int newModel(const QString& path);
    /// Shows and raises the window, with the panel fitted in the view.
    void showWindow();

    /// The filter of the Layers dock, which new commands start with.
    QString layerFilterText() const;
    /// Makes the property editor show values that were changed elsewhere.
    void updatePropertyEditor();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_action_NewTemplate_triggered();
    void on_action_LoadTemplate_triggered();
    void on_action_SaveTemplate_triggered();
    void on_action_Close_triggered();

    void on_action_Undo_triggered();
    void on_action_Delete_triggered();
    void on_actionCopy_triggered();
    void on_actionPaste_triggered();
    void on_actionGroup_triggered();
    void on_actionUngroup_triggered();
    void on_actionLayout_triggered();

    void on_action_ZoomIn_triggered();
    void on_action_ZoomOut_triggered();
    void on_action_ZoomSelected_triggered();
    void on_action_ZoomHome_triggered();
    void on_action_ZoomArea_toggled(bool checked);
    void on_action_SelectFeatures_toggled(bool checked);
    void on_actionSelectByArea_toggled(bool checked);
    void on_actionClearSelected_triggered();
    void on_action_ShowGrid_triggered();
    void on_action_ShowAnchorPointsOfPanel_toggled(bool checked);
    void on_action_ShowAnchorPointsOfSnR_toggled(bool checked);
    void on_action_ShowAnchorPointsOfSnRLimits_toggled(bool checked);

    void on_actionEntity_Inspector_triggered(bool checked);
    void on_actionProperty_Editor_triggered(bool checked);
    void on_actionTools_triggered(bool checked);
    void on_actionLayers_triggered(bool checked);
    void on_actionExpand_All_triggered();
    void on_actionCollapse_All_triggered();
    void on_actionHelp_triggered();

    void on_treeWidget_Entities_entitySelected(const QList<BaseProperty*>& properties);
    void on_layerFilterWidget_layerFilterChanged(const QString& filterText);

    void menuView_Show_Slot();
    void newPanelCreated_Callback();
    void mSwitchUnitsToolButton_clicked();
    void undoStackedChanged_Slot(int count);

private:
    /// The model's path after the New action.
    static constexpr const char* unsavedModelPath = "new";

    static QString windowTitleText();

    MainGraphicsView& canvas() const;
    void initialize();
    void initToolBox();
    void setupDockWidgetsMenu();
    void setupStatusBar();
    void refreshView();
    void setLayerFilterText(const QString& text);

    void setModelPath(const QString& path);
    int openModel();
    int saveModel();
    int writeModel(const QString& path);
    int setupModelFileDialog(QFileDialog& dialog) const;

    int saveSettings();
    int restoreSettings();

    QString mModelPath;
    std::unique_ptr<Ui::Tilvaner> mUi;
    QActionGroup* mMouseModeGroup;
    QToolButton* mSwitchUnitsToolButton = nullptr;
    /// From showWindow until the first paint, by when the window system has settled the size.
    bool mFitOnResize = false;
};
