/*
 * Keeps the tree and the canvas in step. Selecting rows marks their commands and shapes and sends
 * out the properties of a single selected row, while menus, the Delete key and drops are passed to
 * the canvas. The layer filter, the selection and re-ordering all walk the command rows in tree
 * order. A drop moves the rows whose commands carry the selected flag, which the selection slot
 * sets. setMainGraphicsView connects the menu and selection slots, so these use the view without
 * testing it.
 */
#include "window/qz_EntitiesTree/qz_entity_inspector.h"

#include "graphics/qz_gshapes/qz_gshape.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_command_ext.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "window/layer_filter/layer_filter_text.h"
#include "window/qz_EntitiesTree/qz_entity_delegate.h"
#include "window/qz_EntitiesTree/qz_entity_twi.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

#define QZ_CATALOG "qz_EntitiesTree"

namespace Tilvane {
namespace {

constexpr int nameColumnWidth = 200;
constexpr int iconColumnWidth = 30;

/// Offers the changes in a menu. Refresh when it is dismissed.
EntityChange chooseChange(std::initializer_list<std::pair<QString, EntityChange>> entries,
                          const QPoint& screenPos)
{
    QMenu menu;
    // Each action carries its change as a number, so the choice is read from the action itself and
    // not from its text or position.
    for (const auto& [text, change] : entries)
        menu.addAction(text)->setData(static_cast<int>(change));
    const QAction* chosen = menu.exec(screenPos);
    return chosen ? static_cast<EntityChange>(chosen->data().toInt()) : EntityChange::Refresh;
}

} // namespace

EntityInspector::EntityInspector(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName("entitiesTreeWidget");
    setContextMenuPolicy(Qt::CustomContextMenu);
}

// Call this once and with a view: a second call would add another pair of roots and connect the
// slots twice. The tree owns both roots, since their constructor adds them to it.
void EntityInspector::setMainGraphicsView(MainGraphicsView* view)
{
    connect(this, &QWidget::customContextMenuRequested, this, &EntityInspector::showContextMenu);
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            &EntityInspector::on_entitiesTreeWidget_itemSelectionChanged);
    mView = view;

    new EntityTWI(this, EntityTWI::Kind::Canvas, view, view);
    mActionsRoot = new EntityTWI(this, EntityTWI::Kind::ActionsRoot, view, view);
    // The row's constructor leaves out the drop flag, without which nothing could be dropped on
    // this root.
    mActionsRoot->setFlags(mActionsRoot->flags() | Qt::ItemIsDropEnabled);
    mActionsRoot->setExpanded(true);
    view->setActionsRootItem(mActionsRoot);

    setColumnWidth(EntityTWI::NameColumn, nameColumnWidth);
    setColumnWidth(EntityTWI::VisibilityColumn, iconColumnWidth);
    setColumnWidth(EntityTWI::ColourColumn, iconColumnWidth);
    // Nothing may be dropped at the top level. A root that is not enabled would disable every row.
    invisibleRootItem()->setFlags(Qt::ItemIsEnabled);
    // The tree frees the delegate as its parent; setItemDelegate alone takes no ownership.
    setItemDelegate(new EntityInspectorItemDelegate(*this));
}

void EntityInspector::applyLayerFilter(const QString& filterText)
{
    for (EntityTWI* row : commandRows()) {
        // A deleted command stays out of sight whatever its layers.
        auto* command = dynamic_cast<CommandExt*>(row->command());
        // Commands that are not a CommandExt are passed over as well and keep their visibility.
        if (!command || command->isHidden())
            continue;
        const std::optional<bool> visible = filtersOverlap(command->layerFilter().text(), filterText);
        // An unreadable filterText already fails at the first command tested, before any
        // visibility has changed.
        if (!QZ_CHECK_AS(visible.has_value(), "status == 0"))
            return;
        if (*visible != command->isVisible()) {
            command->setVisible(*visible);
            row->updateItem();
        }
    }
    if (mView)
        mView->scene()->update();
}

void EntityInspector::refreshItems()
{
    viewport()->update();
}

