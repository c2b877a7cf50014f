/*
 * Saves a template holding many kinds of command with awkward values, loads it and checks that
 * nothing was lost. add() builds a command, fills the settings of its base classes and hands it to
 * the template; the two functions after it set what belongs to the single kinds. The main test
 * writes, reads and writes again in four units, compares the two files, and then compares each
 * command with its source through expectSameValues() and expectSamePart(). A second test covers a
 * surface whose size gives no symbol.
 */
#include "model/qz_command/qz_add_snr_command.h"
#include "model/qz_command/qz_auto_snr_command.h"
#include "model/qz_command/qz_barcode_command.h"
#include "model/qz_command/qz_breaktab_command.h"
#include "model/qz_command/qz_command_factory.h"
#include "model/qz_command/qz_corners_command.h"
#include "model/qz_command/qz_fill_command.h"
#include "model/qz_command/qz_moat_command.h"
#include "model/qz_command/qz_profile_command.h"
#include "model/qz_command/qz_script_command.h"
#include "model/qz_command/qz_simple_snr_command.h"
#include "model/qz_command/qz_surface_command.h"
#include "model/qz_command/qz_text_command.h"
#include "model/qz_command/qz_vcuts_command.h"
#include "model/qz_template/qz_template.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <quemora/properties.h>

#include <gtest/gtest.h>

