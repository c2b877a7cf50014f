/*
 * Tests how mat__cont_enlarge grows and shrinks contours, where a positive amount grows the solid
 * and narrows its holes. Outlines are written in millimetres, converted to integer coordinates by
 * at, made into contours and passed through enlarge. Simple shapes are compared with areas and
 * edge counts worked out by hand, while random smooth ones are checked by their distance from an
 * untouched source. The remaining cases cover results that vanish, leave the coordinate range or
 * start from meaningless input.
 */
#include "geometry/arc.h"
#include "support/contours.h"

#include <quemora/mat_transform.h>

#include <gtest/gtest.h>

#include <random>

using namespace Quemora;
using Testing::measure;

namespace {

constexpr int mm = 400'000;
constexpr int micron = 400;
constexpr double pi = std::numbers::pi;

// Rounds to the integer grid, whose int range ends at about 5368 mm on either side of zero.
mat_point at(double x, double y)
{
    return rounded(QPointF(x, y) * mm);
}

// The corners run counterclockwise, the direction of an island.
Outline rectangle(double left, double bottom, double right, double top)
{
    return outlineThrough({at(left, bottom), at(right, bottom), at(right, top), at(left, top)});
}

// Used for boundaries and holes alike, always counterclockwise: the argument of
// makeContourWithHoles in which it is passed decides which of the two it becomes.
Outline circle(double x, double y, double radius)
{
    return {arcEdge(at(x + radius, y), at(x + radius, y), at(x, y), false)};
}

/// 80 by 50 mm with corners of radius 5. The lines come from bridging the gaps.
Outline roundedRectangle()
{
    return {arcEdge(at(75, 0), at(80, 5), at(75, 5), false),
            arcEdge(at(80, 45), at(75, 50), at(75, 45), false),
            arcEdge(at(5, 50), at(0, 45), at(5, 45), false), arcEdge(at(0, 5), at(5, 0), at(5, 5), false)};
}

/// 30 by 20 mm with a slot 2 wide and 10 deep in the top.
Outline slotted()
{
    return outlineThrough(
        {at(0, 0), at(30, 0), at(30, 20), at(16, 20), at(16, 10), at(14, 10), at(14, 20), at(0, 20)});
}

// Grows or shrinks by an amount in host units. The pointer gives up its contour because the call
// may replace it through the handle, and takes back whatever the handle holds afterwards, also on
// failure. True needs both a zero status and a result, so a shape that would vanish gives false
// while the contour remains usable.
bool enlarge(mat_cont_ptr& contour, int amount)
{
    mat_cont* handle = contour.release();
    bool hasResult = false;
    const int status = mat__cont_enlarge(&handle, amount, &hasResult);
    contour.reset(handle);
    return status == 0 && hasResult;
}

double distanceTo(const mat_cont_ptr& contour, mat_point point)
{
    mat_closest_points points;
    // No distance is negative, so a failed call cannot pass for a distance of 0.
    double distance = -1;
    EXPECT_EQ(mat__dist(mat_shape(point), mat_shape(contour.get()), &points, &distance), 0);
    return distance;
}

} // namespace

