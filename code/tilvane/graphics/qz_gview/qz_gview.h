#pragma once

#include "graphics/qz_gview/qz_gview_codes.h"
#include "model/qz_gen/qz_undo.h"

#include <quemora/property_provider.h>
#include <quemora/xml_helper.h>

#include <QGraphicsView>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QMimeData;
class TilvanerMainWindow;

namespace Tilvane {
class Command;
class EntityRows;
class EntityTWI;
class GShape;
class PanelGShape;
class PropertyEditor;
class TilvaneTemplate;
class TwoClickBand;
enum class RefElement : int;
struct ActionContext;
} // namespace Tilvane

/// The designer's canvas. It owns the scene with the panel, the undo stack and the copy buffer, and is the
/// hub through which the items, the entity inspector, the property editor and the window reach each other.
/// It works without any of the last three.
class MainGraphicsView : public QGraphicsView,
                         public QuemoraGenerics::Properties::PropertiesAccess_Interface,
                         public QuemoraGenerics::Properties::PropertiesProvider_Interface,
                         public QuemoraGenerics::XML_Interface,
                         public QuemoraGenerics::UnitsSensitiveEntity_Interface,
                         public QuemoraGenerics::UndoImplementor_Inteface
{
    Q_OBJECT

public:
    explicit MainGraphicsView(QWidget* parent = nullptr);
    /// Empties the inspector and the property editor, should they still exist, without a signal from either.
    ~MainGraphicsView() override;

    /// The canvas of items that are in no scene; null unless one was set.
    static MainGraphicsView* defaultView();
    static void setDefaultView(MainGraphicsView* view);

    /// Null unless the scene holds exactly one.
    Tilvane::PanelGShape* getPanelItem() const;
    /// Takes the item out of the scene, and deletes it once control is back in the event loop. An item that
    /// is in no scene is deleted at once.
    void discardItem(QGraphicsItem* item);

    // The window's parts. Each may be destroyed before the canvas.

    void setMainWindow(TilvanerMainWindow* window);
    void setActionsRootItem(Tilvane::EntityTWI* root);
    void setPropertyEditor(Tilvane::PropertyEditor* editor);
    void setCoordinatesLabel(QLabel* label);
    void setCoordinatesText(const QString& text);
    void refreshEntityInspector();
    /// Makes the property editor show values that were changed elsewhere, as by a drag.
    void refreshPropertyEditor();

    // Modes and settings.

    Tilvane::MouseMode mouseMode() const { return mMouseMode; }
    /// Reference editing ends by itself, in the mode that it interrupted.
    void setMouseMode(Tilvane::MouseMode mode);
    Tilvane::GridMode gridMode() const { return mGridMode; }
    void setGridMode(Tilvane::GridMode mode);
    bool isGridVisible() const { return mGridMode == Tilvane::GridMode::Shown || isSnapToGrid(); }
    bool isSnapToGrid() const { return mGridMode == Tilvane::GridMode::Snapping; }
    /// In the display units.
    float gridStepX() const { return mGridStepX; }
    float gridStepY() const { return mGridStepY; }
    void showAnchorPoints(Tilvane::RefElement element, bool visible);

    /// The display units. The grid keeps its size when they change.
    Tilvane::UnitsEnum units() const override { return mDisplayUnits; }
    void setUnits(Tilvane::UnitsEnum units) override;

    void getProperties(QList<Tilvane::BaseProperty*>& list) override;
    QStringList getPropertyOptions(const QString& name, bool fullList) const override;
    bool isValidProperyValue(const QString& name, const QVariant& value) const override;
    void postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue) override;
    void runPostCallback(const QString& name, PropertiesProvider_Interface* provider) override;
    /// Settings that cannot be read, or that are out of range, stay as they were.
    int readXml(Tilvane::XmlHelper& xml) override;
    int writeXml(Tilvane::XmlHelper& xml) override;

    // Zooming stops where the view could no longer scroll over the scene, or tell anything apart.

    /// Both multiply the scale by the factor.
    void zoomIn(float factor);
    void zoomOut(float factor);
    void zoomHome();
    void zoomToSelected();
    /// Scrolls to the selected items, unless that would move them under the mouse that has just chosen or
    /// dropped them, and gives a single one the keyboard focus.
    void ensureSelectedVisible();

    // The tool box's actions.

    /// `actionId` is a Tilvane::ActionId; any other number is an internal error.
    int executeAction(int actionId, int subId);
    /// Performs the action of a row dragged from the tool box and tells which it was. Nothing for any other
    /// payload.
    std::optional<Tilvane::ActionId> performDrop(const QMimeData* payload);
    bool isDropInProgress() const { return mDropInProgress; }
    /// Places the command, with a row that becomes the current one, and gives it; null when the panel does
    /// not place it. A null panel stands for the canvas's own.
    Tilvane::Command* addCommand(Tilvane::PanelGShape* panel, std::unique_ptr<Tilvane::Command> command,
                                 bool noUndo = false);

    // What the user does to commands and items.

    /// The entity is a command or a Tilvane::GShape.
    void entityChanged(Tilvane::IBaseEntity* entity, Tilvane::EntityChange change);
    /// One step of undo for all of them.
    void entitiesChanged(const QList<Tilvane::Command*>& commands, Tilvane::EntityChange change);
    void featureEditEvent(Tilvane::FeatureEditEvent event, QGraphicsItem* item);
    /// In constant time. The item does not report the change back.
    void selectCommandShapes(Tilvane::Command* command, bool selected);
    /// Marks the command as deleted, or no longer so, and hides or shows its item. Neither touches its row.
    void hideCommand(Tilvane::Command* command);
    void showCommand(Tilvane::Command* command);

    /// Deselects every item of the scene, with one change of the inspector's selection.
    void clearSelectedItems();

    void copySelectedCommands();
    void pasteCommands();
    int deleteSelectedCommands();

    /// The order of the rows becomes the order of the commands, as one step of undo.
    void reorderByTree();
    bool restoreOrder(Tilvane::PanelGShape* panel, const Tilvane::CommandOrder& order);

    /// Only an item without a parent item gets a row.
    void addShapeTreeItem(Tilvane::GShape* parentItem, Tilvane::GShape* item);
    void removeShapeTreeItem(Tilvane::GShape* item);
    int groupSelected();
    int ungroupSelected();
    /// These three pass over the members of groups.
    void rotateSelected(float angle, bool aboutCentre);
    void flipSelectedHorizontal(bool keepPosition);
    void flipSelectedVertical(bool keepPosition);

    // Undo. There is no redo. While an item is being dragged, undo, paste and delete do nothing.

    /// Drops null, and any record made while another is being replayed.
    void pushUndo(std::unique_ptr<Tilvane::IUndoOperationData> record);
    void undo();
    int undoLast();
    void clearUndo();
    int undoCount() const { return static_cast<int>(mUndoStack.size()); }
    /// From the oldest record to the newest.
    QStringList undoTexts() const;
    bool undoOperation(Tilvane::UndoOperation operation, const Tilvane::IUndoDataPair* pair) override;

    // Models.

    /// Starts again with the default panel. Modes and settings stay.
    void resetView();
    /// Takes over the commands of a registered model. One with too many boards is refused with a logged
    /// error, and the canvas stays as it was.
    int loadTemplate(int index);
    /// Null without a panel.
    std::unique_ptr<Tilvane::TilvaneTemplate> createTemplate() const;
    /// Asks for a job's step, and gives the panel its outline and boards; null stands for a new panel.
    /// Cancelling is no failure.
    int createPanelFromStep(Tilvane::PanelGShape* panel);
    /// Deletes the rows under the actions root.
    void clearSceneItemsTree();
    /// Discards the panel, with its rows and its undo records, for this one.
    void setPanelItem(std::unique_ptr<Tilvane::PanelGShape> panel);

