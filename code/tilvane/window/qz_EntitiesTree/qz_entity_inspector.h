#pragma once

#include "model/qz_gen/qz_host_types.h"

#include <QTreeWidget>

class MainGraphicsView;

namespace Tilvane {

class Command;
class EntityTWI;

/// The tree of the canvas and of the model's commands, where the user selects, renames, hides, deletes and
/// re-orders them. The canvas adds and removes the rows under the "Actions" root.
///
/// Each change of the selection costs one walk over the rows and a new property list, so whoever changes
/// many rows should do it in one step: see selectRows.
class EntityInspector : public QTreeWidget
{
    Q_OBJECT

public:
    explicit EntityInspector(QWidget* parent = nullptr);

    /// Adds the two root rows and gives the canvas its actions root.
    void setMainGraphicsView(MainGraphicsView* view);

    /// Makes visible exactly those of the commands on layers whose filter has something in common with
    /// this one. It is no step of undo.
    void applyLayerFilter(const QString& filterText);

    /// Repaints every row.
    void refreshItems();
    /// Replaces the selection in one step.
    void selectRows(const QList<EntityTWI*>& rows);
    EntityTWI* entityItemFromIndex(const QModelIndex& index) const;

    /// Wide enough for the three columns and a scroll bar.
    QSize sizeHint() const override;

signals:
    /// The one receiver owns the properties. Each change of the selection first sends an empty list.
    void entitySelected(QList<BaseProperty*> props);

public slots:
    void showContextMenu(const QPoint& pos);
    void on_entitiesTreeWidget_itemSelectionChanged();
    void commandVisibilityChanged_Slot(Tilvane::Command* command, bool visible);

protected:
    using QTreeWidget::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QList<EntityTWI*> commandRows() const;
    QList<Command*> selectedCommands() const;
    int dropPlace(const QPoint& pos) const;
    void showPropertiesOf(EntityTWI& row);
    void showCommandMenu(Command& command, const QPoint& screenPos);
    void showSelectionMenu(const QPoint& screenPos);

    MainGraphicsView* mView = nullptr;
    EntityTWI* mActionsRoot = nullptr;
};

} // namespace Tilvane
