/*
 * Exercises the geometry calls on polygons, contours, strokes, limits, transforms, curves and
 * distances with figures that can be worked out by hand. Shapes are built from edges, passed to
 * the C-style calls, and read back through limitsOf, measure or the returned structures. Calls
 * that may exchange a polygon or contour take the address of its handle, so the handle has to be
 * read again afterwards. Counterclockwise outlines count as islands and clockwise ones as holes.
 */
#include "geometry/plane.h"
#include "support/contours.h"

#include <quemora/gen_memory.h>
#include <quemora/mat_transform.h>

#include <gmock/gmock.h>

using namespace Quemora;
using Testing::measure;

namespace {

constexpr double pi = std::numbers::pi;

// A full circle is one arc whose start and end coincide, so only the direction tells an island
// (counterclockwise) from a hole.
Outline ring(int radius, bool clockwise, int x = 0)
{
    return {arcEdge({x + radius, 0}, {x + radius, 0}, {x, 0}, clockwise)};
}

mat_limits limitsOf(const mat_shape& shape)
{
    mat_limits limits;
    mat__trans_shape_limits(shape, &limits);
    return limits;
}

} // namespace

TEST(HostPolygon, IsClosedOrientedAndGrownThroughItsHandle)
{
    mat_poly* polygon = nullptr;
    ASSERT_EQ(mat__poly_create_fn(1, &polygon), 0);
    // The ends do not meet: two edges are missing along the top and the bottom. The outline still
    // has four edges after closing and growing. It runs clockwise, hence no island until its
    // direction is changed.
    const mat_edge edges[] = {lineEdge({0, 0}, {0, 1000}), lineEdge({2000, 1000}, {2000, 0})};
    ASSERT_EQ(mat__poly_add_edges(&polygon, edges, 2), 0);
    ASSERT_EQ(mat__poly_close(polygon), 0);
    EXPECT_EQ(polygon->first.kind, mat_edge_kind::Start);
    EXPECT_TRUE(polygon->closed);
    EXPECT_FALSE(polygon->island);
    EXPECT_NE(mat__poly_add_edges(&polygon, edges, 1), 0);

    ASSERT_EQ(mat__poly_change_dir(polygon), 0);
    EXPECT_TRUE(polygon->island);
    bool hasResult = false;
    ASSERT_EQ(mat__cont_enlarge(&polygon, 100, &hasResult), 0);
    EXPECT_EQ(limitsOf(mat_shape(polygon)), (mat_limits{-100, -100, 2100, 1100}));

    const mat_poly* grown = nullptr;
    ASSERT_EQ(mat__cont_get_first_poly(polygon, &grown), 0);
    mat_edge edge;
    EXPECT_EQ(mat__poly_get_edge(grown, 3, &edge), 0);
    EXPECT_NE(mat__poly_get_edge(grown, 4, &edge), 0);
    mat__poly_free(polygon);
}

TEST(HostContour, SortsFromTheOutsideInAndNestsOnlyHolesInIslands)
{
    mat_cont* contour =
        makeContour({ring(100, true), ring(400, false), ring(200, false), ring(300, true)}).release();
    int* indices = nullptr;
    int count = 0;
    ASSERT_EQ(mat__cont_get_sorted_poly(contour, &indices, &count), 0);
    // The indices refer to the order of insertion: radii 400, 300, 200, 100 stand at 1, 3, 2, 0.
    // The caller frees the array.
    EXPECT_THAT(std::vector(indices, indices + count), testing::ElementsAre(1, 3, 2, 0));
    gen__mem_free(indices);
    EXPECT_EQ(mat__cont_make_inh(&contour), 0);

    // This hole spans x from 950 to 1050, outside the ring of radius 400, so no island can hold
    // it. Nesting fails, but the polygon stays and is counted as the third hole.
    const mat_cont_ptr stray = makeContour({ring(50, true, 1000)});
    ASSERT_EQ(mat__cont_add_phys_poly(&contour, &polygonsOf(stray.get()).front()), 0);
    EXPECT_NE(mat__cont_make_inh(&contour), 0);
    EXPECT_EQ(measure(contour).holes, 3);
    mat__cont_free(contour);
}

TEST(HostStroke, CoversItsLengthAndItsEnds)
{
    const auto line = [](mat_point end, int width, bool square) {
        mat_cont* contour = nullptr;
        EXPECT_EQ(mat__cont_line({}, end, mat_width_word(width, square), &contour), 0);
        // The temporary mat_cont_ptr takes ownership and frees the contour once its area has been
        // read.
        return measure(mat_cont_ptr(contour).get()).area;
    };
    const auto arc = [](mat_point end, bool clockwise, int width) {
        mat_cont* contour = nullptr;
        EXPECT_EQ(mat__cont_arc({{1000, 0}, end, {}, clockwise}, mat_width_word(width, false), &contour), 0);
        return measure(mat_cont_ptr(contour).get()).area;
    };

    const double ends = pi * 50 * 50;
    EXPECT_NEAR(line({300, 400}, 100, false), 500 * 100 + ends, 1);
    // Square ends add half the width at each end, 500 + 2 * 50 = 600; round ends add two half
    // discs instead.
    EXPECT_NEAR(line({300, 400}, 100, true), 600 * 100, 1);
    EXPECT_NEAR(line({}, 100, false), ends, 1);
    EXPECT_NEAR(line({300, 400}, 0, false), 0, 1);
    EXPECT_NEAR(arc({0, 1000}, false, 100), 500 * pi * 100 + ends, 1);
    EXPECT_NEAR(arc({0, 1000}, true, 100), 1500 * pi * 100 + ends, 1);
    // The caps of a full circle lie on the ring itself, yet they are still counted in the area.
    EXPECT_NEAR(arc({1000, 0}, true, 100), 2000 * pi * 100 + ends, 1);
    // Half the width, 1500, exceeds the radius 1000, so the inner side shrinks to the centre and a
    // quarter disc of radius 2500 remains, plus the caps.
    EXPECT_NEAR(arc({0, 1000}, false, 3000), pi * 2500 * 2500 / 4 + pi * 1500 * 1500, 1);
}