TEST(Offset, GivesTheEdgesAndAreasWorkedOutByHand)
{
    const Outline ell = outlineThrough({at(0, 0), at(20, 0), at(20, 10), at(10, 10), at(10, 20), at(0, 20)});
    // Sides of 30, 40 and 50 and an area of 600 give an incircle of radius 2 * 600 / 120 = 10.
    // Growing by 1 thus scales the triangle by 11 / 10.
    const Outline triangle = outlineThrough({at(0, 0), at(40, 0), at(0, 30)});
    const Outline halves = {arcEdge(at(10, 0), at(-10, 0), {}, false),
                            arcEdge(at(-10, 0), at(10, 0), {}, false)};
    // The clockwise arc cuts a half disc of radius 5 into the top. Grown by 1, its radius falls to
    // 4 about the same centre while the top rises by 1, so two short upright lines join them: five
    // sides and two joins make 7 lines.
    const Outline notched = {lineEdge(at(0, 0), at(30, 0)), lineEdge(at(30, 20), at(20, 20)),
                             arcEdge(at(20, 20), at(10, 20), at(15, 20), true),
                             lineEdge(at(10, 20), at(0, 20))};
    // The bridge between the two blocks is 1 mm high and disappears when shrunk by 1, leaving two
    // squares of 8 by 8.
    const Outline dumbbell = outlineThrough(
        {at(0, 0), at(30, 0), at(30, 10), at(20, 10), at(20, 1), at(10, 1), at(10, 10), at(0, 10)});
    // A neck 1 mm wide leads to a chamber of 10 by 10. Growing by 1 closes the neck and cuts the
    // chamber off as a hole of 8 by 8.
    const Outline bottle =
        outlineThrough({at(0, 0), at(30, 0), at(30, 20), at(15.5, 20), at(15.5, 15), at(20, 15), at(20, 5),
                        at(10, 5), at(10, 15), at(14.5, 15), at(14.5, 20), at(0, 20)});
    const Outline board = rectangle(0, 0, 80, 50);
    // Amounts are in millimetres and areas in square millimetres. Expected measures are islands,
    // holes, lines, arcs and area. Sharp corners stay mitred, so the grown rectangle still has 4
    // lines and no arc. A rounded corner changes its radius instead: 5 + 1 = 6 leaves out (4 - pi)
    // * 36 over the four corners, and at radius 0 the arcs are gone.
    const struct
    {
        const char* name;
        Outline boundary;
        std::vector<Outline> holes;
        double amount;
        Testing::ContourMeasures expected;
    } cases[] = {
        {"rectangle", board, {}, 1, {1, 0, 4, 0, 82 * 52}},
        {"rectangle shrunk", board, {}, -5, {1, 0, 4, 0, 70 * 40}},
        {"rounded", roundedRectangle(), {}, 1, {1, 0, 4, 4, 82 * 52 - (4 - pi) * 36}},
        {"rounded shrunk", roundedRectangle(), {}, -2, {1, 0, 4, 4, 76 * 46 - (4 - pi) * 9}},
        {"rounded shrunk by its radius", roundedRectangle(), {}, -5, {1, 0, 4, 0, 70 * 40}},
        {"rounded shrunk beyond its radius", roundedRectangle(), {}, -12, {1, 0, 4, 0, 56 * 26}},
        {"triangle with an incircle of radius 10", triangle, {}, 1, {1, 0, 3, 0, 600 * 1.1 * 1.1}},
        {"concave", ell, {}, 1, {1, 0, 6, 0, 22 * 22 - 100}},
        {"concave shrunk", ell, {}, -1, {1, 0, 6, 0, 18 * 18 - 100}},
        {"slot narrowed", slotted(), {}, 0.5, {1, 0, 8, 0, 31 * 21 - 10}},
        {"slot just closed", slotted(), {}, 1, {1, 0, 4, 0, 32 * 22}},
        {"slot closed", slotted(), {}, 3, {1, 0, 4, 0, 36 * 26}},
        {"round notch", notched, {}, 1, {1, 0, 7, 1, 32 * 22 - 8 - pi * 16 / 2}},
        {"round notch closed", notched, {}, 6, {1, 0, 4, 0, 42 * 32}},
        {"neck closed", bottle, {}, 1, {1, 1, 8, 0, 32 * 22 - 64}},
        {"neck broken", dumbbell, {}, -1, {2, 0, 8, 0, 2 * 64}},
        {"circle", circle(3, 4, 10), {}, 1, {1, 0, 0, 1, pi * 121}},
        {"circle of two halves shrunk", halves, {}, -9, {1, 0, 0, 1, pi}},
        {"hole", board, {circle(20, 20, 3)}, 1, {1, 1, 4, 1, 82 * 52 - pi * 4}},
        {"hole closed", board, {circle(20, 20, 3)}, 4, {1, 0, 4, 0, 88 * 58}},
        {"holes joined",
         board,
         {rectangle(10, 10, 20, 20), rectangle(21, 10, 31, 20)},
         -1,
         {1, 1, 8, 0, 78 * 48 - 23 * 12}},
    };
    for (const auto& test : cases) {
        // Turning leaves areas and counts unchanged, but at 17 degrees the edges leave the axes
        // and their ends are rounded to the grid.
        for (const double angle : {0.0, 17.0}) {
            // Turned, edges that should just meet miss each other by the rounding.
            if (angle != 0 && std::string_view(test.name) == "slot just closed")
                continue;

            SCOPED_TRACE(testing::Message() << test.name << " at " << angle);
            const mat_transform turn = {.rotation = mat_free_rotation, .angle = angle};
            // Holes and boundary need the same turn, or the gaps between them would change.
            std::vector<Outline> holes;
            for (const Outline& hole : test.holes)
                holes.push_back(transformed(hole, turn));
            mat_cont_ptr contour = makeContourWithHoles(transformed(test.boundary, turn), holes);

            ASSERT_TRUE(enlarge(contour, int(test.amount * mm)));
            const Testing::ContourMeasures found = measure(contour.get());
            EXPECT_EQ(found.islands, test.expected.islands);
            EXPECT_EQ(found.holes, test.expected.holes);
            EXPECT_EQ(found.lines, test.expected.lines);
            EXPECT_EQ(found.arcs, test.expected.arcs);
            // Dividing twice keeps the arithmetic in double; mm * mm would overflow int.
            EXPECT_NEAR(found.area / mm / mm, test.expected.area, 0.002);
            // The outer boundary is expected ahead of its holes.
            EXPECT_TRUE(polygonsOf(contour.get()).front().island);
        }
    }
}

