/*
 * Checks the calculations behind the panel without any graphics item: anchor points, cut
 * positions, tile positions, the layout of the boards and the search for free places. Most cases
 * use small numbers that can be followed by hand. The free area is also compared with a slow,
 * direct test on painter paths, which serves as the reference for its results.
 */
#include "graphics/qz_gshapes/qz_free_area.h"
#include "graphics/qz_gshapes/qz_panel_geometry.h"
#include "graphics/qz_gshapes/qz_panel_layout.h"
#include "graphics/qz_gshapes/qz_shape_paths.h"
#include "support/printers.h"
#include "support/sample_panel.h"

#include <gmock/gmock.h>

using namespace Tilvane;
using namespace Testing::Sample;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(PanelGeometry, AnchorPointsRunRowByRowFromTheTopLeft)
{
    // Y grows upwards, so the top row has y = 5. The middle is found by integer division: 5 / 2
    // gives 2.
    const Point expected[] = {{0, 5}, {5, 5}, {10, 5}, {0, 2}, {5, 2}, {10, 2}, {0, 0}, {5, 0}, {10, 0}};
    for (int index = 0; index < anchorPointCount; ++index)
        EXPECT_EQ(anchorPoint({0, 0, 10, 5}, RefPoint(index)), expected[index]) << index;
    // The box starts at (3, 3) here, so the default point returned for an index out of range
    // cannot be taken for its corner.
    EXPECT_EQ(anchorPoint({3, 3, 10, 5}, RefPoint(9)), Point());
    EXPECT_EQ(anchorPoint({3, 3, 10, 5}, RefPoint(-1)), Point());
}

TEST(PanelGeometry, CutsRunAlongTheBoardsOrBetweenThemButNeverThroughOne)
{
    const ShapeRect panel{-50, -20, 320, 100};
    const std::vector<ShapeRect> pair{{0, 0, 100, 60}, {120, 0, 100, 60}};

    const CutPositions along = cutPositions(panel, pair, 10, false, CutOption::GridCuts);
    // The area is the panel less half a cut's width on each side: -50 + 5 = -45 and 320 - 10 =
    // 310.
    EXPECT_EQ(along.area, (ShapeRect{-45, -15, 310, 90}));
    // The positions are sorted, and equal ones are kept, as the rows show.
    EXPECT_THAT(along.xs, ElementsAre(-5, 105, 115, 225));
    EXPECT_THAT(along.ys, ElementsAre(-5, -5, 65, 65));

    const CutPositions between = cutPositions(panel, pair, 10, true, CutOption::VerticalCuts);
    EXPECT_THAT(between.xs, ElementsAre(-25, 110, 245));
    EXPECT_THAT(between.ys, IsEmpty());

    // A cut on a neighbour's very edge stays; one unit further in it goes.
    EXPECT_THAT(cutPositions(panel, pair, 40, false, CutOption::GridCuts).xs,
                ElementsAre(-20, 100, 120, 240));
    // Half the width is 21, so the inner cuts would fall on 121 and 99, each inside the other
    // board. Only the outer two are left.
    EXPECT_THAT(cutPositions(panel, pair, 42, false, CutOption::GridCuts).xs, ElementsAre(-21, 241));

    EXPECT_THAT(cutPositions(panel, pair, 10, true, CutOption::HorizontalCuts).xs, IsEmpty());
    EXPECT_THAT(cutPositions(panel, pair, 10, true, CutOption(3)).ys, IsEmpty());
    EXPECT_THAT(cutPositions(panel, {}, 10, true, CutOption::GridCuts).xs, IsEmpty());
}

TEST(PanelGeometry, TilesStopShortOfTheExtentAndNeedAPositiveStep)
{
    // The second argument is a length, not an end: -10 + 30 = 20 is the first place that is no
    // longer used.
    EXPECT_THAT(tilePlaces(-10, 30, 10), ElementsAre(-10, 0, 10));
    // A step that does not advance has to be turned down, as counting up by it would never reach
    // the end.
    EXPECT_THAT(tilePlaces(0, 30, 0), IsEmpty());
    EXPECT_THAT(tilePlaces(0, 30, -10), IsEmpty());
}