TEST(HostLimits, HoldThePenAndTheBulgeOfAnArc)
{
    // Limits are left, bottom, right, top. A pen of 101 gives the box of a square-ended stroke 100
    // wide: along the direction (0.6, 0.8) its corners reach 50 * (0.6 + 0.8) = 70. The clockwise
    // arc takes the long way round, so only its top stays at the end points, 80 + 10 = 90.
    const struct
    {
        mat_shape shape;
        mat_limits limits;
    } cases[] = {
        {mat_shape(mat_line_stroke{{0, 0}, {300, 400}, 100}), {-50, -50, 350, 450}},
        {mat_shape(mat_line_stroke{{0, 0}, {300, 400}, 101}), {-70, -70, 370, 470}},
        {mat_shape(mat_arc_stroke{{{60, 80}, {-60, 80}, {}, false}, 0}), {-60, 80, 60, 100}},
        {mat_shape(mat_arc_stroke{{{60, 80}, {-60, 80}, {}, true}, 20}), {-110, -110, 110, 90}},
        {mat_shape(mat_arc_stroke{{{60, 80}, {60, 80}, {}, true}, 0}), {-100, -100, 100, 100}},
        {mat_shape(mat_line_stroke{{INT_MIN, 0}, {INT_MAX, 0}, 10}), {INT_MIN, -5, INT_MAX, 5}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(limitsOf(test.shape), test.limits);
}

TEST(HostTransform, TurnsClockwiseByCodeOrByAngle)
{
    // With a rotation code of 1 the angle of 45 is ignored; both transforms are a quarter turn
    // that takes (800, 500) to (500, -800).
    for (const mat_transform& turn :
         {mat_transform{.rotation = 1, .angle = 45}, {.rotation = mat_free_rotation, .angle = -270}}) {
        mat_limits limits = {0, 0, 800, 500};
        mat__trans_limits_local2world(&limits, turn);
        EXPECT_EQ(limits, (mat_limits{0, -800, 500, 0}));
    }
    const Outline turned =
        transformed({lineEdge({}, {1000, 0})}, {.rotation = mat_free_rotation, .angle = 30});
    EXPECT_EQ(turned.front().end, (mat_point{866, -500}));

    EXPECT_EQ(mat__trans_mod_rot(-90), 270);
    EXPECT_EQ(mat__trans_mod_rot(360), 0);
    // A plain remainder of -360 would be negative zero, which compares equal to 0 but keeps its
    // sign.
    EXPECT_FALSE(std::signbit(mat__trans_mod_rot(-360)));
}

TEST(HostCurve, HasASignedSweepWhoseHalfLeadsToItsMiddle)
{
    const struct
    {
        mat_curve curve;
        double sweep;
        mat_point middle;
    } cases[] = {
        {{{0, 500}, {-500, 0}, {}, false}, pi / 2, {-354, 354}},
        {{{0, 500}, {-500, 0}, {}, true}, -3 * pi / 2, {354, -354}},
        {{{0, 500}, {0, -500}, {}, true}, -pi, {500, 0}},
        {{{0, 500}, {0, 500}, {}, false}, 2 * pi, {0, -500}},
    };
    // The curve is copied, since converting back from angles overwrites its end. Halving a sweep
    // of -3 * pi / 2 from pi / 2 leads to -pi / 4, which is (354, -354).
    for (auto [curve, sweep, middle] : cases) {
        mat_curve_angles angles;
        ASSERT_EQ(mat__trans_curve_representation(&curve, mat_curve_mode::ToAngles, &angles), 0);
        EXPECT_DOUBLE_EQ(angles.diameter, 1000);
        EXPECT_DOUBLE_EQ(angles.start, pi / 2);
        EXPECT_DOUBLE_EQ(angles.sweep, sweep);

        angles.sweep /= 2;
        ASSERT_EQ(mat__trans_curve_representation(&curve, mat_curve_mode::FromAngles, &angles), 0);
        EXPECT_EQ(curve.end, middle);
    }
}

TEST(HostDistance, FindsTheNearestPointOfTheBoundaryFromEitherSide)
{
    const mat_cont_ptr dome = makeContourWithHoles({arcEdge({500, 0}, {-500, 0}, {}, false)}, {});
    // The second point lies inside, 100 from the arc and 320 from the chord that closes the dome,
    // so the arc wins.
    const std::pair<mat_point, mat_point> cases[] = {
        {{600, 800}, {300, 400}}, {{240, 320}, {300, 400}}, {{100, -700}, {100, 0}}, {{900, -50}, {500, 0}}};
    for (const auto& [point, nearest] : cases) {
        mat_closest_points points;
        ASSERT_EQ(mat__dist(mat_shape(point), mat_shape(dome.get()), &points, nullptr), 0);
        EXPECT_EQ(points.first, point);
        EXPECT_EQ(points.second, nearest);
    }
}