signals:
    void showMessage(QString message);
    void getUserLayerFilter(QString& layerFilterStr);
    void newPanelCreated();
    void undoStackedChanged_Signal(int count);

public slots:
    /// Deletes the discarded items.
    void cleanGraphicsItemsTimerTriggered();

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& exposed) override;

private:
    QSize gridPixels() const;
    void convertGrid(Tilvane::UnitsEnum from, Tilvane::UnitsEnum to);
    bool hasValidSettings() const;

    void setZoom(qreal pixelsPerUnit);
    void zoomTo(const QRectF& area);
    void finishBand(const QPoint& position);
    void endReferenceEditing();
    /// A drag is recorded only when it ends, so until then no other change can be put in order with it.
    bool isDragging() const { return mScene->mouseGrabberItem() != nullptr; }

    QString layerFilterText() const;
    static QString actionDescription(Tilvane::ActionId action, int subId);
    void clearPropertyEditor();

    Tilvane::ActionContext actionContext(const Tilvane::PanelGShape& panel) const;
    void applyLayout(Tilvane::PanelGShape& panel, int subId, bool noUndo);
    void addActionCommand(Tilvane::PanelGShape& panel, Tilvane::ActionId action, int subId);

    /// The panel that holds the command, in constant time; null unless it is in this canvas's scene.
    Tilvane::PanelGShape* panelOf(const Tilvane::Command& command) const;
    QList<Tilvane::Command*> placedCommands() const;
    /// Adds to `record` what takes the change back.
    void applyChange(Tilvane::Command& command, Tilvane::EntityChange change,
                     Tilvane::UndoOperationData& record);
    void setDeleted(Tilvane::Command* command, bool deleted);
    void setSelected(Tilvane::Command& command, bool selected);
    /// Makes the command the only selected one and its row the current one; for null, the actions root.
    void makeCurrent(Tilvane::PanelGShape& panel, Tilvane::Command* command);
    Tilvane::Command* pasteCommand(const Tilvane::Command& command);
    QList<Tilvane::GShape*> selectedUngroupedShapes() const;

    void restoreValues(Tilvane::Command& command, const Tilvane::Command& snapshot);
    /// Lets go of everything that refers to the panel's commands.
    void forgetCommands();
    void deleteItems();

    float mGridStepX = 0.1F;
    float mGridStepY = 0.1F;
    Tilvane::UnitsEnum mDisplayUnits = Tilvane::UnitsEnum::Inch;
    Tilvane::GridMode mGridMode = Tilvane::GridMode::Hidden;

    QGraphicsScene* mScene;
    std::unique_ptr<QGraphicsScene> mTrashScene;
    std::unique_ptr<Tilvane::TwoClickBand> mBand;
    std::unique_ptr<Tilvane::EntityRows> mRows;
    QPointer<TilvanerMainWindow> mMainWindow;
    QPointer<Tilvane::PropertyEditor> mPropertyEditor;
    QPointer<QLabel> mCoordinatesLabel;

    Tilvane::MouseMode mMouseMode = Tilvane::MouseMode::None;
    Tilvane::MouseMode mInterruptedMode = Tilvane::MouseMode::None;
    bool mMarkersShownForEditing = false;
    bool mInMouseEvent = false;
    bool mDropInProgress = false;

    std::vector<std::unique_ptr<Tilvane::UndoOperationData>> mUndoStack;
    bool mInUndo = false;
    QList<Tilvane::Command*> mCopyBuffer;
};
