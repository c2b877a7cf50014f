/*
 * Checks the integer geometry of segments, circles, rectangles and polygons, and how they are
 * stored. board() with its hole() is the common test polygon, and transfer() writes a shape
 * through a ShapeProperty to a temporary file and reads it into another. The expected numbers pin
 * down rounding, saturation at the int limits and the sense of arcs: the y axis points up and a
 * true flag means clockwise.
 */
#include "model/qz_properties/qz_shape_property.h"
#include "model/qz_shapes/qz_circle.h"
#include "model/qz_shapes/qz_polygon.h"
#include "model/qz_shapes/qz_rect.h"
#include "support/shape_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>

namespace Tilvane {
namespace {

using Corners = std::array<Point, 4>;

Polygon hole(const ShapeRect& box)
{
    Polygon polygon = Polygon::fromBox(box);
    polygon.setIsland(false);
    return polygon;
}

/// A box of 100,000 with a half circle for its right side, and a hole.
Polygon board()
{
    Polygon polygon;
    polygon.lineTo(100000, 0);
    // The order here is start, centre, end, while a Segment takes start, end, centre. The arc
    // reaches x = 150,000.
    polygon.addArc(100000, 0, 100000, 50000, 100000, 100000, false);
    polygon.lineTo(0, 100000);
    polygon.close();
    polygon.addSubPolygon(hole({20000, 20000, 30000, 30000}));
    return polygon;
}

/// Stores one shape through its property and reads that into another.
void transfer(Shape& from, Shape& to)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("shape.xml");
    const PropertyCallbacksData nobody(nullptr, {}, nullptr);
    ShapeProperty source("shape", {}, {}, true, &from, nobody);
    ShapeProperty target("shape", {}, {}, true, &to, nobody);

    XmlHelper xml;
    // ASSERT needs a function that returns void, so the result goes out through a parameter. A
    // failure ends only this function and the caller runs on.
    ASSERT_EQ(xml.createNewDoc("Root"), 0);
    ASSERT_EQ(source.writePropertyToXml(xml), 0);
    ASSERT_EQ(xml.saveAndCloseDoc(path), 0);
    ASSERT_EQ(xml.openExitingFile(path), 0);
    ASSERT_EQ(xml.startTraversion("Root"), 0);
    ASSERT_EQ(BaseProperty::readPropertiesFromXML(xml, {&target}), 0);
}

// Taking the shape by value lets callers pass temporaries although the property needs a changeable
// object. The copy starts as a default shape, so its values have to come from the file.
template <class Class>
Class reread(Class shape)
{
    Class copy;
    transfer(shape, copy);
    return copy;
}

TEST(Shapes, MirroringReflectsPointsOnBothSidesOfTheAxis)
{
    Segment line({3, 1}, {8, 9});
    // x becomes 2 * 5 - x, so 3 and 8 turn into 7 and 2; then y becomes 2 * 4 - y, so 1 and 9 turn
    // into 7 and -1.
    line.mirrorX({5, 0});
    line.mirrorY({0, 4});
    EXPECT_EQ(line.startPoint(), Point(7, 7));
    EXPECT_EQ(line.endPoint(), Point(2, -1));
}

TEST(Shapes, FlippingKeepsTheFormOfAnArcWhoseCentreLiesOutsideItsBox)
{
    Segment arc({400, -300}, {400, 300}, {0, 0}, false);
    ASSERT_EQ(arc.boundingRect(), (ShapeRect{400, -300, 100, 600}));
    // The flip is about the middle of the box, x = 450, so x becomes 900 - x and the centre goes
    // from 0 to 900. The sense has to be reversed too, or the arc would run the long way round its
    // circle.
    arc.flipHorizontal(true);
    EXPECT_EQ(arc, Segment({500, -300}, {500, 300}, {900, 0}, true));
    EXPECT_EQ(arc.boundingRect(), (ShapeRect{400, -300, 100, 600}));
}

TEST(Shapes, ARectangleMovesItsCornersAndKeepsItsSize)
{
    Rect flipped(0, 0, 10, 5);
    flipped.flipHorizontal(true);
    flipped.flipVertical(false);
    EXPECT_EQ(flipped.corners(), (Corners{{{10, 0}, {0, 0}, {0, -5}, {10, -5}}}));

    // -20 + 0.5 is truncated to -19.
    Rect turned(0, 0, 10, 20);
    turned.rotateInPlace(90, false);
    EXPECT_EQ(turned.corners(), (Corners{{{0, 0}, {0, 10}, {-19, 10}, {-19, 0}}}));
    EXPECT_EQ(turned.boundingRect(), (ShapeRect{-19, 0, 19, 10}));
    // width() keeps the size from before the turn and takes no part in the rounding of the
    // corners.
    EXPECT_EQ(turned.width(), 10);
}

TEST(Shapes, BoxesHoldArcsAndPens)
{
    Segment stroke({0, 0}, {100, 0});
    stroke.setLineWidth(21);
    EXPECT_EQ(stroke.boundingRect(), (ShapeRect{-10, -10, 120, 20}));
    EXPECT_EQ(Circle(0, 0, 5).boundingRect(), (ShapeRect{-2, -2, 5, 5}));

    Polygon polygon = board();
    // The box runs from 0 to 150,000 and from 0 to 100,000, so its middle is (75,000, 50,000). The
    // hole has to move along.
    EXPECT_EQ(polygon.moveToOrigin(true), Point(-75000, -50000));
    EXPECT_EQ(polygon.boundingRect(), (ShapeRect{-75000, -50000, 150000, 100000}));
    EXPECT_EQ(polygon.subPolygons().at(0).boundingRect(), (ShapeRect{-55000, -30000, 30000, 30000}));
}

TEST(Shapes, AnEmptyPolygonHasNoExtent)
{
    Polygon empty;
    empty.close();
    empty.enlarge(100);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.boundingRect(), ShapeRect());

