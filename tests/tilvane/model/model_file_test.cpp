/*
 * Checks that models survive being written to and read from files, and that templates and the
 * registry keep their rules on ids, handles and ownership. The round trip fills one command of
 * each type code with unusual values, writes them in several units, loads and saves them through
 * the registry, and compares both the files and the commands. The helpers at the top make this
 * generic: they walk a command's property list, so a new property is covered without a change
 * here.
 */
#include "model/qz_command/qz_add_snr_command.h"
#include "model/qz_command/qz_auto_snr_command.h"
#include "model/qz_command/qz_command_factory.h"
#include "model/qz_command/qz_profile_command.h"
#include "model/qz_command/qz_simple_snr_command.h"
#include "model/qz_template/qz_template_registry.h"
#include "support/model_text.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <quemora/properties.h>

#include <gmock/gmock.h>

namespace Tilvane {
namespace {

using namespace Testing::ModelText;

QList<BaseProperty*> flattened(const QList<BaseProperty*>& properties)
{
    // Groups are replaced by their members at any depth and in order, so callers do not meet a
    // group itself. The pointers are those of the original entries, not copies.
    QList<BaseProperty*> result;
    for (BaseProperty* entry : properties) {
        const auto* group = dynamic_cast<PropertyGroup*>(entry);
        result += group ? flattened(group->getProperties()) : QList{entry};
    }
    return result;
}

/// Gives every property a value that no other has, and that is not its default.
void changeEveryProperty(Command& command)
{
    const PropertyList properties(command);
    int serial = 0;
    for (BaseProperty* entry : flattened(properties.get())) {
        // One counter runs through all the properties, so values that end up in the wrong place
        // are noticed. Strings also carry a comma, quotes, an ampersand and a letter outside
        // ASCII, which the file has to escape and encode properly.
        const QString number = QString::number(++serial);
        // Choices and flags cannot take a free value: a choice moves on by one and wraps at the
        // end of its list, and a flag is inverted. The remaining kinds are set from text that
        // suits their type.
        if (auto* option = dynamic_cast<OptionsProperty*>(entry))
            option->setCurrentIndex((option->currentIndex() + 1) % option->options(true).size());
        else if (auto* flag = dynamic_cast<BoolProperty*>(entry))
            flag->setValue(!flag->value());
        else if (entry->getPropertyType() == Types_Enum::Int)
            entry->setValueFromString(number);
        else if (entry->getPropertyType() == Types_Enum::Float)
            entry->setValueFromString(number + ".37");
        else if (entry->getPropertyType() == Types_Enum::Symbol)
            entry->setValueFromString("s" + number);
        else if (entry->getPropertyType() == Types_Enum::Attributes)
            entry->setValueFromString(
                R"(.tooling_hole\n.comment=<ü>\n.copies=12a\n.weight=1.5\n.thickness=1.25 mil)");
        else
            entry->setValueFromString("a, \"ü\" & " + number);
    }
}

/// Every property with its value, numbers in mm and to five digits.
QStringList describe(Command& command)
{
    QStringList lines{command.commTypeName()};
    const PropertyList properties(command);
    for (const BaseProperty* entry : flattened(properties.get())) {
        // Reading each value in mm makes commands with different units comparable, and five digits
        // absorb the rounding of a conversion.
        const QString text = entry->valueAsString(UnitsEnum::Mm);
        const bool isFloat = entry->getPropertyType() == Types_Enum::Float;
        // A surface makes its symbol from its size, in the system of its units.
        const bool followsUnits =
            entry->name() == "units"
            || (command.commType() == CommandType::AddRectSurface && entry->name().startsWith("sym"));
        if (!followsUnits)
            lines.append(entry->name() + '=' + (isFloat ? QString::number(text.toDouble(), 'g', 5) : text));
    }
    return lines;
}

template <class Class>
Class& firstOf(const CommandList& commands)
{
    // The list must hold a command of this class, because with none find_if returns the end, which
    // may not be dereferenced. The predicate has already proved the type, so a static_cast is
    // enough.
    return static_cast<Class&>(**std::ranges::find_if(
        commands, [](const auto& entry) { return dynamic_cast<Class*>(entry.get()); }));
}

template <class Class>
bool haveSameValues(const CommandList& first, const CommandList& second)
{
    // Compares the stored values with their own ==, without the rounding that describe() applies.
    return firstOf<Class>(first).values() == firstOf<Class>(second).values();
}

TEST(ModelFile, EveryValueOfEveryCommandSurvivesInEachOfTheUnits)
{
    TilvaneTemplate original;
    original.setUnits(UnitsEnum::Mm);
    // The type codes have to run from 1 to 15 without a gap. A type with a higher code is covered
    // only once this bound is raised.
    for (int code = 1; code <= 15; ++code) {
        original.addCommand(createCommand(CommandType(code), &original));
        changeEveryProperty(*original.commands().back());
    }
    const CommandList& commands = original.commands();
    // The hole makes sure that sub-polygons survive too. The outline and the values below are set
    // after changeEveryProperty(), so it cannot alter them again.
    Polygon outline = Polygon::fromBox({1, 2, 300, 400});
    outline.addSubPolygon(Polygon::fromBox({10, 20, 30, 40}));
    firstOf<SetProfileCommand>(commands).setOutline(outline);
    firstOf<SimpleSnRCommand>(commands).setValues({1, 2, 5, 6, 3, 4, outline});
    firstOf<AddSnrComm>(commands).setValues({1.5F, 2, 3, 4, 5, 6, true, 2, 12.5F, true});
    firstOf<AutomaticSnR>(commands).setValues({.calcBy = AutomaticSnR::CalcBy::Counts,
                                               .numX = 2,
                                               .numY = 3,
                                               .margins = {1, 2, 3, 4, 5, 6},
                                               .orientation = AutomaticSnR::Orientation::Horizontal,
                                               .goldPlating = AutomaticSnR::GoldPlating::Right});

    const Testing::TestHost host;
    // Named byte arrays keep the paths alive for the whole loop. The empty first.xml is
    // overwritten in each round.
    const QByteArray first = host.writeFile("first.xml", "").toLocal8Bit();
    const QByteArray second = host.path("second.xml").toLocal8Bit();
    for (const UnitsEnum units : {UnitsEnum::Inch, UnitsEnum::Mm, UnitsEnum::Mil, UnitsEnum::Micron}) {
        SCOPED_TRACE(Units::enum2Name(units));
        int handle = -1;
        ASSERT_EQ(original.writeToFile(first, units), 0);
        // The units passed for loading differ from those of the file, so the values come out right
        // only if the file's own units are followed.
        ASSERT_EQ(loadTemplate(first, handle, UnitsEnum::Pixel), 0);
        ASSERT_EQ(saveTemplate(handle, second, units), 0);
        // Equal files show that loading and saving again lose nothing. A value already lost in the
        // first writing would pass here, which is why the loaded commands are compared with the
        // originals as well.
        EXPECT_EQ(host.readFile("second.xml"), host.readFile("first.xml"));

        const CommandList& loaded = templateCommands(handle);
        ASSERT_EQ(loaded.size(), commands.size());
        for (std::size_t index = 0; index < loaded.size(); ++index)
            EXPECT_EQ(describe(*loaded[index]), describe(*commands[index]));
        EXPECT_TRUE(haveSameValues<AddSnrComm>(loaded, commands));
        EXPECT_TRUE(haveSameValues<AutomaticSnR>(loaded, commands));
        EXPECT_EQ(firstOf<SetProfileCommand>(loaded).outline(), outline);
        EXPECT_EQ(firstOf<SimpleSnRCommand>(loaded).boardProfile(), outline);
    }
}

TEST(ModelFile, KeepsARoutLayerCommandAndLeavesOutAHiddenOne)
{
    const Testing::TestHost host;
    // The first name is in lower case, and an element that is not a command stands between the two
    // commands. It is skipped without failing the load.
    const QByteArray path =
        host.writeFile("m.xml", model("mil", command("addroutlayer") + "<Note/>" + command("CreateMoat")))
            .toLocal8Bit();
    TilvaneTemplate loaded;
    ASSERT_EQ(loaded.readFromFile(path, UnitsEnum::Pixel), 0);
    ASSERT_EQ(loaded.commands().size(), 2U);
    // The rout layer command is loaded with the Null type, yet it keeps its place in the list and
    // is written out again below.
    EXPECT_EQ(loaded.commands()[0]->commType(), CommandType::Null);
    EXPECT_EQ(loaded.commands()[1]->units(), UnitsEnum::Mil);

    loaded.commands()[1]->setHidden(true);
    // Writing a clone shows that the hidden mark is copied too. The command is written in the mm
    // asked for, while the template element keeps its mil.
    ASSERT_EQ(loaded.clone()->writeToFile(path, UnitsEnum::Mm), 0);
    EXPECT_THAT(
        host.readFile("m.xml").simplified().toStdString(),
        testing::EndsWith(R"(<TilvaneTemplate version="1" units="mil"> <Commands> )"
                          R"(<Command commType="AddRoutLayer" units="mm"/> </Commands> </TilvaneTemplate>)"));
}

TEST(Model, RefusesASecondCommandWithTheSameUid)
{
    TilvaneTemplate panel;
    // Ownership moves into the panel, so each call makes a command of its own.
    const auto add = [&](int uid) {
        std::unique_ptr<Command> moat = createCommand(CommandType::CreateMoat, nullptr);
        moat->setUID(uid);
        return panel.addCommand(std::move(moat));
    };
    ASSERT_TRUE(add(7) && add(8));
    const Quemora::LogCapture log;
    EXPECT_FALSE(add(8));
    // value(1) is the second line of the log, and an empty string if there is none. The index 1 in
    // the message is the position of the command added with id 8.
    EXPECT_EQ(log.lines().value(1), "command->UID = 8 already exist in commands array mCommands[1]->UID = 8");

    // Removing a command frees its id for another one.
    EXPECT_TRUE(panel.removeChild(panel.commands()[1].get()));
    EXPECT_TRUE(add(8));
    EXPECT_EQ(panel.commands().size(), 2U);
}

TEST(Registry, HandsOverAModelsCommandsOnceAndKeepsNoModelThatFailed)
{
    const Testing::TestHost host;
    int handle = -1;
    int failed = -1;
    ASSERT_EQ(buildTestTemplate(handle), 0);
    // The first command is good and the second has an unknown name, and that one entry fails the
    // whole file.
    const QString bad = host.writeFile("bad.xml", model("mm", command("CreateMoat") + command("Moat")));
    EXPECT_EQ(loadTemplate(qPrintable(bad), failed, UnitsEnum::Mm), 1);
    // An unused handle and a negative one both give an empty list instead of an error.
    EXPECT_TRUE(templateCommands(handle + 1).empty());
    EXPECT_TRUE(takeTemplateCommands(-1).empty());

    // Taking the commands makes the caller their owner: they no longer have a parent, and the
    // handle has none left to show.
    const CommandList commands = takeTemplateCommands(handle);
    ASSERT_EQ(commands.size(), 6U);
    EXPECT_EQ(commands[0]->parent(), nullptr);
    EXPECT_TRUE(templateCommands(handle).empty());
}

} // namespace
} // namespace Tilvane
