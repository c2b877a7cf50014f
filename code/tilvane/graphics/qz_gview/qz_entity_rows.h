#pragma once

#include <QHash>
#include <QPointer>
#include <QSet>

#include <optional>

class MainGraphicsView;
class QTreeWidgetItem;

namespace Tilvane {

class Command;
class EntityInspector;
class EntityTWI;
class GShape;

/// The canvas's rows under the "Actions" root of the entity inspector, each found in constant time. Without
/// an inspector, and for an entity without a row, its operations do nothing.
class EntityRows
{
public:
    /// The inspector answers each change of its selection with a walk over all rows and a new property list.
    /// While a batch lives the changes are only collected, and the outermost one makes them in one step.
    class Batch
    {
    public:
        explicit Batch(EntityRows& rows);
        ~Batch();
        Q_DISABLE_COPY_MOVE(Batch)

    private:
        EntityRows& mRows;
    };

    explicit EntityRows(MainGraphicsView& canvas);

    void setRoot(EntityTWI* root);
    QObject* tree() const;

    void addCommandTreeItem(Command& command);
    void addShapeTreeItem(GShape& item);
    void removeShapeTreeItem(const GShape& item);
    /// Deletes all rows and makes the root the current one.
    void clear();

    /// In the order of their rows.
    QList<Command*> commands() const;
    /// Puts the commands' rows in that order, after any others, and selects none.
    void arrange(const QList<Command*>& order);

    /// Repaints the row, and hides it while the command is deleted.
    void refresh(const Command& command);
    void refreshAll();
    /// Commits and closes the editor of a row, if one is open.
    void finishEditing();

    void setSelected(const Command& command, bool selected);
    /// Makes the command's row, or for null the root, the current and the only selected one.
    void makeCurrent(const Command* command);

private:
    struct Selection
    {
        QSet<QTreeWidgetItem*> rows;
        QTreeWidgetItem* current = nullptr; ///< null leaves the current row as it is
    };

    EntityTWI* rowOf(const Command* command) const;
    Selection& pendingSelection();
    void applyPendingSelection();
    void deselectAllNow();

    MainGraphicsView& mCanvas;
    QPointer<EntityInspector> mTree; ///< the rows below are gone when this is null
    EntityTWI* mRoot = nullptr;
    QHash<const Command*, EntityTWI*> mCommandRows;
    QHash<const GShape*, EntityTWI*> mShapeRows;
    std::optional<Selection> mPending;
    int mBatchDepth = 0;
};

} // namespace Tilvane