namespace Tilvane {
namespace {

using enum UnitsEnum;

// The returned reference is taken before the move and stays valid while the model keeps the
// command, because moving a unique_ptr does not move its object. The blocks under "if constexpr"
// are compiled only for classes that have these setters.
template <class Class>
Class& add(TilvaneTemplate& model)
{
    auto command = std::make_unique<Class>(&model);
    Class& added = *command;
    if constexpr (std::is_base_of_v<CommandExt, Class>) {
        // Umlauts, angle brackets, an ampersand and quotes need escaping or the right encoding in
        // XML, without which the name would not come back the same.
        added.setName("Größe <" + added.typeName() + "> & \"more\"");
        added.setLayerFilter(LayerFilterSpec("(type=signal&side=top|bottom)"));
        added.addAttribute(DmlAttribute(".drill", "non_plated"));
        added.addAttribute(DmlAttribute(".copies", 3));
    }
    if constexpr (std::is_base_of_v<AddFeatureCommand, Class>) {
        added.setRefElement(RefElement::ReferToSnRLimits);
        added.setRefPoint(RefPoint::TopRight);
        added.setOffset(-3.3f, 7.1f);
        added.setOrientation(22.5f, true);
        added.setPolarity(Polarity::Negative);
        added.setSymbol({"di1500x900", true});
    }
    model.addCommand(std::move(command));
    return added;
}

void addPlainCommands(TilvaneTemplate& model)
{
    Polygon outline;
    outline.addLine(400, 800, 30'000'000, 800);
    // The arguments are start, centre and end: a quarter circle of radius 2,000,000 that rounds a
    // corner of the outline.
    outline.addArc(30'000'000, 800, 30'000'000, 2'000'800, 32'000'000, 2'000'800, false);
    outline.lineTo(400, 20'000'000);
    outline.close();

    add<AddSnrComm>(model).setValues({4e6, 6e6, 2, 3, 36e6, 24e6, true, 1, 12.5f, true});
    add<SetProfileCommand>(model).setOutline(outline);
    add<AutomaticSnR>(model).setValues({AutomaticSnR::CalcBy::Counts,
                                        0,
                                        0,
                                        2,
                                        3,
                                        {1, 2, 3, 4, 5, 6},
                                        AutomaticSnR::Orientation::Vertical,
                                        AutomaticSnR::GoldPlating::Left});
    add<AutomaticSnR>(model).setValues({.sizeX = 8e7, .sizeY = 6e7});
    // The factory makes this one, so it keeps its defaults and gets none of the values that add()
    // sets.
    model.addCommand(createCommand(CommandType::AddRoutLayer, &model));
    add<CreateMoatCommand>(model).setParameters(2.4f, CapEnding::Square, false);
    add<AddVCutsCommand>(model).setParameters(0.9f, 0.45f, 0.7f, true, CutOption::VerticalCuts);
    add<SimpleSnRCommand>(model).setValues({15.1f, 12.2f, 2, 5, 3.3f, 4.4f, outline});
    add<RoundCornersCommand>(model).setParameters(3.1f, 0, 0, CornerStyle::Round);
    add<RoundCornersCommand>(model).setParameters(0, 2.2f, 1.3f, CornerStyle::Chamfer);
    add<RunScriptCommand>(model).setValues({"stamp.sh", "-lot \"7, 8\"", ScriptLocation::UserScripts});
}

void addShapedCommands(TilvaneTemplate& model)
{
    BreakTabSymbol tab;
    tab.setValues(BreakTabType::MultiPerforated, 5.1f, 1.2f, 45, {5, 0.5f, 0.9f, 0.3f, -0.2f, 0.8f});
    tab.setTabName("house tab");
    for (const SpacingType type : {SpacingType::InWorkingUnits, SpacingType::InPercentage}) {
        AddBreakTabCommand& tabs = add<AddBreakTabCommand>(model);
        tabs.setBreakTabSymbol(tab);
        tabs.setMultiplePlacement({}, {}, TabFollow::FollowSide, {}, {}, {type, 0.7f}, {});
        tabs.setSinglePlacement(TabSide::LeftSide, TabStart::CenterOut, {type, 0.1f}, {type, 0.2f},
                                {type, -0.3f}, UnderComponents::No);
    }

    for (const FillType type : {FillType::NegativeDots, FillType::UserDefined}) {
        PatternFillCommand& fill = add<PatternFillCommand>(model);
        fill.setSpacings(1.1f, 1.2f, 5.3f, 2.4f, 300.5f);
        fill.setNestedSpacings(true, true);
        fill.setRasterParameters(0.15f, false);
        fill.setSymbolDirectives(false, true, true, FillOrigin::Limits);
        fill.setDotParameters(1.7f, 1.7f, true);
        fill.setHatchParameters(0.3f, 0.9f, HatchType::DiagCross);
        fill.setUserSymbol(3.1f, 4.2f, {"bfr1111", true});
        fill.setFillType(type, FillPolarity::NegativeFill, true);
    }

    add<AddFeatureCommand>(model);
    add<AddRectangleSurfaceComm>(model).setSurfaceSize(12.345f, 6.789f);
    AddTextComm& text = add<AddTextComm>(model);
    text.setTextParameters(2.1f, 3.2f, 0.3f, "italic");
    // The blanks at both ends, the dash outside ASCII and the dollar signs must all come back; a
    // reader that trims its text would fail here.
    text.setText(" Rev A, lot 7 – $$job ");
    AddBarcodeComm& barcode = add<AddBarcodeComm>(model);
    barcode.setBarcodeParameters(6.5f, false);
    barcode.setCaption(false, TextSide::Bottom, "serif");
    barcode.setText("LOT-7");
}

// Looks each saved property up in the loaded command by its name alone. A group is not compared as
// text but entered, with the same list to search, so the lookup has to find nested properties too.
void expectSameValues(const QList<BaseProperty*>& saved, const PropertyList& loaded, const Command& command)
{
    for (const BaseProperty* property : saved) {
        // The model is in millimetres while the file is written in each of four units, so this
        // property may rightly differ.
        if (property->name() == "units")
            continue;
        // A surface derives its symbol from its size, in the system of its units.
        if (command.commType() == CommandType::AddRectSurface && property->name().startsWith("sym"))
            continue;
        SCOPED_TRACE(qPrintable(command.typeName() + ' ' + property->name()));
        // Both sides are asked for millimetres, which makes the texts comparable. Floats are then
        // allowed a few units in the last place, as a conversion to inches and back can change the
        // last digits.
        const QString before = property->valueAsString(Mm);
        const QString after = loaded.find(property->name())->valueAsString(Mm);
        if (const auto* group = dynamic_cast<const PropertyGroup*>(property))
            expectSameValues(group->getProperties(), loaded, command);
        else if (property->getPropertyType() == Types_Enum::Float)
            EXPECT_FLOAT_EQ(after.toFloat(), before.toFloat());
        else
            EXPECT_EQ(after, before);
    }
}

/// For a value that is no property, or that a property's text does not show.
template <class Class, class Value>
void expectSamePart(const Command& saved, const Command& loaded, const Value& (Class::*part)() const)
{
    // A saved command of another class is skipped, so callers can try each part on every command.
    // The reference cast throws if the loaded one has another class, hence the check of commType()
    // before the calls.
    if (const auto* command = dynamic_cast<const Class*>(&saved)) {
        EXPECT_TRUE((command->*part)() == (dynamic_cast<const Class&>(loaded).*part)())
            << saved.commTypeName();
    }
}

TEST(ModelRoundTrip, EveryCommandKeepsEveryValueAndItsBytesInEachOfTheUnits)
{
    Testing::TestHost host;
    TilvaneTemplate model;
    model.setUnits(Mm);
    addPlainCommands(model);
    addShapedCommands(model);

    for (const UnitsEnum units : {Inch, Mm, Mil, Micron}) {
        SCOPED_TRACE(Units::enum2Name(units));
        TilvaneTemplate loaded;
        ASSERT_EQ(model.writeToFile(qPrintable(host.path("first.xml")), units), 0);
        // The read gets Pixel whatever units the file was written in, so the file itself has to
        // tell them.
        ASSERT_EQ(loaded.readFromFile(qPrintable(host.path("first.xml")), Pixel), 0);
        ASSERT_EQ(loaded.writeToFile(qPrintable(host.path("second.xml")), units), 0);
        // Equal bytes alone would not show a value that the first write already dropped, which is
        // why the values are compared below as well.
        EXPECT_EQ(host.readFile("second.xml"), host.readFile("first.xml"));
        EXPECT_EQ(host.log().text(), "");

        ASSERT_EQ(loaded.commands().size(), model.commands().size());
        for (std::size_t i = 0; i < model.commands().size(); ++i) {
            Command& before = *model.commands()[i];
            Command& after = *loaded.commands()[i];
            ASSERT_EQ(after.commType(), before.commType());
            expectSameValues(PropertyList(before).get(), PropertyList(after), before);
            expectSamePart(before, after, &AddSnrComm::values);
            expectSamePart(before, after, &AutomaticSnR::values);
            expectSamePart(before, after, &SetProfileCommand::outline);
            expectSamePart(before, after, &SimpleSnRCommand::boardProfile);
        }
    }
}

TEST(ModelRoundTrip, ASurfaceWithoutANameableSizeKeepsTheSymbolOfItsFile)
{
    Testing::TestHost host;
    TilvaneTemplate model;
    // A negative width gives no symbol, so the one set by add() stays, is written and must be read
    // back.
    add<AddRectangleSurfaceComm>(model).setSurfaceSize(-1, 5);
    ASSERT_EQ(model.writeToFile(qPrintable(host.path("model.xml")), Pixel), 0);

    TilvaneTemplate loaded;
    ASSERT_EQ(loaded.readFromFile(qPrintable(host.path("model.xml")), Pixel), 0);
    const auto& surface = dynamic_cast<AddRectangleSurfaceComm&>(*loaded.commands().at(0));
    EXPECT_EQ(surface.values().symbol, DmlSymbol("di1500x900", true));
    // 1500 microns at 400 units each make 600,000, so the preview follows the symbol and not the
    // width of -1.
    EXPECT_EQ(surface.previewShape().boundingRect().width, 600'000);
}

} // namespace
} // namespace Tilvane
