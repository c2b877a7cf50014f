/*
 * Groups, ungroups, rotates and flips the selected items, and passes the rows of loose items on to
 * mRows. Grouping, rotating and flipping start from selectedUngroupedShapes, so a group is handled
 * as a whole and its members are not turned a second time. Ungrouping looks for the groups in the
 * selection itself.
 */
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_gshape_group.h"
#include "graphics/qz_gview/qz_entity_rows.h"
#include "graphics/qz_gview/qz_gview.h"

using namespace Tilvane;

void MainGraphicsView::addShapeTreeItem(GShape* parentItem, GShape* item)
{
    if (item && !parentItem)
        mRows->addShapeTreeItem(*item);
}

void MainGraphicsView::removeShapeTreeItem(GShape* item)
{
    if (item)
        mRows->removeShapeTreeItem(*item);
}

QList<GShape*> MainGraphicsView::selectedUngroupedShapes() const
{
    QList<GShape*> shapes;
    for (QGraphicsItem* item : mScene->selectedItems()) {
        auto* shape = dynamic_cast<GShape*>(item);
        // An item without a parent passes too, since the cast of a null pointer gives null.
        if (shape && !dynamic_cast<GShapeGroup*>(shape->parentItem()))
            shapes.append(shape);
    }
    return shapes;
}

int MainGraphicsView::groupSelected()
{
    const QList<GShape*> shapes = selectedUngroupedShapes();
    if (shapes.size() < 2)
        return 0;
    auto* group = new GShapeGroup;
    // From here on the scene owns the group.
    mScene->addItem(group);
    group->group({shapes.begin(), shapes.end()});
    return 0;
}

int MainGraphicsView::ungroupSelected()
{
    // selectedItems() returns a list of its own, so discarding a group does not disturb the loop.
    for (QGraphicsItem* item : mScene->selectedItems()) {
        if (auto* group = dynamic_cast<GShapeGroup*>(item)) {
            // The members are noted before ungroup(), which changes their parent.
            const QList<QGraphicsItem*> members = group->childItems();
            group->ungroup();
            // The row is removed while the group is still in the scene; discardItem has to come
            // last.
            removeShapeTreeItem(group);
            discardItem(group);
            for (QGraphicsItem* member : members) {
                // In the group a feature's item has not followed its command.
                if (auto* feature = dynamic_cast<FeatureGShape*>(member))
                    feature->updatePosition(false);
                if (!member->parentItem())
                    addShapeTreeItem(nullptr, dynamic_cast<GShape*>(member));
            }
        }
    }
    return 0;
}

void MainGraphicsView::rotateSelected(float angle, bool aboutCentre)
{
    for (GShape* shape : selectedUngroupedShapes())
        shape->rotateInPlace(angle, aboutCentre);
}

void MainGraphicsView::flipSelectedHorizontal(bool keepPosition)
{
    for (GShape* shape : selectedUngroupedShapes())
        shape->flipHorizontal(keepPosition);
}

void MainGraphicsView::flipSelectedVertical(bool keepPosition)
{
    for (GShape* shape : selectedUngroupedShapes())
        shape->flipVertical(keepPosition);
}
