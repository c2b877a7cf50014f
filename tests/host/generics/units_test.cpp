/*
 * Checks the conversion of lengths between units and into whole host pixels, of which 400,000 make
 * a millimetre.
 */
#include <quemora/units.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace QuemoraGenerics::Units;
using enum UnitsEnum;

TEST(Units, LengthsRoundToTheNearestHostUnitAndSaturate)
{
    // Too large a length stops at this value or its negative, not at INT_MIN, and NAN gives 0.
    // Halves round away from zero, so -12.5 becomes -13.
    constexpr int largest = std::numeric_limits<int>::max();
    const struct
    {
        double value;
        UnitsEnum units;
        int pixels;
    } cases[] = {
        {1, Inch, 10'160'000}, {0.2f, Mm, 80'000},   {10, Mil, 101'600},
        {-1, Micron, -400},    {12.5, Pixel, 13},    {-12.5, None, -13},
        {1e9, Mm, largest},    {-1e9, Mm, -largest}, {NAN, Mm, 0},
    };
    for (const auto& [value, units, pixels] : cases)
        EXPECT_EQ(units2Pixels(value, units), pixels) << value << ' ' << enum2Name(units);
}

TEST(Units, NoneConvertsNothing)
{
    EXPECT_DOUBLE_EQ(units2Units(2, Inch, Mm), 50.8);
    EXPECT_EQ(units2Units(2, Inch, None), 2);
    EXPECT_EQ(units2Units(2, None, Mm), 2);
}

TEST(Units, AValueKeepsItsScaleInTheOtherSystem)
{
    // 2 mil becomes 50.8 micron and not 0.0508 mm: the small unit of one system is paired with the
    // small unit of the other.
    EXPECT_DOUBLE_EQ(gen__quemora_units_convert_2(2, gen_units_kind::Mil, gen_units_enum::Metric), 50.8);
    EXPECT_STREQ(gen__quemora_cur_units_str(gen_units_kind::Mil, gen_units_enum::Metric), "micron");
    EXPECT_EQ(gen__quemora_units_convert_2(2, gen_units_kind::Mil, gen_units_enum::Imperial), 2);
    EXPECT_STREQ(gen__quemora_cur_units_str(gen_units_kind::Mil, gen_units_enum::None), "mil");
}
