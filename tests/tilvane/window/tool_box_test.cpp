/*
 * Checks the toolbox tree in two ways: through the static lookup that turns an action id and sub
 * id into text, and through a live widget driven by synthetic mouse events. The first test needs
 * no window. The second shares one designer across all its steps, so each step starts from the
 * tree state the previous one left.
 */
#include "support/designer.h"
#include "support/printers.h"
#include "window/qz_actionstoolboxtreewidget/qz_actions_tool_box.h"
#include "window/qz_actionstoolboxtreewidget/qz_push_button_with_icons.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Tilvane;
using namespace Testing;

TEST(ToolBox, DescribesEachKindOfAction)
{
    // The sub id is read within its action: 6 means Multi-Perforated under action 3 but a round
    // butterfly fiducial under action 4. Sub id 0 of action 6 leaves the verb empty yet keeps the
    // leading space, while action ids 0 and 8 give empty text.
    const struct
    {
        int actionId;
        int subId;
        const char* description;
    } cases[] = {
        {1, 2, "Create Panel Layout: 2x2 Boards"},
        {2, 3, "Add Horizontal & Vertical vScore"},
        {3, 6, "Add Break-Tab type: Multi-Perforated"},
        {4, 6, "Add Round butterfly Global Fiducial"},
        {4, 7, "Add Round Tooling Hole"},
        {4, 10, "Add Rectangle Bad Board Mark"},
        {4, 11, "Add Round Good Board Mark"},
        {4, 16, "Add Barcode"},
        {4, 17, "Add Custom Feature"},
        {5, 3, "Add Dots (positive) Pattern Fill"},
        {6, 2, "Chamfer Panel Corners"},
        {6, 0, " Panel Corners"},
        {7, 5, "Run Script"},
        {0, -1, ""},
        {8, 0, ""},
    };
    for (const auto& [actionId, subId, description] : cases)
        EXPECT_EQ(ActionsToolBoxTreeWidget::actionDescription(actionId, subId), description);
}

TEST(ToolBox, EveryActionHasAPictureAndHeadingsDoNothingButFold)
{
    const Designer designer;
    auto& toolBox = designer.child<ActionsToolBoxTreeWidget>("toolBoxTreeWidget");
    int pictures = 0;
    // The iterator walks nested rows too, so the total covers the whole tree and changes whenever
    // a row with an icon is added or removed.
    for (QTreeWidgetItemIterator row(&toolBox); *row; ++row)
        pictures += (*row)->icon(0).isNull() ? 0 : 1;
    EXPECT_EQ(pictures, 48);

    QTreeWidgetItem* features = toolBox.topLevelItem(2);
    const QPoint subHeader = cellCentre(toolBox, features->child(0));
    QTest::mouseClick(toolBox.viewport(), Qt::LeftButton, {}, subHeader);
    QTest::mouseDClick(toolBox.viewport(), Qt::LeftButton, {}, subHeader);
    // Neither a single nor a double click on the sub-heading may leave an undoable step.
    EXPECT_EQ(designer.undoCount(), 0);

    auto* header = static_cast<PushButtonWithIcons*>(toolBox.itemWidget(features, 0));
    QTreeWidgetItem* pad = features->child(1);
    QTest::mousePress(toolBox.viewport(), Qt::LeftButton, {}, cellCentre(toolBox, pad));
    // No button changes during a drag, so the event's button is NoButton while the held buttons
    // still include the left one. The heading's geometry is relative to the viewport, which
    // receives the event.
    QMouseEvent move(QEvent::MouseMove, header->geometry().center(), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(toolBox.viewport(), &move);
    EXPECT_EQ(toolBox.currentItem(), pad) << "a drag that starts across a heading keeps its row";

    // The heading must start expanded: the first click folds it and the second restores it, with
    // the icon following each time.
    header->click();
    EXPECT_FALSE(features->isExpanded());
    EXPECT_TRUE(header->iconPath().endsWith("ParentNodeClosed.png"));
    header->click();
    EXPECT_TRUE(features->isExpanded());
    EXPECT_TRUE(header->iconPath().endsWith("ParentNodeOpen.png"));
}