TEST(PanelLayout, MeasuresBoardsFromTheOutlinesCornerAndIncludesThoseThatStickOut)
{
    const PanelLayout layout(profile(rectangle(-30, 20, 100, 100)),
                             boards(rectangle(0, 0, 50, 30), 2, 2, 5, 10));
    // The offset of 5 counts from the outline's corner: -30 + 5 = -25. The next column follows
    // after 50 + 10, at 35.
    EXPECT_THAT(layout.columns, ElementsAre(-25 * mm, 35 * mm));
    EXPECT_THAT(layout.rows, ElementsAre(25 * mm, 65 * mm));
    // The last column ends at 35 + 50 = 85, beyond the outline's 70, so the extent is 85 + 30 =
    // 115 wide. The rows end at 95, within the outline's 120, and the height stays 100.
    EXPECT_EQ(layout.extent, (ShapeRect{-30 * mm, 20 * mm, 115 * mm, 100 * mm}));
}

TEST(PanelLayout, HasNoBoardsForCountsThatCannotBeDrawn)
{
    constexpr int most = std::numeric_limits<int>::max();
    const auto layout = [](int numX, int numY) {
        return PanelLayout(profile(rectangle(0, 0, 100, 100)),
                           boards(rectangle(0, 0, 1, 1), numX, numY, 0, 0));
    };
    // Two negative counts have a positive product and two huge ones overflow an int, so testing
    // the plain product would not do. 101 x 100 is just too many, while 100 x 100 is still
    // accepted.
    for (const auto& [numX, numY] : {std::pair{0, 2}, {most, 0}, {-3, -3}, {most, most}, {101, 100}})
        EXPECT_FALSE(layout(numX, numY).hasBoards()) << numX << " x " << numY;
    EXPECT_EQ(layout(100, 100).boardBoxes().size(), 10000u);
}

TEST(FreeArea, KeepsTheSameTilesAsAPathContainmentTest)
{
    const QPainterPath outline = polygonContourPath(roundedRectangle(100, 80, 25));
    const QPainterPath obstacle = polygonContourPath(roundedRectangle(30, 20, 8));
    const std::vector<int> columns{10 * mm, 55 * mm};
    const std::vector<int> rows{12 * mm, 45 * mm};
    const FreeArea area(outline, obstacle, columns, rows);

    // Starts outside the outline, so that tiles beyond the border and across it are compared as
    // well.
    const std::vector<double> xs = tilePlaces(-4.137 * mm, 110 * mm, 1.7 * mm);
    for (const double y : tilePlaces(-4.137 * mm, 90 * mm, 1.7 * mm)) {
        const QRectF tile(0, y, 2.513 * mm, 1.513 * mm);
        std::vector<double> expected;
        std::ranges::copy_if(xs, std::back_inserter(expected), [&](double x) {
            bool free = outline.contains(tile.translated(x, 0));
            for (const int column : columns) {
                for (const int row : rows)
                    free = free && !obstacle.intersects(tile.translated(x - column, -row));
            }
            return free;
        });
        EXPECT_EQ(area.freePlaces(tile, xs), expected) << y / mm;
    }
}

TEST(FreeArea, ATileMayTouchTheBorder)
{
    const FreeArea area(polygonContourPath(Polygon::fromBox({0, 0, 50, 10})),
                        polygonContourPath(Polygon::fromBox({0, 0, 10, 10})), {20}, {0});
    // The obstacle covers 20 to 30. A tile of 10 may end at 20 or start at 30, but 11 and 29
    // overlap it; likewise 40 ends on the border at 50 and 41 crosses it.
    EXPECT_THAT(area.freePlaces({0, 0, 10, 10}, {-1, 0, 10, 11, 29, 30, 40, 41}), ElementsAre(0, 10, 30, 40));
    // Raised by 1, the tile reaches 11 in an outline 10 high.
    EXPECT_THAT(area.freePlaces({0, 1, 10, 10}, {0}), IsEmpty());
}