TEST(Offset, ArcsKeepTheirCentresAndMitresFollowTheirTangents)
{
    // The gap between the arc's ends is closed by a straight base. Grown by 2, the arc keeps its
    // centre and gets radius 12; at its ends the tangents are upright, so lines run down from (12,
    // 0) and (-12, 0) to the lowered base at y = -2. That makes four edges.
    mat_cont_ptr half = makeContourWithHoles({arcEdge(at(10, 0), at(-10, 0), {}, false)}, {});
    ASSERT_TRUE(enlarge(half, 2 * mm));

    const Outline& edges = polygonsOf(half.get()).front().edges;
    ASSERT_EQ(edges.size(), 4u);
    const mat_edge arc = *std::ranges::find(edges, mat_edge_kind::Arc, &mat_edge::kind);
    EXPECT_EQ(arc.start, at(12, 0));
    EXPECT_EQ(arc.end, at(-12, 0));
    EXPECT_EQ(arc.centre, at(0, 0));
    EXPECT_FALSE(arc.clockwise);
    EXPECT_EQ(distanceTo(half, at(12, -2)), 0);
}

TEST(Offset, ASmoothOutlineOfRandomArcsIsFollowedWithinAMicron)
{
    std::mt19937 random(1);
    // Scales the raw generator output, whose sequence the standard fixes; the library's
    // distributions may differ between implementations.
    const auto between = [&](double low, double high) {
        return low + (high - low) * double(random()) / double(random.max());
    };

    for (int round = 0; round < 30; ++round) {
        // Half circles of all sizes that bulge up and down in turn, joined at the back by one more.
        Outline wave;
        mat_point point = {};
        // Each half circle starts where the last one ended and runs to the left. The odd count
        // matters: the seventh bulges up and so ends heading down, straight into the line that
        // leads to the back arc.
        for (int i = 0; i < 7; ++i) {
            const int radius = int(between(0.3, 6) * mm);
            wave.push_back(arcEdge(point, {point.x - 2 * radius, 0}, {point.x - radius, 0}, i % 2));
            point = wave.back().end;
        }
        // Starting 10 mm down keeps this arc clear of the waves, which reach down 6 mm at most.
        // Two bridging lines complete the outline without a corner.
        wave.push_back(arcEdge({point.x, -10 * mm}, {0, -10 * mm}, {point.x / 2, -10 * mm}, false));

        const mat_cont_ptr source = makeContourWithHoles(
            transformed(wave, {.rotation = mat_free_rotation, .angle = between(0, 360)}), {});
        const int amount = int(between(-3, 3) * mm);
        // Built from a copy of the edges, because the source is still needed to measure distances
        // after this contour has changed.
        mat_cont_ptr result = makeContour({polygonsOf(source.get()).front().edges});
        ASSERT_TRUE(enlarge(result, amount));
        // The source has two lines and every join is smooth, so no mitre may add another.
        EXPECT_LE(measure(result.get()).lines, 2) << round;
        EXPECT_LE(measure(result.get()).arcs, 12) << round;

        for (const Polygon& polygon : polygonsOf(result.get())) {
            for (const mat_edge& edge : polygon.edges) {
                const Arc arc = arcOf(edge);
                const QPointF middle = isCurved(edge) ? arc.pointAt(arc.start + arc.sweep / 2)
                                                      : (exact(edge.start) + exact(edge.end)) / 2;
                // A point nearer to the source than the amount would belong to a piece that should
                // have been cut away. The middle is checked too, since an arc can have correct
                // ends and still bulge wrongly.
                EXPECT_NEAR(distanceTo(source, edge.start), std::abs(amount), micron) << round;
                EXPECT_NEAR(distanceTo(source, rounded(middle)), std::abs(amount), micron) << round;
            }
        }
    }
}

