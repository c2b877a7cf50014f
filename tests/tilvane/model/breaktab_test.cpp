/*
 * Checks break tabs: where a command previews them on a board outline, which symbol values it
 * takes and accepts, and which properties it offers. The previews run on a board with one rounded
 * corner, so that lines and an arc are both met, and compare whole lists of positions, order
 * included. The property tests change a command through commitProperty() or postCB() and read it
 * back through a PropertyList, which shows lengths in the units asked for.
 */
#include "model/qz_command/qz_breaktab_command.h"
#include "support/printers.h"
#include "support/property_edits.h"

#include <quemora/gen_log.h>

namespace Tilvane {
namespace {

using Testing::commitProperty;
using Places = std::vector<std::pair<int, int>>;

// The holes are 0.02 wide and 0.03 apart, so they do not overlap. Tests that change the diameter
// depend on this room of 0.01.
BreakTabSymbol tabOf(BreakTabType type, float length)
{
    BreakTabSymbol symbol;
    symbol.setValues(type, length, 0.02f, 30, {.count = 3, .diameter = 0.02f, .spacingBetweenBytes = 0.03f});
    return symbol;
}

// Turns the points into pairs of whole numbers, which can be compared with a table and printed.
Places placesOn(const AddBreakTabCommand& command, const Polygon& board)
{
    Places places;
    for (const Point& point : command.previewTabPositions(board))
        places.emplace_back(point.x(), point.y());
    return places;
}

/// 3000 by 2000, with the lower right corner rounded by 1000.
Polygon roundedBoard()
{
    Polygon board;
    board.addLine(0, 0, 2000, 0);
    board.addArc(2000, 0, 2000, 1000, 3000, 1000, false);
    board.lineTo(3000, 2000);
    board.lineTo(0, 2000);
    board.close();
    return board;
}

TEST(BreakTabPreview, MultiplePlacementMarksThirdsOfLinesAndMiddlesOfArcsLongerThanTheTab)
{
    // The bottom line is 2000 long and a third is cut to 666 before it is doubled, hence 1332 and
    // not 1333. Lines are walked in the outline's direction, so the top runs from 3000 down to 0.
    // The arc about (2000, 1000) belongs to the right side and has its middle at (2707, 293). At a
    // tab length of 1000 the right line, just as long, drops out, while the arc of about 1571
    // stays; at 2000 only the top line of 3000 is left.
    const struct
    {
        TabSide side;
        float length;
        Places places;
    } cases[] = {
        {TabSide::BottomSide, 100, {{666, 0}, {1332, 0}}},
        {TabSide::TopSide, 100, {{2000, 2000}, {1000, 2000}}},
        {TabSide::LeftSide, 100, {{0, 1334}, {0, 668}}},
        {TabSide::RightSide, 100, {{2707, 293}, {3000, 1333}, {3000, 1666}}},
        {TabSide::RightSide, 1000, {{2707, 293}}},
        {TabSide::AllSides, 2000, {{2000, 2000}, {1000, 2000}}},
        {TabSide{5}, 100, {}},
    };
    for (const auto& [side, length, places] : cases) {
        AddBreakTabCommand command;
        command.setBreakTabSymbol(tabOf(BreakTabType::Simple, length));
        command.setMultiplePlacement(side, TabStart::CenterOut, TabFollow::FollowSide, {}, {}, {},
                                     UnderComponents::Yes);
        EXPECT_EQ(placesOn(command, roundedBoard()), places) << int(side) << ' ' << length;
        // An outline without any lines gives no places.
        EXPECT_EQ(placesOn(command, {}), Places());
    }
}

TEST(BreakTabPreview, SinglePlacementTakesTheNearestPointOfTheProfile)
{
    using enum TabSide;
    using enum TabStart;
    using enum SpacingType;
    // With all sides the sign of a distance is dropped, so -300 gives x = 300 on top and bottom,
    // and from the centre the distance has no effect. On one side -200 from the centre goes left,
    // to 1300. A percentage is a fraction of the side: 0.25 of 3000 is 750, so from the right
    // 2250. On the bottom, 250 from the right is (2750, 0), which is (750, -1000) from the arc's
    // centre; shortened from 1250 to the radius 1000 that is (2600, 200). A start that does not
    // suit the side, or an unknown value, gives nothing.
    const struct
    {
        TabSide side;
        TabStart start;
        TabSpacing distance;
        Places places;
    } cases[] = {
        {AllSides, LeftToRight, {InWorkingUnits, -300}, {{300, 2000}, {300, 0}}},
        {AllSides, TopDown, {InWorkingUnits, 300}, {{0, 1700}, {3000, 1700}}},
        {AllSides, CenterOut, {InPercentage, 0.25f}, {{1500, 2000}, {1500, 0}, {0, 1000}, {3000, 1000}}},
        {TopSide, RightToLeft, {InPercentage, 0.25f}, {{2250, 2000}}},
        {TopSide, CenterOut, {InWorkingUnits, -200}, {{1300, 2000}}},
        {LeftSide, BottomUp, {InPercentage, 0.25f}, {{0, 500}}},
        {BottomSide, RightToLeft, {InWorkingUnits, 250}, {{2600, 200}}}, // on the arc: a 3-4-5 triangle
        {LeftSide, LeftToRight, {}, {}},
        {TabSide{-1}, CenterOut, {}, {}},
        {TopSide, TabStart{5}, {}, {}},
        {TopSide, CenterOut, {SpacingType{2}, 1}, {}},
    };
    for (const auto& [side, start, distance, places] : cases) {
        AddBreakTabCommand command;
        command.setSinglePlacement(side, start, {}, {}, distance, UnderComponents::Yes);
        EXPECT_EQ(placesOn(command, roundedBoard()), places) << int(side) << ' ' << int(start);
    }
}

TEST(BreakTabSymbol, TakesFromTheHostOnlyTheMouseBiteValuesThatItsTypeUses)
{
    // Model units to a millimetre: the host's lengths are whole units, the symbol's are
    // millimetres.
    constexpr int mm = 400'000;
    // The host's list has another order than the parameters. Its 3/4 and 1/8 mm belong to the
    // third and fourth, which the angled perforated type leaves at 0.002 and 0, and a type without
    // holes takes none of them.
    const std::pair<BreakTabType, MouseBitesParams> cases[] = {
        {BreakTabType::Angled, {}},
        {BreakTabType::AngledPerforated, {5, 0.5f, 0.002f, 0, -0.25f, 1}},
        {BreakTabType::MultiPerforated, {5, 0.5f, 0.75f, 0.125f, -0.25f, 1}},
    };
    for (const auto& [type, bites] : cases) {
        const BreakTabSymbol symbol({type, 6 * mm, 2 * mm, 45, 5, mm / 2, mm, -mm / 4, mm * 3 / 4, mm / 8},
                                    UnitsEnum::Mm);
        EXPECT_EQ(symbol.values(), (BreakTabSymbol::Values{type, 6, 2, 45, bites}));
        EXPECT_TRUE(symbol.isMetric());
    }
}

TEST(BreakTabCommand, AChosenTabReplacesNameAndValuesAndFollowsTheUnitsOfEachCopy)
{
    auto command = std::make_unique<AddBreakTabCommand>();
    EXPECT_EQ(PropertyList(*command).find("symName")->valueAsString(UnitsEnum::None), "Simple_Break");

    BreakTabSymbol chosen = tabOf(BreakTabType::Perforated, 0.2f);
    chosen.setTabName("house tab");
    const BreakTabSymbol old = command->breakTabSymbol();
    // The variant carries a pointer to the symbol, const like the one to the old value.
    command->postCB("symName", QVariant::fromValue(&std::as_const(chosen)), QVariant::fromValue(&old));
    // A value of another type is ignored, so the name and length checked below are still those of
    // the chosen tab.
    command->postCB("symName", "a text is no tab", QVariant::fromValue(&old));

    AddBreakTabCommand copy = *command;
    // The copy must not lean on the command it came from, so that one is destroyed before the
    // copy's properties are read.
    command.reset();
    // Changing the units keeps the number: 0.2 now means inches, which is 0.2 * 25.4 = 5.08 mm.
    copy.setUnits(UnitsEnum::Inch);
    const PropertyList properties(copy);
    EXPECT_EQ(properties.find("symName")->valueAsString(UnitsEnum::None), "house tab");
    EXPECT_EQ(properties.find("lenghtOfTab")->valueAsString(UnitsEnum::Mm), "5.08");
}

TEST(BreakTabCommand, RefusesATabThatCannotBeCutButNothingElseBecauseOfIt)
{
    AddBreakTabCommand command;
    command.setUnits(UnitsEnum::Inch);
    command.setBreakTabSymbol(tabOf(BreakTabType::Perforated, 0.2f));
    EXPECT_FALSE(commitProperty(command, "lenghtOfTab", 0));
    // 0.04 is more than the spacing of 0.03, while 0.025 still fits. The key is found whatever its
    // case.
    EXPECT_FALSE(commitProperty(command, "DIAMETER", 0.04)); // the holes would overlap
    EXPECT_TRUE(commitProperty(command, "diameter", 0.025));

    // The symbol is already invalid here. Other properties can still be changed, and so can the
    // length itself, or the user could never repair it.
    command.setBreakTabSymbol(tabOf(BreakTabType::Simple, 0));
    EXPECT_TRUE(commitProperty(command, "title", "Tabs"));
    EXPECT_TRUE(commitProperty(command, "CornerSpacingValue", 0.5));
    EXPECT_TRUE(commitProperty(command, "lenghtOfTab", 0.1));

    // Has to exist before validate() runs, since it collects what is logged from then on.
    const Quemora::LogCapture log;
    EXPECT_FALSE(tabOf(BreakTabType{7}, 1).validate(UnitsEnum::Inch));
    EXPECT_TRUE(log.text().contains("mType != mType"));
}

TEST(BreakTabCommand, ANegativeDistanceNeedsACentreOrAllSides)
{
    // A negative distance has a meaning only from the centre, where it goes the other way, and
    // with all sides, where the preview drops the sign.
    const struct
    {
        TabSide side;
        TabStart start;
        bool accepted;
    } cases[] = {
        {TabSide::TopSide, TabStart::LeftToRight, false},
        {TabSide::TopSide, TabStart::CenterOut, true},
        {TabSide::AllSides, TabStart::LeftToRight, true},
    };
    for (const auto& [side, start, accepted] : cases) {
        AddBreakTabCommand command;
        command.setSinglePlacement(side, start, {}, {}, {}, UnderComponents::Yes);
        EXPECT_EQ(commitProperty(command, "SinglePlacementDistanceValue", -1.5), accepted);
    }
}

TEST(BreakTabCommand, OffersOnlyTheRowsAndStartPointsThatApply)
{
    // One row for each tab type, indexed by its number. The keys stand in the order in which the
    // loop below asks for them, as the lists are compared in order.
    const QStringList rows[] = {
        {},
        {"MouseBytes"},
        {"MouseBytes", "edgeDiameter", "edgeEntry"},
        {"exitEntryLength"},
        {"exitEntryLength", "MouseBytes"},
        {"exitEntryLength", "exitEntryAngle"},
        {"exitEntryLength", "exitEntryAngle", "MouseBytes"},
    };
    AddBreakTabCommand command;
    command.setSinglePlacement(TabSide::LeftSide, TabStart::TopDown, {}, {}, {}, UnderComponents::Yes);
    for (int type = 0; type < 7; ++type) {
        command.setBreakTabSymbol(tabOf(BreakTabType{type}, 1));
        QStringList enabled;
        // Keys that no row contains, such as Follow, are asked for as well, so the comparison also
        // proves that they are off for a single placement.
        for (const char* key : {"type", "exitEntryLength", "exitEntryAngle", "MouseBytes", "edgeDiameter",
                                "edgeEntry", "Follow", "MaxBrktabSpacingValue", "CornerSpacingValueTypeIs"}) {
            if (command.isPropertyEnabled(key))
                enabled << key;
        }
        EXPECT_EQ(enabled, rows[type]) << type;
    }
    // The left side is upright, so only vertical start points and the centre are offered.
    EXPECT_EQ(command.getPropertyOptions("StartPoint", false),
              QStringList({"BottomUp", "TopDown", "CenterOut"}));
    EXPECT_EQ(PropertyList(command).find("StartPoint")->valueAsString(UnitsEnum::None), "TopDown");
}

TEST(BreakTabCommand, APercentageIsShownUnscaledInAnyUnits)
{
    AddBreakTabCommand command;
    command.setUnits(UnitsEnum::Inch);
    command.setSinglePlacement(TabSide::TopSide, TabStart::CenterOut, {SpacingType::InWorkingUnits, 0.25f},
                               {}, {SpacingType::InPercentage, 0.25f}, UnderComponents::Yes);
    const PropertyList properties(command);
    // 0.25 inch is 6.35 mm, but the percentage below keeps its number because it is no length.
    EXPECT_EQ(properties.find("CornerSpacingValue")->valueAsString(UnitsEnum::Mm), "6.35");
    EXPECT_EQ(properties.find("SinglePlacementDistanceValue")->valueAsString(UnitsEnum::Mm), "0.25");
}

} // namespace
} // namespace Tilvane
