/*
 * Checks symbol names and the shapes they stand for. Names are parsed into a structure and written
 * in the other system of units, or turned into a contour whose islands, holes, edges and area are
 * measured. A pad takes its symbol by id, so its name must be resolved before it is outlined. The
 * pattern tests build dot and hatch symbols from sizes and check the name, the pitch and the lines
 * of a tile.
 */
#include "database/symbol_library.h"
#include "support/contours.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Quemora;

namespace {

constexpr double pi = std::numbers::pi;
// Units in a thousandth of an inch; a micron is 400.
constexpr int mil = 10'160;

std::string renamed(const char* name, bool fromMetric)
{
    dml_fsymlib_struc symbol;
    dml_symbol_name other = {};
    EXPECT_EQ(dml__fsymlib_name2struc(name, fromMetric, &symbol), 0) << name;
    // The flag is turned round here, so a name read in one system is written in the other.
    EXPECT_EQ(dml__fsymlib_struc2name(symbol, !fromMetric, other), 0) << name;
    return other;
}

mat_cont_ptr outlineOf(const char* name)
{
    mat_cont* contour = nullptr;
    EXPECT_EQ(dml__fsym_name2cont(name, false, &contour), 0) << name;
    return mat_cont_ptr(contour);
}

} // namespace

TEST(SymbolNames, OnlySizesChangeBetweenTheSystems)
{
    // Sizes are multiplied by 25.4 and rounded to three decimals: 1.234 gives 31.3436, written
    // 31.344, which reads back as 1.234. The percentages 50x25 of the cross and the ring count 3
    // and angle 45 of the moire stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"r0", "r0"},
        {"r1.234", "r31.344"},
        {"s100", "s2540"},
        {"rect10x2.5", "rect254x63.5"},
        {"di10x20", "di254x508"},
        {"donut_r100x80", "donut_r2540x2032"},
        {"bfr1", "bfr25.4"},
        {"bfs1", "bfs25.4"},
        {"cross180x180x18x18x50x25xs", "cross4572x4572x457.2x457.2x50x25xs"},
        {"moire9x18x3x9x180x45", "moire228.6x457.2x3x228.6x4572x45"},
    };
    for (const auto& [imperial, metric] : cases) {
        EXPECT_EQ(renamed(imperial, false), metric);
        EXPECT_EQ(renamed(metric, true), imperial);
    }
    // Outside the table because it does not return: 39.37 mil is 999.998 microns, not 1000.
    EXPECT_EQ(renamed("r1000", true), "r39.37");
}

TEST(SymbolNames, MalformedAndImpossibleOnesAreRefused)
{
    // Besides bad spelling there are impossible shapes, such as a donut whose hole is as large as
    // its outside or a cross with a position of 101 percent. Others outgrow an int: r999999 would
    // be over ten thousand million units across.
    for (const char* name : {"",
                             "r",
                             "R10",
                             "r-1",
                             "r+1",
                             "r1e3",
                             "r 1",
                             "r1.",
                             "r.5",
                             "r1.2345",
                             "r10x",
                             "rect10",
                             "r10x10",
                             "r999999",
                             "donut_r10x10",
                             "cross9x9x1x1x50x50",
                             "cross9x9x1x1x101x50xs",
                             "moire1x1x2.5x1x9x0",
                             "moire1x1x99999x1x9x0",
                             "moire99999x1x3x1x9x0",
                             "dots20x10",
                             "hatch10x20"})
        EXPECT_FALSE(isValidSymbol(QString(name), false)) << name;

    dml_symbol_name name;
    EXPECT_NE(dml__fsymlib_struc2name({dml_fsym_kind::Rectangle, {-1, 1}}, false, name), 0);
}