void EntityInspector::selectRows(const QList<EntityTWI*>& rows)
{
    // Runs of neighbours are one range each, since a selection model compares every range with every other.
    const QSet<QTreeWidgetItem*> wanted(rows.begin(), rows.end());
    const QModelIndex root = indexFromItem(mActionsRoot);
    QItemSelection selection;
    for (int first = 0; first < mActionsRoot->childCount(); ++first) {
        // With children 0 to 5 and 1, 2 and 4 wanted, the ranges are 1 to 2 and 4 to 4. Past the
        // last row child() gives null, which ends the run, so the rows passed in must not contain
        // null.
        int end = first;
        while (wanted.contains(mActionsRoot->child(end)))
            ++end;
        if (end > first)
            selection.select(model()->index(first, 0, root), model()->index(end - 1, 0, root));
        // The loop's increment then skips the row at `end`, which was just found not to be wanted.
        first = end;
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

EntityTWI* EntityInspector::entityItemFromIndex(const QModelIndex& index) const
{
    return EntityTWI::from(itemFromIndex(index));
}

QSize EntityInspector::sizeHint() const
{
    // The columns come to 200 + 2 * 30 = 260 pixels, before the scroll bar and the frame on both
    // sides.
    const int columns = nameColumnWidth + 2 * iconColumnWidth;
    return {columns + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
            QTreeWidget::sizeHint().height()};
}

void EntityInspector::showContextMenu(const QPoint& pos)
{
    // A scroll area reports the position in its viewport's coordinates, so it is mapped from the
    // viewport, while itemAt takes it as it is.
    const QPoint screenPos = viewport()->mapToGlobal(pos);
    // With several rows selected the menu is for the whole selection, wherever the click fell.
    // Otherwise it is for the row under the pointer, selected or not, and a row with neither shape
    // nor command has no menu.
    if (selectedItems().size() > 1) {
        showSelectionMenu(screenPos);
    } else if (const EntityTWI* row = EntityTWI::from(itemAt(pos))) {
        if (row->shape())
            row->shape()->showContextMenu(screenPos);
        else if (row->command())
            showCommandMenu(*row->command(), screenPos);
    }
}

void EntityInspector::on_entitiesTreeWidget_itemSelectionChanged()
{
    emit entitySelected({});

    const QList<QTreeWidgetItem*> selection = selectedItems();
    const QSet<QTreeWidgetItem*> selected(selection.begin(), selection.end());
    // The walk covers the unselected rows too, since those that have just left the selection must
    // lose their mark. The set keeps each test cheap.
    for (EntityTWI* row : commandRows()) {
        row->command()->setSelected(selected.contains(row));
        mView->selectCommandShapes(row->command(), row->command()->isSelected());
    }
    mView->scene()->update();

    // With no row or several selected, the empty list sent above stands.
    if (EntityTWI* row = selection.size() == 1 ? EntityTWI::from(selection.first()) : nullptr)
        showPropertiesOf(*row);
}

void EntityInspector::commandVisibilityChanged_Slot(Command* command, bool visible)
{
    if (mView)
        mView->entityChanged(command, visible ? EntityChange::Show : EntityChange::Hide);
}

// Limits only what opens by becoming current. Other triggers pass on unchanged, so a name can
// still be edited on request, and a visibility cell opens its box when it becomes current while
// the tree has the focus.
bool EntityInspector::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // An editor on every row that becomes current would take the focus from the canvas, swallow the Delete
    // key and keep the row from being dragged.
    if (trigger == CurrentChanged && (index.column() == EntityTWI::NameColumn || !hasFocus()))
        return false;
    return QTreeWidget::edit(index, trigger, event);
}

void EntityInspector::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Delete)
        return QTreeWidget::keyPressEvent(event);
    if (mView)
        mView->entitiesChanged(selectedCommands(), EntityChange::Delete);
    // Accepted even without a view, so that the key does not travel on to the parent widget.
    event->accept();
}

