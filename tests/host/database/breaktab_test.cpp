/*
 * Checks that break tab parameters survive being turned into a symbol and read back, and that the
 * rules accept or refuse the right values. The library's tabs go through both: breaktabRefusal
 * must return an empty text for them, and a tab built from their altered parameters must give
 * those back. The later tests put values to the rules directly, without a symbol.
 */
#include "database/breaktab_library.h"
#include "support/printers.h"

#include <gmock/gmock.h>

using namespace Quemora;

TEST(BreaktabLibrary, HoldsAValidTabOfEachTypeWhoseSymbolGivesItsValuesBack)
{
    ASSERT_EQ(breaktabLibrary().size(), 7u);
    for (const Breaktab& breaktab : breaktabLibrary()) {
        dml_brktab_params params = breaktab.params();
        EXPECT_EQ(breaktab.getUserName(), Breaktab::breaktabTypeToName[int(params.type)]);
        EXPECT_EQ(breaktabRefusal(params), "");

        // Extreme and odd values show up a field that is cut short or lost on the way through the
        // symbol.
        params.holeOffset = INT_MIN;
        params.edgeEntry = 7;
        dml_brktab_info info = {Breaktab("mine", params).getBreaktabSymbol()};
        ASSERT_EQ(dml__brktab_get_breaktab_info(&info), 0);
        EXPECT_EQ(info.params, params);
    }

    dml_brktab_info none = {Breaktab().getBreaktabSymbol()};
    EXPECT_NE(dml__brktab_get_breaktab_info(&none), 0);
}

TEST(BreaktabRules, AcceptHolesOfAThousandthOfAnInchOrOfAMillimetre)
{
    for (const int d : {10'160, 400}) {
        for (int type = 0; type < 7; ++type)
            EXPECT_EQ(dml__brktab_validate_brk_params(dml_brktab_type(type), 10 * d, 0, d, 30, 3, d, 2 * d,
                                                      2 * d, d, false),
                      0);
    }
    EXPECT_EQ(dml__brktab_validate_brk_params(dml_brktab_type::Angled, 4000, 0, 0, 30, 0, 0, 0, 0, 0, false),
              0);
    // Three holes of diameter 400 set 399 apart run into each other by one unit.
    EXPECT_NE(
        dml__brktab_validate_brk_params(dml_brktab_type::Perforated, 4000, 0, 0, 0, 3, 400, 399, 0, 0, false),
        0);
}

TEST(BreaktabRules, SayWhatCannotBeCut)
{
    using enum dml_brktab_type;
    const std::pair<dml_brktab_params, const char*> cases[] = {
        {{.type = Simple, .length = 0}, "length of the break tab"},
        {{.type = dml_brktab_type(7), .length = 9}, "type"},
        {{.type = Inverted, .length = 9, .exitEntryLength = -1}, "length of exit"},
        {{.type = Angled, .length = 9, .exitEntryAngle = 180}, "angle"},
        {{.type = Perforated, .length = 9, .holeCount = 1}, "diameter"},
        {{.type = Perforated, .length = 9, .holeCount = 2, .holeDiameter = 3, .holeSpacing = 2}, "overlap"},
    };
    for (const auto& [params, reason] : cases)
        EXPECT_THAT(breaktabRefusal(params).toStdString(), testing::HasSubstr(reason));

    // The spacing stays 0, less than the diameter of 3, yet a Simple tab is not judged by its
    // holes.
    EXPECT_EQ(breaktabRefusal({.type = Simple, .length = 9, .holeCount = 2, .holeDiameter = 3}), "");
}