TEST(SymbolOutlines, HaveTheEdgesAndAreasOfTheirKinds)
{
    // Expected are islands, holes, lines, arcs and the area in square mil. The crosses count their
    // 10 x 4 overlap once: 1000 + 240 - 40 = 1200. In moire5x0x2 the rings have no gap and fuse
    // into a disc of radius 10, which swallows the lines. In moire2x8x2 the rings span radii 8 to
    // 10 and 18 to 20, and the lines, reaching only 5 from the centre, form a third island of 20 +
    // 20 - 4 = 36.
    const std::pair<const char*, Testing::ContourMeasures> cases[] = {
        {"r0", {}},
        {"rect0x0", {}},
        {"rect10x0", {}},
        {"donut_r0x0", {}},
        {"moire0x0x3x0x0x0", {}},
        {"r10", {1, 0, 0, 1, pi * 25}},
        {"s10", {1, 0, 4, 0, 100}},
        {"rect10x6", {1, 0, 4, 0, 60}},
        {"di10x6", {1, 0, 4, 0, 30}},
        {"donut_r10x8", {1, 1, 0, 2, pi * 9}},
        {"bfr10", {2, 0, 4, 2, pi * 25 / 2}},
        {"bfs10", {2, 0, 8, 0, 50}},
        {"cross100x60x10x4x50x50xs", {1, 0, 12, 0, 1000 + 240 - 40}},
        {"cross100x60x10x4x0x0xs", {1, 0, 6, 0, 1000 + 240 - 40}},
        {"moire5x0x2x2x10x30", {1, 0, 0, 1, pi * 100}},
        {"moire2x8x2x2x10x30", {3, 2, 12, 4, pi * (100 - 64 + 400 - 324) + 36}},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        const Testing::ContourMeasures found = Testing::measure(outlineOf(name).get());
        EXPECT_EQ(found.islands, expected.islands);
        EXPECT_EQ(found.holes, expected.holes);
        EXPECT_EQ(found.lines, expected.lines);
        EXPECT_EQ(found.arcs, expected.arcs);
        EXPECT_NEAR(found.area / mil / mil, expected.area, 0.01);
    }

    // The lines join three rings into one island, with four holes inside each ring.
    const Testing::ContourMeasures moire = Testing::measure(outlineOf("moire9x18x3x9x180x0").get());
    EXPECT_EQ(moire.islands, 1);
    EXPECT_EQ(moire.holes, 12);
}

TEST(SymbolOutlines, APadIsOutlinedAsItsSymbolAroundTheOrigin)
{
    dml_feature pad(dml_feature_kind::Pad);
    EXPECT_NE(dml__fsym_name2fsym(1, "oval", true, true, &pad.pad.jobId, &pad.pad.symbolId), 0);
    ASSERT_EQ(dml__fsym_name2fsym(1, "rect10x6", true, true, &pad.pad.jobId, &pad.pad.symbolId), 0);

    mat_cont* contour = nullptr;
    ASSERT_EQ(dml__fsym_contourize_flist(&pad, 1, &contour), 0);
    // Here the name is metric: 10 microns are 4000 units, half of them on each side of the origin.
    EXPECT_EQ(limitsOf(polygonsOf(contour).front().edges), (mat_limits{-2000, -1200, 2000, 1200}));
    mat__cont_free(contour);
}

TEST(PatternSymbols, AreValidUnderNamesThatSayTheirParameters)
{
    dml_symbol_name name;
    ASSERT_EQ(dml__fsym_create_dot_pattern_symbol(1, true, 200'000, 500'200, true, name, nullptr), 0);
    // The sizes divided by 400 give microns, so 500'200 becomes 1250.5.
    EXPECT_STREQ(name, "dots_half500x1250.5");
    EXPECT_TRUE(isValidSymbol(QString(name), true));
    EXPECT_NE(dml__fsym_create_dot_pattern_symbol(1, true, 2, 1, false, name, nullptr), 0);

    int pitch = 0;
    ASSERT_EQ(dml__fsym_create_hatch_pattern_symbol(1, false, 4 * mil, 10 * mil, dml_hatch_type::Slash, name,
                                                    nullptr, &pitch),
              0);
    EXPECT_STREQ(name, "hatch_slash4x10");
    EXPECT_TRUE(isValidSymbol(QString(name), false));
    EXPECT_EQ(pitch, 143'684);
}

TEST(PatternSymbols, HatchLinesRunFromEdgeToEdgeOfTheirTile)
{
    using enum dml_hatch_type;
    const std::pair<dml_hatch_type, std::vector<mat_point>> cases[] = {
        {Vertical, {{500, 0}, {500, 1000}}},
        {Horizontal, {{0, 500}, {1000, 500}}},
        {Slash, {{0, 0}, {1414, 1414}}},
        {BackSlash, {{0, 1414}, {1414, 0}}},
        {Cross, {{500, 0}, {500, 1000}, {0, 500}, {1000, 500}}},
        {DiagCross, {{0, 0}, {1414, 1414}, {0, 1414}, {1414, 0}}},
    };
    for (const auto& [type, expected] : cases) {
        // Two places are enough, as the crossed patterns have one line in each direction.
        dml_feature lines[2];
        int count = 0;
        ASSERT_EQ(dml__fsym_hatch_pattern2flist(100, 1000, type, lines, &count), 0);
        std::vector<mat_point> ends;
        for (const dml_feature& line : std::span(lines, count))
            ends.insert(ends.end(), {line.stroke.start, line.stroke.end});
        EXPECT_EQ(ends, expected);
    }
}