void EntityInspector::dropEvent(QDropEvent* event)
{
    // The rows are moved here, all in one step. After an accepted move the view would remove them.
    event->ignore();
    // The base class's dropEvent is not called, so its ending of the auto-scroll and of the
    // dragging state is done here.
    stopAutoScroll();
    setState(NoState);
    int place = dropPlace(event->pos());
    if (place < 0)
        return;

    // Serves twice: the moved rows are picked from it in tree order, which they keep among
    // themselves, and it shows at the end whether the order has changed.
    const QList<EntityTWI*> before = commandRows();
    QList<EntityTWI*> moved;
    std::copy_if(before.begin(), before.end(), std::back_inserter(moved),
                 [](const EntityTWI* row) { return row->command()->isSelected(); });
    {
        // Keeps the selection slot from running while rows are taken out and selected again. The
        // commands' selected flags stay as they were, and the same rows are selected afterwards.
        const QSignalBlocker silence(this);
        // Taking the current row out would make a neighbour current, whose name the next key typed would
        // replace. After a move no row is current.
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        // Taking out a row above the place moves the place up by one. Drop A and C from A, B, C, D
        // at place 3: A at 0 makes it 2, then C, now at 1, makes it 1. Inserting at 1 into B, D
        // gives B, A, C, D.
        for (EntityTWI* row : moved) {
            const int index = mActionsRoot->indexOfChild(row);
            mActionsRoot->takeChild(index);
            if (index < place)
                --place;
        }
        // takeChild left these rows without an owner; this gives them back to the root.
        mActionsRoot->insertChildren(place, {moved.begin(), moved.end()});
        selectRows(moved);
    }
    // A drop that leaves the rows in their old order is not reported.
    if (commandRows() != before)
        mView->featureEditEvent(FeatureEditEvent::RowsReordered, nullptr);
}

// Empty until the roots exist. Children without a command are left out, so a position in this list
// need not be an index under the root.
QList<EntityTWI*> EntityInspector::commandRows() const
{
    QList<EntityTWI*> rows;
    for (int index = 0; mActionsRoot && index < mActionsRoot->childCount(); ++index) {
        if (EntityTWI* row = EntityTWI::from(mActionsRoot->child(index)); row && row->command())
            rows.append(row);
    }
    return rows;
}

// Selected rows without a command, such as the roots, are left out, so the list can be empty even
// when something is selected.
QList<Command*> EntityInspector::selectedCommands() const
{
    QList<Command*> commands;
    for (QTreeWidgetItem* item : selectedItems()) {
        if (const EntityTWI* row = EntityTWI::from(item); row && row->command())
            commands.append(row->command());
    }
    return commands;
}

/// The index under the actions root before which rows dropped there go; -1 where they are refused.
int EntityInspector::dropPlace(const QPoint& pos) const
{
    QTreeWidgetItem* target = itemAt(pos);
    if (!target || !mActionsRoot)
        return -1;
    if (target == mActionsRoot)
        return mActionsRoot->childCount();
    // A drop on the upper half of row 2 gives 2, on the lower half 3. A target that is not
    // directly under the actions root has index -1, which is returned as the refusal.
    const int index = mActionsRoot->indexOfChild(target);
    return index >= 0 && pos.y() >= visualItemRect(target).center().y() ? index + 1 : index;
}

void EntityInspector::showPropertiesOf(EntityTWI& row)
{
    Command* command = row.command();
    QList<BaseProperty*> properties;
    if (GShape* shape = row.shape()) {
        mView->scene()->clearSelection();
        shape->setSelected(true);
        shape->getProperties(properties);
    } else if (command) {
        command->getProperties(properties);
    } else if (row.kind() == EntityTWI::Kind::Canvas) {
        mView->getProperties(properties);
    }
    // The actions root matches none of the branches and sends an empty list.
    emit entitySelected(properties);

    if (command && isFeature(command->commType()))
        mView->ensureSelectedVisible();
}

void EntityInspector::showCommandMenu(Command& command, const QPoint& screenPos)
{
    const std::pair visibility = command.isVisible() ? std::pair(QZ_TEXT(348, "Hide"), EntityChange::Hide)
                                                     : std::pair(QZ_TEXT(349, "Show"), EntityChange::Show);
    const EntityChange change =
        chooseChange({visibility, {QZ_TEXT(350, "Delete"), EntityChange::Delete}}, screenPos);
    // A dismissed menu still reaches the view, as a Refresh.
    mView->entityChanged(&command, change);
}

void EntityInspector::showSelectionMenu(const QPoint& screenPos)
{
    const EntityChange change = chooseChange({{QZ_TEXT(290, "Show"), EntityChange::Show},
                                              {QZ_TEXT(291, "Hide"), EntityChange::Hide},
                                              {QZ_TEXT(292, "Delete"), EntityChange::Delete}},
                                             screenPos);
    // The selection is read after the menu has closed.
    mView->entitiesChanged(selectedCommands(), change);
}

} // namespace Tilvane

#include "moc_qz_entity_inspector.cpp"
