/*
 * Checks the helpers that turn polygons and segments into painter paths, or draw them, and the
 * colours of the brush palette. Path tests ask whether a point given in millimetres lies inside
 * the path, while drawing tests paint into a small image, where one polygon unit is one pixel, and
 * read pixels back.
 */
#include "graphics/qz_gshapes/qz_brush_palette.h"
#include "graphics/qz_gshapes/qz_shape_painters.h"
#include "graphics/qz_gshapes/qz_shape_paths.h"
#include "support/sample_panel.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Tilvane;
using namespace Testing::Sample;

namespace {

// Works on its own copy, so the caller's polygon stays an island.
Polygon hole(Polygon polygon)
{
    polygon.setIsland(false);
    return polygon;
}

bool covers(const QPainterPath& path, double x, double y)
{
    return path.contains(QPointF(x, y) * mm);
}

} // namespace

TEST(ShapePainters, AnIslandInAHoleIsFilledWhicheverWayTheOutlinesRun)
{
    // Circles run counter-clockwise and rectangles clockwise.
    for (Polygon target : {circle(0, 0, 40), rectangle(-40, -40, 80, 80)}) {
        // All outlines are added to the target itself, not nested in each other. Going out from
        // the centre they end at 3, 10, 20, 30 and 40, so x = 1, 15 and 35 are filled and 6, 25
        // and 45 are not.
        target.addSubPolygon(hole(circle(0, 0, 30)));
        target.addSubPolygon(rectangle(-20, -20, 40, 40));
        target.addSubPolygon(hole(rectangle(-10, -10, 20, 20)));
        target.addSubPolygon(circle(0, 0, 3));
        for (const QPainterPath& path : {polygonAreaPath(target), polygonPathWithHoles(target, 0, 0)}) {
            for (const auto& [x, filled] :
                 {std::pair{1, true}, {6, false}, {15, true}, {25, false}, {35, true}, {45, false}})
                EXPECT_EQ(covers(path, x, 0.5), filled) << x;
        }
    }
}

TEST(ShapePainters, ThePathWithHolesShrinksTheOutlineAndGrowsTheHoles)
{
    Polygon area = rectangle(0, 0, 100, 100);
    // Without holes the path is empty rather than the plain outline, so a caller has to treat that
    // case itself.
    EXPECT_TRUE(polygonPathWithHoles(area, 0, 0).isEmpty());

    area.addSubPolygon(hole(rectangle(40, 40, 20, 20)));
    // The outline moves in by 5 to 5 and 95, and the hole grows by 2 to 38 and 62.
    const QPainterPath path = polygonPathWithHoles(area, 5 * mm, 2 * mm);
    for (const auto& [x, filled] : {std::pair{4.9, false}, {5.1, true}, {37.9, true}, {38.1, false}})
        EXPECT_EQ(covers(path, x, 50), filled) << x;
}

TEST(ShapePainters, StrokesFollowTheirArcAndEndAsTheirPenDoes)
{
    // The pen is 2 mm wide, so a stroke reaches 1 mm to each side. A result of 0 means that the
    // path was made.
    const auto outline = [](Segment segment, bool roundPen = true) {
        segment.setLineWidth(2 * mm);
        segment.setPenFlag(roundPen);
        QPainterPath path;
        EXPECT_EQ(segmentOutlinePath(segment, path), 0);
        return path;
    };
    const Point east(10 * mm, 0);
    const Point north(0, 10 * mm);

    // The point is 0.9 past the end and 0.9 aside, 1.27 from the end point: outside a round cap of
    // radius 1 but inside a square one.
    EXPECT_FALSE(covers(outline({{}, east}), 10.9, 0.9));
    EXPECT_TRUE(covers(outline({{}, east}, false), 10.9, 0.9));
    for (const bool clockWise : {false, true}) {
        // Both arcs go from east to north about the origin. Counter-clockwise is the short quarter
        // through (7, 7), clockwise the long way through (-7, -7).
        EXPECT_EQ(covers(outline({east, north, {}, clockWise}), 7, 7), !clockWise);
        EXPECT_EQ(covers(outline({east, north, {}, clockWise}), -7, -7), clockWise);
    }
    // Equal start and end points make a full circle, not an empty arc.
    const QPainterPath ring = outline({east, east, {}, false});
    EXPECT_TRUE(covers(ring, -7, 7));
    EXPECT_FALSE(covers(ring, 1, 1));
}

TEST(ShapePainters, APolygonWithAHoleIsDrawnInsideTheCallersClipAndLeavesItInForce)
{
    Polygon frame = Polygon::fromBox({0, 0, 40, 40});
    frame.addSubPolygon(hole(Polygon::fromBox({10, 10, 20, 20})));

    QImage image(40, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(0, 0, 20, 80);
    painter.setBrush(Qt::black);
    drawPolygonShape(frame, painter);
    // The second drawing shows whether the first left the clip in force: (35, 60) is on the frame
    // but beyond the clip's edge at 20, and (15, 60) is in the hole.
    frame.translate(0, 40);
    drawPolygonShape(frame, painter);

    EXPECT_EQ(image.pixelColor(5, 60), Qt::black);
    EXPECT_EQ(image.pixelColor(15, 60), Qt::white);
    EXPECT_EQ(image.pixelColor(35, 60), Qt::white);
}

TEST(ShapePainters, TheSelectionRectangleShowsWhenItIsBillionsOfPixelsLong)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(10, 10);
    // Scaled by 10, the top edge falls on pixel row 50 and is 2e10 pixels long. The count below
    // accepts neither a missing line nor a solid one.
    drawSelectionRect(painter, QRectF(-1e9, 5, 2e9, 1e9));

    int dashed = 0;
    for (int x = 0; x < image.width(); ++x)
        dashed += image.pixelColor(x, 50) == Qt::black;
    EXPECT_GT(dashed, 30);
    EXPECT_LT(dashed, 90);
}

TEST(BrushPalette, AnUnknownGroupIsGrayOrBlueAndAGradientShowsItsLastColour)
{
    EXPECT_EQ(BrushPalette::normalBrush(ColourGroup(6)), QBrush(Qt::gray));
    EXPECT_EQ(BrushPalette::selectedBrush(BrushPalette::groupOf(CommandType::RunScript)), QBrush(Qt::blue));
    EXPECT_EQ(BrushPalette::visibleColour(ColourGroup::PatternFills, false), Qt::darkYellow);
}