    Polygon outer = Polygon::fromBox({10, 10, 5, 5});
    outer.addSubPolygon(empty);
    // An empty part that counted as a point at the origin would stretch this box to 15 by 15 from
    // (0, 0).
    EXPECT_EQ(outer.boundingRect(), (ShapeRect{10, 10, 5, 5}));
}

TEST(Shapes, ExtremeCoordinatesSaturate)
{
    Segment line({-2000000000, 2000000000}, {2000000000, 2000000000});
    EXPECT_EQ(line.boundingRect().width, INT_MAX);
    EXPECT_EQ(line.length(), INT_MAX);
    EXPECT_EQ(line.midPoint(), Point(0, 2000000000));
    line.translate(0, 2000000000);
    // The end would land at -4,000,000,000 - 2,000,000,000, which stops at -INT_MAX and not at
    // INT_MIN.
    line.mirrorX({-2000000000, 0});
    EXPECT_EQ(line.endPoint(), Point(-INT_MAX, INT_MAX));
}

TEST(Shapes, SegmentsAreMeasuredAlongTheirWay)
{
    // Results are cut, not rounded: -1.5 becomes -1 and 500 * pi becomes 1570. An arc that ends
    // where it starts is a full circle, with its middle opposite the start.
    const struct
    {
        Segment segment;
        int length;
        Point middle;
    } cases[] = {
        {{{0, 0}, {-3, 4}}, 5, {-1, 2}},
        {{{500, 0}, {-500, 0}, {0, 0}, false}, 1570, {0, 500}},
        {{{500, 0}, {-500, 0}, {0, 0}, true}, 1570, {0, -500}},
        {{{500, 0}, {500, 0}, {0, 0}, false}, 3141, {-500, 0}},
    };
    for (const auto& [segment, length, middle] : cases) {
        EXPECT_EQ(segment.length(), length);
        EXPECT_EQ(segment.midPoint(), middle);
    }

    ShapeRect square;
    float start = 0;
    float span = 0;
    // Radius 500 around (100, 200) gives the corner (-400, -300) and the width 1000; no height is
    // passed in, so that stays 0. A clockwise arc has a negative span.
    ASSERT_TRUE(Segment({100, 700}, {600, 200}, {100, 200}, true)
                    .arcRect(square.x, square.y, square.width, start, span));
    EXPECT_EQ(square, (ShapeRect{-400, -300, 1000, 0}));
    EXPECT_FLOAT_EQ(start, 90);
    EXPECT_FLOAT_EQ(span, -90);
}

TEST(Shapes, GrowingAPolygonShrinksItsHolesAndKeepsItsArcs)
{
    Polygon polygon = board();
    polygon.enlarge(5000);
    EXPECT_EQ(polygon.boundingRect(), (ShapeRect{-5000, -5000, 160000, 110000}));
    EXPECT_EQ(std::ranges::count_if(polygon.segments(), &Segment::isCurve), 1);
    ASSERT_EQ(polygon.subPolygons().size(), 1U);
    EXPECT_FALSE(polygon.subPolygons()[0].isIsland());
    EXPECT_EQ(polygon.subPolygons()[0].boundingRect(), (ShapeRect{25000, 25000, 20000, 20000}));
}

TEST(Shapes, AClockwiseIslandShrinksInwardsButNotAway)
{
    Polygon polygon = Polygon::fromBox({0, 0, 10000, 10000});
    polygon.enlarge(-1000);
    EXPECT_EQ(polygon.boundingRect(), (ShapeRect{1000, 1000, 8000, 8000}));
    // Taking 5000 off each side of 8000 would leave -2000, so the polygon stays as it is.
    polygon.enlarge(-5000);
    EXPECT_EQ(polygon.boundingRect(), (ShapeRect{1000, 1000, 8000, 8000}));
}

TEST(ShapeProperty, StoresEveryKindOfShapeAndTakesOnlyItsOwnKind)
{
    Rect turned(1, 2, 30, 40);
    turned.rotate(30, {5, 5});
    Segment arc({5, 0}, {0, 5}, {1, 1}, true);
    arc.setLineWidth(3);
    EXPECT_EQ(reread(turned), turned);
    EXPECT_EQ(reread(arc), arc);
    EXPECT_EQ(reread(Circle(1, -2, 3)), Circle(1, -2, 3));
    EXPECT_EQ(reread(board()), board());

    Rect other(1, 2, 3, 4);
    // Reading a segment into a rectangle still returns 0, as transfer() asserts, but must leave
    // the target untouched.
    transfer(arc, other);
    EXPECT_EQ(other, Rect(1, 2, 3, 4));
}

} // namespace
} // namespace Tilvane
