/*
 * Checks that grouping, moving, turning and ungrouping treat two boards as one body. The fixture
 * puts both boards and the group into a scene and groups them, after which the tests work on the
 * group and read the boards' boxes in scene coordinates. Those boxes show whether the group's own
 * position and its members' local positions still add up.
 */
#include "graphics/qz_gshapes/qz_board_gshape.h"
#include "graphics/qz_gshapes/qz_gshape_group.h"
#include "support/printers.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

using namespace Tilvane;

namespace {

/// A group of two boards that together span (100, 50) to (600, 300).
struct Grouped
{
    Grouped()
    {
        scene.addItem(group);
        first->setFlag(QGraphicsItem::ItemIsMovable);
        group->group({first, second});
    }

    BoardGShape* addBoard(const Rect& box)
    {
        auto* board = new BoardGShape(&box);
        scene.addItem(board);
        return board;
    }

    // The scene has to be declared first: members are initialised in this order, and addBoard()
    // already uses it for the two boards. It also owns the items added to it.
    QGraphicsScene scene;
    BoardGShape* first = addBoard({100, 100, 200, 200});
    BoardGShape* second = addBoard({500, 50, 100, 40});
    GShapeGroup* group = new GShapeGroup;
};

TEST(ItemGroup, MembersKeepTheirPlaces)
{
    const Grouped items;
    EXPECT_EQ(items.group->pos(), QPointF(100, 50));
    EXPECT_EQ(items.group->boundingRect(), QRectF(0, 0, 500, 250));
    EXPECT_EQ(items.first->parentItem(), items.group);
    EXPECT_EQ(items.first->sceneBoundingRect(), QRectF(100, 100, 200, 200));
    // The fixture made this board movable before grouping, so the group must have taken the flag
    // away.
    EXPECT_FALSE(items.first->flags().testFlag(QGraphicsItem::ItemIsMovable));

    // The move is made before ungrouping, so the boards must take it along: the second goes from
    // (500, 50) to (510, 70).
    items.group->moveBy(10, 20);
    items.group->ungroup();
    EXPECT_EQ(items.second->parentItem(), nullptr);
    EXPECT_EQ(items.second->sceneBoundingRect(), QRectF(510, 70, 100, 40));
}

TEST(ItemGroup, TurnsAndMirrorsItsMembersAsOne)
{
    // The pivot and the mirror axis are scene coordinates here. (200, 200) is the first board's
    // centre, so that board keeps its box while the second swings round. In place, the centre is
    // that of the whole group, (350, 175), which takes x from 100..300 to 400..600.
    const struct
    {
        void (*change)(GShapeGroup&);
        QRectF first;
        QRectF second;
    } cases[] = {
        {[](GShapeGroup& group) {
             group.rotate(90, {200, 200});
         },
         {100, 100, 200, 200},
         {310, 500, 40, 100}},
        {[](GShapeGroup& group) { group.rotateInPlace(180, true); },
         {400, 50, 200, 200},
         {100, 260, 100, 40}},
        {[](GShapeGroup& group) {
             group.mirrorX({200, 0});
         },
         {100, 100, 200, 200},
         {-200, 50, 100, 40}},
        {[](GShapeGroup& group) { group.flipHorizontal(true); }, {400, 100, 200, 200}, {100, 50, 100, 40}},
        {[](GShapeGroup& group) { group.flipVertical(false); }, {100, -200, 200, 200}, {500, 10, 100, 40}},
    };
    for (const auto& [change, first, second] : cases) {
        const Grouped items;
        change(*items.group);
        EXPECT_EQ(items.first->sceneBoundingRect(), first);
        EXPECT_EQ(items.second->sceneBoundingRect(), second);
        EXPECT_EQ(items.group->sceneBoundingRect(), first | second);
        EXPECT_EQ(items.group->childItems().size(), 2);
    }
}

} // namespace
