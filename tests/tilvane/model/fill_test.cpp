/*
 * Checks the pattern fill command: the tile it previews for dots and hatches, the polygon of a
 * user-defined symbol, and the rules that its property edits keep. fillOf gives a command with the
 * same dot and hatch sizes whatever the type, and the fill type decides which of them the preview
 * uses. Previews are mostly read straight after a setter; update() is called just where a bad
 * option has to be reported.
 */
#include "model/qz_command/qz_fill_command.h"
#include "model/qz_template/qz_template.h"
#include "support/model_text.h"
#include "support/printers.h"
#include "support/property_edits.h"
#include "support/shape_printers.h"
#include "support/test_host.h"

#include <quemora/gen_log.h>

namespace Tilvane {
namespace {

using Testing::commitProperty;

PatternFillCommand fillOf(FillType type, UnitsEnum units = UnitsEnum::Pixel)
{
    // The dot offset of 5 is below the diameter of 10, which an edit would not allow. The last
    // test here starts from that state.
    PatternFillCommand fill;
    fill.setUnits(units);
    fill.setDotParameters(10, 5, false);
    fill.setHatchParameters(400, 600, HatchType::Vertical);
    fill.setFillType(type, FillPolarity::PositiveFill, false);
    return fill;
}

std::vector<ShapeRect> tileBoxes(const PatternFillCommand& fill)
{
    std::vector<ShapeRect> boxes;
    for (const auto& shape : fill.previewShapes())
        boxes.push_back(shape->boundingRect());
    return boxes;
}

TEST(FillPreview, ADotTileHasTwoStaggeredCirclesAndACopyKeepsItsOwn)
{
    PatternFillCommand fill = fillOf(FillType::NegativeDots);
    // The copy is taken before the change, so tiles shared between the two would make it show the
    // new arrangement.
    const PatternFillCommand copy = fill;
    fill.setDotParameters(10, 5, true);
    // The pitch is 10 + 5 = 15, and the circles are half of it apart, 15 / 2 = 7 in whole numbers.
    // The flag decides which two corners of the tile they take.
    EXPECT_EQ(tileBoxes(copy), (std::vector<ShapeRect>{{0, 7, 10, 10}, {7, 0, 10, 10}}));
    EXPECT_EQ(tileBoxes(fill), (std::vector<ShapeRect>{{0, 0, 10, 10}, {7, 7, 10, 10}}));
    EXPECT_EQ(fill.patternPitchPixels(), 15);

    fill.setFillType(FillType::SolidFill, FillPolarity::PositiveFill, false);
    EXPECT_TRUE(fill.previewShapes().empty());
    EXPECT_EQ(fill.patternPitchPixels(), 0);
}

TEST(FillPreview, AHatchTileHasALineForEachDirectionAndIsLargerWhenDiagonal)
{
    // Line and gap make a period of 400 + 600 = 1000. Diagonal lines repeat in a square tile when
    // its side is 1000 * sqrt(2), about 1414.
    const struct
    {
        HatchType type;
        std::size_t lines;
        int pitch;
    } cases[] = {
        {HatchType::Vertical, 1, 1000},  {HatchType::Horizontal, 1, 1000}, {HatchType::Slash, 1, 1414},
        {HatchType::BackSlash, 1, 1414}, {HatchType::Cross, 2, 1000},      {HatchType::DiagCross, 2, 1414},
    };
    PatternFillCommand fill = fillOf(FillType::PositiveHatch);
    for (const auto& [type, lines, pitch] : cases) {
        fill.setHatchParameters(400, 600, type);
        ASSERT_EQ(fill.previewShapes().size(), lines);
        // Casting to a reference throws std::bad_cast if the shape is not a Segment, so the kind
        // of shape is checked along with its width.
        EXPECT_EQ(dynamic_cast<const Segment&>(*fill.previewShapes().back()).lineWidth(), 400);
        EXPECT_EQ(fill.patternPitchPixels(), pitch);
    }
}

TEST(FillPreview, AnOptionOutsideItsListIsReportedAndShowsNothing)
{
    PatternFillCommand badHatch = fillOf(FillType::PositiveHatch);
    badHatch.setHatchParameters(400, 600, HatchType{6});
    PatternFillCommand badType = fillOf(FillType{7});
    for (const auto& [fill, property] :
         {std::pair(&badHatch, "HatchType"), std::pair(&badType, "FillType")}) {
        const Quemora::LogCapture log;
        EXPECT_EQ(fill->update(), 1);
        EXPECT_TRUE(log.firstError().contains(property));
        EXPECT_TRUE(fill->previewShapes().empty() && fill->previewPolygon().isEmpty());
    }
}

TEST(FillCommand, TheUserSymbolKeepsItsSizeWhenItsSystemOrTheUnitsChange)
{
    // 100 mil at 10,160 each are 1,016,000, centred on the origin.
    constexpr ShapeRect hundredMil = {-508'000, -508'000, 1'016'000, 1'016'000};
    PatternFillCommand fill = fillOf(FillType::UserDefined, UnitsEnum::Inch);
    fill.setUserSymbol(1, 1, {"donut_r100x50", false});
    EXPECT_EQ(fill.previewPolygon().boundingRect(), hundredMil);
    EXPECT_EQ(fill.previewPolygon().subPolygons().size(), 1u);

    // A metric unit renames the symbol, 100 * 25.4 = 2540 and 50 * 25.4 = 1270, while the outline
    // stays the same.
    fill.setUnits(UnitsEnum::Micron);
    EXPECT_EQ(fill.values().symbol, DmlSymbol("donut_r2540x1270", true));
    EXPECT_EQ(fill.previewPolygon().boundingRect(), hundredMil);

    EXPECT_TRUE(commitProperty(fill, "symUnits", 0));
    // Changing to pixels leaves the symbol in the system that the edit just chose.
    fill.setUnits(UnitsEnum::Pixel);
    EXPECT_EQ(fill.values().symbol, DmlSymbol("donut_r100x50", false));

    EXPECT_FALSE(commitProperty(fill, "symName", "logo"));
    // The name holds no size to convert, so the edit is refused and the change of units leaves the
    // symbol as it was.
    fill.setUserSymbol(1, 1, {"logo", false});
    EXPECT_FALSE(commitProperty(fill, "symUnits", 1));
    fill.setUnits(UnitsEnum::Mm);
    EXPECT_EQ(fill.values().symbol, DmlSymbol("logo", false));
}

TEST(FillCommand, ASymbolWhoseFileNamesNoSystemIsImperialLikeAPads)
{
    using namespace Testing::ModelText;
    const Testing::TestHost host;
    // Only symName is given. The file and the reader both use mm, so a system taken from either of
    // them would come out as metric.
    const QString path =
        host.writeFile("fill.xml", model("mm", command("PatternFill", property("symName", "r100"))));

    TilvaneTemplate loaded;
    ASSERT_EQ(loaded.readFromFile(qPrintable(path), UnitsEnum::Mm), 0);
    const auto& fill = dynamic_cast<const PatternFillCommand&>(*loaded.commands().at(0));
    EXPECT_EQ(fill.values().symbol, DmlSymbol("r100", false));
}

TEST(FillCommand, EditingKeepsTheDotOffsetAtLeastTheDiameter)
{
    PatternFillCommand fill = fillOf(FillType::PositiveDots, UnitsEnum::Mm);
    // The offset starts at 5, so a diameter of 6 pulls it up to 6. After that 5.99 is refused for
    // being below the diameter, and shrinking the diameter to 2 does not pull the offset back
    // down.
    EXPECT_TRUE(commitProperty(fill, "Diameter", 6));
    EXPECT_EQ(fill.values().dotOffset, 6);
    EXPECT_FALSE(commitProperty(fill, "OffsetBetweenShapeBounds", 5.99));
    EXPECT_FALSE(commitProperty(fill, "Diameter", -1));
    EXPECT_TRUE(commitProperty(fill, "Diameter", 2));
    EXPECT_EQ(fill.values().dotOffset, 6);
}

} // namespace
} // namespace Tilvane
