/*
 * Builds the tool box tree from the flat table of entries and turns a double-click or a drag on a
 * row into an action. initialize() creates the rows, keeps the two numbers of an action in the
 * item's data, and lays a button over each top-level row to fold its group. A double-click sends
 * the numbers to the canvas, while a drag packs them into an ActionData for the drop target. The
 * constructor switches painting off, so the tree stays blank until initialize() has run.
 */
#include "window/qz_actionstoolboxtreewidget/qz_actions_tool_box.h"

#include "graphics/qz_gview/qz_gview.h"
#include "window/qz_actionstoolboxtreewidget/qz_action_data.h"
#include "window/qz_actionstoolboxtreewidget/qz_push_button_with_icons.h"
#include "window/qz_actionstoolboxtreewidget/qz_tool_box_entries.h"

#include <quemora/gen_folders.h>
#include <quemora/gui.h>

#include <QDrag>

namespace Tilvane {
namespace {

constexpr const char* openGroupIcon = ":/Tilvane/Resources/ParentNodeOpen.png";
constexpr const char* closedGroupIcon = ":/Tilvane/Resources/ParentNodeClosed.png";
constexpr int headerHeight = 18;

/// The host's picture of that name, or else the module's own.
QPixmap findPixmap(const QString& name)
{
    const QString hostPath =
        QStringLiteral("%1/all/pixmaps/%2").arg(QString::fromLocal8Bit(gen__quemora_get_epath()), name);
    // The path serves for this test alone; the host's lookup below takes the bare name.
    if (gen__unix_file_type(qPrintable(hostPath)) != gen_file_type::Regular)
        return QPixmap(":/Tilvane/Resources/" + name);
    int width = 0;
    int height = 0;
    return gui__qt_x_find_pixmap(qPrintable(name), -1, -1, &width, &height);
}

} // namespace

ActionsToolBoxTreeWidget::ActionsToolBoxTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    setUpdatesEnabled(false);
}

void ActionsToolBoxTreeWidget::initialize(MainGraphicsView* view)
{
    mView = view;

    QTreeWidgetItem* group = nullptr;
    // The table is flat, and a child goes under the last header seen, so the first entry must be a
    // header. Sub-headers do not open a level: the actions after one are its siblings.
    for (const ToolBoxEntry& entry : toolBoxEntries()) {
        auto* item = new QTreeWidgetItem(entry.isChild ? group : invisibleRootItem(), {entry.text});
        if (!entry.icon.isEmpty())
            item->setIcon(0, findPixmap(entry.icon));
        item->setData(0, ActionIdRole, entry.actionId);
        item->setData(0, SubIdRole, entry.subId);
        // A child with a negative sub id is a sub-header. Without flags it is disabled and can be
        // neither selected, dragged nor double-clicked.
        if (!entry.isChild)
            group = item;
        else if (entry.subId < 0)
            item->setFlags(Qt::NoItemFlags);
    }
    setUpdatesEnabled(true);
    // The header buttons start with the open picture, so the groups must start unfolded.
    expandAll();

    for (int index = 0; index < topLevelItemCount(); ++index)
        addHeaderButton(index);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &ActionsToolBoxTreeWidget::on_itemDoubleClicked);
    // The tool box takes no focus, so a value that is being typed would go uncommitted with the selection.
    if (view)
        connect(this, &QTreeWidget::itemPressed, view, qOverload<>(&QWidget::setFocus));
}

int ActionsToolBoxTreeWidget::executeAction(int actionId, int subId)
{
    return mView ? mView->executeAction(actionId, subId) : 0;
}

void ActionsToolBoxTreeWidget::on_itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    // Group headers have no parent and make no action.
    if (item && column == 0 && item->parent())
        executeAction(item->data(0, ActionIdRole).toInt(), item->data(0, SubIdRole).toInt());
}

void ActionsToolBoxTreeWidget::highLevelToolBoxItem_clicked(int topLevelItemIndex)
{
    QTreeWidgetItem* group = topLevelItem(topLevelItemIndex);
    if (!group)
        return;
    group->setExpanded(!group->isExpanded());
    // The group has been toggled by now, so the picture is chosen by its new state.
    if (auto* button = dynamic_cast<PushButtonWithIcons*>(itemWidget(group, 0)))
        button->setIconPath(group->isExpanded() ? openGroupIcon : closedGroupIcon);
}

void ActionsToolBoxTreeWidget::startDrag(Qt::DropActions supportedActions)
{
    const QTreeWidgetItem* item = currentItem();
    // The drag below offers a copy, so a request for nothing but a move is turned down.
    if (supportedActions == Qt::MoveAction || !item)
        return;

    auto* action = new ActionData;
    action->setText(item->text(0));
    action->setAction(item->data(0, ActionIdRole).toInt(), item->data(0, SubIdRole).toInt());

    auto* drag = new QDrag(this);
    // The drag takes ownership of the data.
    drag->setMimeData(action);
    if (const QIcon icon = item->icon(0); !icon.isNull()) {
        const QSize size = icon.actualSize(iconSize());
        drag->setPixmap(icon.pixmap(size));
        // The pointer holds the picture by its middle: a size of 16 by 16 gives the point (8, 8).
        drag->setHotSpot({size.width() / 2, size.height() / 2});
    }
    drag->exec(Qt::CopyAction);
}

void ActionsToolBoxTreeWidget::addHeaderButton(int topLevelItemIndex)
{
    QTreeWidgetItem* group = topLevelItem(topLevelItemIndex);
    auto* button = new PushButtonWithIcons(openGroupIcon, group->text(0), this);
    button->setMaximumHeight(headerHeight);
    // A button that took the focus would become the current row when a drag starts across it.
    button->setFocusPolicy(Qt::NoFocus);
    setItemWidget(group, 0, button);
    group->setTextAlignment(0, Qt::AlignHCenter);
    // The button keeps the group's index and looks the item up at each click, so the top-level
    // rows must keep their order.
    connect(button, &QPushButton::clicked, this,
            [this, topLevelItemIndex] { highLevelToolBoxItem_clicked(topLevelItemIndex); });
}

} // namespace Tilvane

#include "moc_qz_actions_tool_box.cpp"
