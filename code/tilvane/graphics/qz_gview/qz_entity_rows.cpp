/*
 * Keeps tree rows for commands and shapes under one root, with a hash for each kind that leads
 * from the entity to its row. Nothing is added until setRoot has supplied a root inside an
 * EntityInspector. Changes of the selection go into mPending while a Batch lives, and the end of
 * the outermost batch writes them to the tree and emits one signal. The row pointers are plain
 * ones, so mTree, which turns null with the inspector, is tested before they are followed.
 */
#include "graphics/qz_gview/qz_entity_rows.h"

#include "graphics/qz_gshapes/qz_gshape.h"
#include "model/qz_command/qz_command.h"
#include "window/qz_EntitiesTree/qz_entity_inspector.h"
#include "window/qz_EntitiesTree/qz_entity_twi.h"

namespace Tilvane {
namespace {

constexpr QTreeWidgetItem* noParent = nullptr;

} // namespace

EntityRows::Batch::Batch(EntityRows& rows)
    : mRows(rows)
{
    ++mRows.mBatchDepth;
}

// setSelected and makeCurrent open a batch of their own: alone they take the depth from 0 to 1 and
// back and apply at once, but inside an outer batch it only returns to 1 and the change waits.
EntityRows::Batch::~Batch()
{
    if (--mRows.mBatchDepth == 0)
        mRows.applyPendingSelection();
}

EntityRows::EntityRows(MainGraphicsView& canvas)
    : mCanvas(canvas)
{}

void EntityRows::setRoot(EntityTWI* root)
{
    // Has to come first, because clear() needs the old tree and root to delete the old rows.
    clear();
    mRoot = root;
    mTree = root ? qobject_cast<EntityInspector*>(root->treeWidget()) : nullptr;
}

QObject* EntityRows::tree() const
{
    return mTree;
}

EntityTWI* EntityRows::rowOf(const Command* command) const
{
    return mTree ? mCommandRows.value(command) : nullptr;
}

void EntityRows::addCommandTreeItem(Command& command)
{
    if (!mTree)
        return;
    auto* row = new EntityTWI(noParent, EntityTWI::Kind::Command, &command, &mCanvas);
    row->setFlags(row->flags() | Qt::ItemIsDragEnabled);
    mCommandRows.insert(&command, row);
    mRoot->addChild(row);
}

void EntityRows::addShapeTreeItem(GShape& item)
{
    if (!mTree || mShapeRows.contains(&item))
        return;
    const bool isGroup = item.classType() == ClassType::Group;
    auto* row = new EntityTWI(noParent, isGroup ? EntityTWI::Kind::Group : EntityTWI::Kind::SceneItem, &item,
                              &mCanvas);
    mShapeRows.insert(&item, row);
    mRoot->addChild(row);
}

void EntityRows::removeShapeTreeItem(const GShape& item)
{
    EntityTWI* row = mTree ? mShapeRows.take(&item) : nullptr;
    if (!row)
        return;
    // applyPendingSelection would otherwise follow a deleted row. The pending current row needs no
    // such care, since makeCurrent only sets a command's row or the root.
    if (mPending)
        mPending->rows.remove(row);
    // Empties the property editor while the row is still whole.
    row->setSelected(false);
    delete row;
}

void EntityRows::clear()
{
    if (mTree) {
        // Also drops the pending selection, which may point to rows that are about to be deleted.
        deselectAllNow();
        qDeleteAll(mRoot->takeChildren());
    }
    mCommandRows.clear();
    mShapeRows.clear();
    makeCurrent(nullptr);
}

QList<Command*> EntityRows::commands() const
{
    QList<Command*> commands;
    for (int index = 0; mTree && index < mRoot->childCount(); ++index) {
        if (Command* command = EntityTWI::from(mRoot->child(index))->command())
            commands.append(command);
    }
    return commands;
}

void EntityRows::arrange(const QList<Command*>& order)
{
    if (!mTree)
        return;
    deselectAllNow();
    QHash<const Command*, int> ranks;
    for (int rank = 0; const Command* command : order)
        ranks.insert(command, rank++);

    QList<QTreeWidgetItem*> rows = mRoot->takeChildren();
    // Rows without a command in the order rank -1 and come first, and the stable sort keeps them
    // as they were: rows S, B, A with the order A, B rank -1, 1, 0 and become S, A, B.
    std::stable_sort(rows.begin(), rows.end(), [&](QTreeWidgetItem* first, QTreeWidgetItem* second) {
        return ranks.value(EntityTWI::from(first)->command(), -1)
               < ranks.value(EntityTWI::from(second)->command(), -1);
    });
    mRoot->addChildren(rows);
    // The view keeps the hidden state and loses it when a row is taken out, so the rows of hidden
    // commands are hidden again.
    for (const Command* command : order) {
        if (command->isHidden())
            refresh(*command);
    }
}

void EntityRows::refresh(const Command& command)
{
    EntityTWI* row = rowOf(&command);
    if (!row)
        return;
    // Skips the call when both are visible, the usual case in which nothing would change.
    if (command.isHidden() || row->isHidden())
        row->setHidden(command.isHidden());
    row->updateItem();
}

void EntityRows::refreshAll()
{
    if (mTree)
        mTree->refreshItems();
}

void EntityRows::finishEditing()
{
    QTreeWidgetItem* current = mTree ? mTree->currentItem() : nullptr;
    if (current && mTree->isPersistentEditorOpen(current, mTree->currentColumn()))
        mTree->selectionModel()->clearCurrentIndex();
}

void EntityRows::setSelected(const Command& command, bool selected)
{
    EntityTWI* row = rowOf(&command);
    if (!row)
        return;
    const Batch batch(*this);
    if (selected)
        pendingSelection().rows.insert(row);
    else
        pendingSelection().rows.remove(row);
}

// Replaces whatever the batch has collected so far; later setSelected calls add to the new
// selection or take from it.
void EntityRows::makeCurrent(const Command* command)
{
    EntityTWI* row = command ? rowOf(command) : mRoot;
    if (!mTree || !row)
        return;
    const Batch batch(*this);
    mPending = Selection{{row}, row};
}

// The first change of a batch starts from the rows selected in the tree, so those not mentioned
// stay selected. Needs a tree, which the callers have ensured by finding a row.
EntityRows::Selection& EntityRows::pendingSelection()
{
    if (!mPending) {
        const QList<QTreeWidgetItem*> rows = mTree->selectedItems();
        mPending = Selection{{rows.begin(), rows.end()}};
    }
    return *mPending;
}

void EntityRows::applyPendingSelection()
{
    // Emptied before the tree is touched, so that a slot that changes the selection in answer to
    // the signal starts a fresh one.
    const std::optional<Selection> selection = std::exchange(mPending, std::nullopt);
    if (!selection || !mTree)
        return;

    QList<EntityTWI*> rows;
    for (QTreeWidgetItem* row : selection->rows)
        rows.append(EntityTWI::from(row));
    {
        const QSignalBlocker blocker(mTree);
        // Left to itself the tree would go by the keys held down, such as the Ctrl of a shortcut.
        if (selection->current)
            mTree->setCurrentItem(selection->current, EntityTWI::NameColumn, QItemSelectionModel::NoUpdate);
        mTree->selectRows(rows);
        if (selection->rows.contains(mRoot))
            mRoot->setSelected(true);
    }
    // Also when the same rows are selected as before: their properties may be different ones now.
    emit mTree->itemSelectionChanged();
}

// Works at once, even inside a batch, and clears the current row as well as the selection. Callers
// must have tested mTree.
void EntityRows::deselectAllNow()
{
    finishEditing();
    mPending.reset();
    mTree->selectionModel()->clear();
}

} // namespace Tilvane