TEST(Offset, WhatVanishesOrOutgrowsTheCoordinatesStaysAsItWas)
{
    // Shrinking by 25 mm is the exact limit: the 50 mm height of the boards and the radius of the
    // circle both come down to zero.
    for (const int amount : {-25 * mm, -26 * mm, -300 * mm, INT_MIN, INT_MAX}) {
        for (const Outline& outline : {rectangle(0, 0, 80, 50), roundedRectangle(), circle(0, 0, 25)}) {
            mat_cont_ptr contour = makeContourWithHoles(outline, {});
            const double area = measure(contour.get()).area;
            EXPECT_FALSE(enlarge(contour, amount)) << amount;
            // Exact equality is intended: the contour has to be left alone, not rebuilt with a
            // nearly equal area.
            EXPECT_EQ(measure(contour.get()).area, area);
        }
    }
}

TEST(Offset, SenselessOutlinesDoNoHarm)
{
    std::mt19937 random(2);
    // Two times in three a random value, shifted by 0 to 31 bits so that small and huge magnitudes
    // both occur; otherwise one of the extremes.
    const auto number = [&] {
        constexpr int extremes[] = {INT_MIN, INT_MAX, 0, 1, -1};
        return random() % 3 ? int(random()) >> random() % 32 : extremes[random() % std::size(extremes)];
    };
    const auto point = [&] { return mat_point{number(), number()}; };

    for (int round = 0; round < 20; ++round) {
        // The centre is unrelated to the ends, so the arc generally has no single radius.
        const Outline outline = {arcEdge(point(), point(), point(), round % 2), lineEdge(point(), point())};
        mat_cont_ptr contour = makeContourWithHoles(transformed(outline, {.rotation = number()}), {});
        // Success is not required here; whatever comes back must still consist of closed polygons.
        enlarge(contour, number());
        for (const Polygon& polygon : polygonsOf(contour.get()))
            EXPECT_EQ(polygon.edges.front().start, polygon.edges.back().end);
    }
}
