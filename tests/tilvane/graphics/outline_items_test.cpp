/*
 * Checks the items that derive their picture from a panel outline with boards cut out of it:
 * V-cuts, moats and pattern fills. The first two are given a shape and then a command, and the
 * result is read from the child items they create; the fill is painted into an image and probed at
 * single pixels. Commands are changed after being handed over, and the item takes up the new
 * values when its apply callback runs or the command is set again.
 */
#include "graphics/qz_gshapes/qz_moat_gshape.h"
#include "graphics/qz_gshapes/qz_pattern_fill_gshape.h"
#include "graphics/qz_gshapes/qz_vcuts_gshape.h"
#include "model/qz_command/qz_fill_command.h"
#include "model/qz_command/qz_moat_command.h"
#include "model/qz_command/qz_vcuts_command.h"
#include "model/qz_shapes/qz_rect.h"
#include "support/printers.h"
#include "support/shape_printers.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Tilvane;

namespace {

// Internal units in one millimetre.
constexpr int mm = 400000;

// Each board is copied by the loop, so marking it as a hole leaves the caller's polygon alone.
Polygon panelWith(const ShapeRect& panel, std::initializer_list<Polygon> boards)
{
    Polygon outline = Polygon::fromBox(panel);
    for (Polygon board : boards) {
        board.setIsland(false);
        outline.addSubPolygon(board);
    }
    return outline;
}

/// What the item's children show, in its own coordinates.
std::vector<Segment> segmentsOf(const GShape& item)
{
    // Both casts are unchecked: this works only for items whose children are all segment items. A
    // child's shape is local to the child, so its position is added to get the item's coordinates.
    std::vector<Segment> segments;
    for (QGraphicsItem* child : item.childItems()) {
        Segment segment = *static_cast<Segment*>(static_cast<GShape*>(child)->getShape());
        segment.translate(qRound(child->x()), qRound(child->y()));
        segments.push_back(segment);
    }
    return segments;
}

Segment stroke(const Point& start, const Point& end, int width)
{
    Segment segment(start, end);
    segment.setLineWidth(width);
    return segment;
}

TEST(VCutsItem, CutsRunAlongOrBetweenTheBoards)
{
    // With a width of 10, cuts along the boards lie 5 outside each edge: 0 - 5 and 100 + 5 for the
    // first board. Cuts between lie midway: (100 + 120) / 2 = 110 between the boards and (-50 + 0)
    // / 2 = -25 at the panel's edge. The two boards share their rows, so each horizontal cut
    // appears twice.
    const struct
    {
        bool between;
        CutOption option;
        std::vector<int> xs;
        std::vector<int> ys;
    } cases[] = {
        {false, CutOption::GridCuts, {-5, 105, 115, 225}, {-5, -5, 65, 65}},
        {true, CutOption::VerticalCuts, {-25, 110, 245}, {}},
        {false, CutOption::HorizontalCuts, {}, {-5, -5, 65, 65}},
        {false, CutOption(3), {}, {}},
    };
    const Polygon outline = panelWith(
        {-50, -40, 320, 140}, {Polygon::fromBox({0, 0, 100, 60}), Polygon::fromBox({120, 0, 100, 60})});
    AddVCutsCommand command;
    VCutsGShape item;
    item.setShape(&outline);
    ASSERT_TRUE(item.setCommand(&command));

    for (const auto& [between, option, xs, ys] : cases) {
        command.setParameters(10, 5, 5, between, option);
        // Redrawing must replace the cuts of the case before, as the same item serves all cases.
        item.runPostCallback("APPLYVCUTSPROPS", nullptr);

        std::vector<Segment> expected;
        // Vertical cuts come first, as the order is compared too. They end 5 inside the panel: its
        // height runs from -40 to 100, so they go from -35 to 95.
        for (const int x : xs)
            expected.push_back(stroke({x, -35}, {x, 95}, 10));
        for (const int y : ys)
            expected.push_back(stroke({-45, y}, {265, y}, 10));
        EXPECT_EQ(segmentsOf(item), expected);
    }
}

TEST(MoatItem, SegmentsRunHalfAWidthOutsideEachBoard)
{
    // 10 x 8, with its upper right corner rounded by 2.
    Polygon rounded;
    rounded.addLine(0, 0, 10 * mm, 0);
    rounded.lineTo(10 * mm, 6 * mm);
    // The points are start, centre and end: a quarter circle about (8, 6).
    rounded.addArc(10 * mm, 6 * mm, 8 * mm, 6 * mm, 8 * mm, 8 * mm, false);
    rounded.lineTo(0, 8 * mm);
    rounded.close();
    const Polygon outline =
        panelWith({0, 0, 40 * mm, 20 * mm}, {rounded, Polygon::fromBox({20 * mm, 0, 10 * mm, 8 * mm})});
    CreateMoatCommand command;
    command.setParameters(2 * mm, CapEnding::Round, true);
    AddVCutsCommand other;
    MoatGShape item;
    item.setShape(&outline);
    ASSERT_TRUE(item.setCommand(&command));
    // A command of another kind is refused and leaves the moat in place, as the list below shows.
    EXPECT_FALSE(item.setCommand(&other));

    QStringList found;
    for (const QGraphicsItem* child : item.childItems()) {
        const QRectF box = child->sceneBoundingRect();
        // The first pair is the child's position on the centre line, the second the far corner of
        // its box with half the width added. The arc's radius is 2 + 1 = 3, so its box ends at 8 +
        // 3 + 1 = 12.
        found.append(QString::asprintf("%s at %.2f %.2f to %.2f %.2f",
                                       qPrintable(child->data(displayNameKey).toString()), child->x() / mm,
                                       child->y() / mm, box.right() / mm, box.bottom() / mm));
    }
    // Sorted so that the order in which the segments are created does not matter.
    found.sort();
    EXPECT_EQ(found, QStringList({"Arc at 8.00 6.00 to 12.00 10.00", "Line at -1.00 -1.00 to 0.00 10.00",
                                  "Line at -1.00 -1.00 to 12.00 0.00", "Line at -1.00 9.00 to 9.00 10.00",
                                  "Line at 11.00 -1.00 to 12.00 7.00", "Line at 19.00 -1.00 to 20.00 10.00",
                                  "Line at 19.00 -1.00 to 32.00 0.00", "Line at 19.00 9.00 to 32.00 10.00",
                                  "Line at 31.00 -1.00 to 32.00 10.00"}));

    // A plain rectangle has no boards to surround, so the old segments must go and none may
    // replace them.
    const Rect bare(0, 0, mm, mm);
    item.setShape(&bare);
    item.runPostCallback("applyMoatProps", nullptr);
    EXPECT_TRUE(item.childItems().isEmpty());
}

TEST(PatternFillItem, TilesKeepOffTheMarginsAndNeedAUsableStep)
{
    const Polygon area =
        panelWith({0, 0, 100 * mm, 100 * mm}, {Polygon::fromBox({40 * mm, 40 * mm, 20 * mm, 20 * mm})});
    PatternFillCommand command;
    command.setUnits(UnitsEnum::Mm);
    command.setFillType(FillType::UserDefined, FillPolarity::PositiveFill, false);
    command.setSpacings(0, 0, 10, 10, 0);
    PatternFillGShape item;
    item.setShape(&area);

    const auto picture = [&](const char* symbol, float gap) {
        command.setUserSymbol(gap, gap, {symbol, true});
        item.setCommand(&command);
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // One pixel is one millimetre, so the pixel positions below can be read as places on the
        // panel.
        painter.scale(1.0 / mm, 1.0 / mm);
        item.paint(&painter, nullptr, nullptr);
        return image;
    };

    // Tiles of 6 mm with a gap of 4 repeat every 10 mm from 10, so the first covers 10 to 16.
    const QImage tiled = picture("s6000", 4);
    for (const QPoint inTile : {QPoint(13, 13), QPoint(83, 83), QPoint(23, 53)})
        EXPECT_NE(tiled.pixelColor(inTile), Qt::white) << inTile.x();
    // In turn: the gap between tiles, the panel's left margin, its far corner margin, the margin
    // of 10 around the board, and the board itself.
    for (const QPoint bare : {QPoint(18, 13), QPoint(3, 53), QPoint(93, 93), QPoint(33, 53), QPoint(53, 53)})
        EXPECT_EQ(tiled.pixelColor(bare), Qt::white) << bare.x();

    // The smallest usable step lies between these two: 0.334 mm is drawn, 0.333 mm is not.
    EXPECT_NE(picture("s334", 0).pixelColor(13, 13), Qt::white);
    EXPECT_EQ(picture("s333", 0).pixelColor(13, 13), Qt::white);
    // The gap is added to the tile's size, so -6 gives a step of 0 and -7 a step of -1. Neither
    // can advance, and nothing is drawn.
    EXPECT_EQ(picture("s6000", -6).pixelColor(13, 13), Qt::white);
    EXPECT_EQ(picture("s6000", -7).pixelColor(13, 13), Qt::white);
}

} // namespace
