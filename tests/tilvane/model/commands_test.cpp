/*
 * Checks how single commands keep their values: undo snapshots, limits that a change restores,
 * values that follow each other, and the text form of attributes. Most tests set up a command in
 * fixed units, change it through its setters or as the property editor does, with postCB() or a
 * PropertyList, and compare its values as a whole. Limits and lengths depend on the units, so
 * these are set first.
 */
#include "model/qz_command/qz_corners_command.h"
#include "model/qz_command/qz_moat_command.h"
#include "model/qz_command/qz_profile_command.h"
#include "model/qz_command/qz_vcuts_command.h"
#include "model/qz_gen/qz_undo.h"
#include "model/qz_shapes/qz_circle.h"
#include "model/qz_template/qz_template.h"
#include "support/printers.h"
#include "support/shape_printers.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace Tilvane {
namespace {

using TextMode = DmlAttributes::TextMode;

// The names are copied out, so they outlive the property list they are read from.
QStringList propertyNames(Command& command)
{
    QStringList names;
    const PropertyList properties(command);
    for (const BaseProperty* property : properties.get())
        names.append(property->name());
    return names;
}

TEST(Command, AnUndoSnapshotIsAnotherEntityThatCanGiveItsValuesBack)
{
    TilvaneTemplate model;
    model.setUnits(UnitsEnum::Mm);
    CreateMoatCommand moat(&model);
    moat.setParameters(2, CapEnding::Square, false);
    moat.setLayerFilter(LayerFilterSpec("rout"));
    moat.addAttribute(DmlAttribute(".drill", "plated"));
    const int uid = moat.UID();

    // The record has to stay alive as long as the snapshot is used, since the snapshot is reached
    // only through it.
    const auto record = moat.createUndoData(UndoOperation::ChangeProperty);
    const auto& pair = static_cast<const UndoOperationData&>(*record).dataPairs().at(0);
    const auto* snapshot = dynamic_cast<const CreateMoatCommand*>(snapshotOf(pair));
    ASSERT_TRUE(snapshot);
    EXPECT_NE(snapshot->UID(), uid);
    EXPECT_EQ(snapshot->parent(), nullptr);
    // The snapshot has no parent to ask, so it must carry the units itself.
    EXPECT_EQ(snapshot->units(), UnitsEnum::Mm);

    // Assignment replaces the values but not the identity: the UID and the parent checked at the
    // end are still those of the original.
    moat = CreateMoatCommand();
    const AddVCutsCommand otherClass;
    EXPECT_FALSE(moat.copyFrom(&otherClass));
    EXPECT_FALSE(moat == *snapshot);
    EXPECT_TRUE(moat.copyFrom(snapshot));
    // Equal although the UIDs differ, so the comparison is about values only.
    EXPECT_TRUE(moat == *snapshot);
    EXPECT_EQ(moat.attributes().list().size(), 1U);
    EXPECT_EQ(moat.UID(), uid);
    EXPECT_EQ(moat.parent(), &model);
}

TEST(VCutsCommand, KeepsItsSpacingsAtLeastHalfTheLineWidth)
{
    AddVCutsCommand cuts;
    cuts.setUnits(UnitsEnum::Mm);
    cuts.postCB("cutBetween", true, false);
    // The line width is raised to 0.001 and both spacings to half of that.
    EXPECT_TRUE((cuts.values() == AddVCutsCommand::Values{0.001F, 0.0005F, 0.0005F}));

    cuts.setParameters(0.2F, 0, 3, false, CutOption::GridCuts);
    cuts.postCB("lineWidth", 0.2, 0.001);
    // The board spacing of 0 rises to half of 0.2, while 3 is already enough and stays.
    EXPECT_TRUE((cuts.values() == AddVCutsCommand::Values{0.2F, 0.1F, 3}));
    // As a double, 0.1 is slightly less than half of 0.2F, so the limit has to allow for float
    // rounding.
    EXPECT_TRUE(cuts.isValidProperyValue("minBoardSpacing", 0.1));
    EXPECT_FALSE(cuts.isValidProperyValue("MINPANELSPACING", "0.099"));
}

TEST(CornersCommand, OffersTheLengthsOfItsStyleWithinTheirLimits)
{
    RoundCornersCommand corners;
    corners.setUnits(UnitsEnum::Mil);
    corners.setParameters(5, 0, 0, CornerStyle::Round);
    EXPECT_EQ(propertyNames(corners), (QStringList{"title", "radius", "style"}));
    const Quemora::LogCapture log;
    // A radius below the limit of 10 mil is kept and only warned about; the check still returns 0.
    EXPECT_EQ(corners.checkProperties(), 0);
    EXPECT_EQ(log.text(), "WARNING: RoundCorners: value 5 may not be valid for property radius");

    corners.setParameters(5, 2500, 40, CornerStyle::Chamfer);
    EXPECT_EQ(propertyNames(corners), (QStringList{"title", "dx", "dy", "style"}));
    corners.postCB("dy", 40.0, 0.0);
    // Setting dy brings all the lengths within 10 to 2000 mil, even the radius, which a chamfer
    // does not offer.
    EXPECT_TRUE((corners.values() == RoundCornersCommand::Values{10, 2000, 40, CornerStyle::Chamfer}));

    corners.setUnits(UnitsEnum::Mm);
    // The same limits in millimetres: 10 mil is 0.254 and 2000 mil is 50.8, both included.
    EXPECT_TRUE(corners.isValidProperyValue("dx", 0.254));
    EXPECT_TRUE(corners.isValidProperyValue("dx", "50.8"));
    EXPECT_FALSE(corners.isValidProperyValue("dx", 50.801));
}

TEST(ProfileCommand, ItsNumbersAndItsOutlineFollowEachOtherInItsUnits)
{
    SetProfileCommand profile;
    profile.setUnits(UnitsEnum::Mm);
    {
        const PropertyList properties(profile);
        properties.find("llx")->setValueFromString("-1");
        properties.find("width")->setValueFromString("20");
        properties.find("height")->setValueFromString("10");
    }
    // The properties change only the numbers; update() makes the outline from them, at 400000
    // units to a millimetre.
    profile.update();
    EXPECT_EQ(profile.outline().boundingRect(), (ShapeRect{-400000, 0, 8000000, 4000000}));

    // The third argument is the diameter, so the box goes from 0.5 to 1.5 mm across and 1.5 to 2.5
    // up. The outline becomes that box, not the circle.
    profile.setOutlineToBoundingRect(Circle(400000, 800000, 400000));
    EXPECT_TRUE(
        (profile.values()
         == SetProfileCommand::Values{0.5F, 1.5F, 1, 1, Polygon::fromBox({200000, 600000, 400000, 400000})}));
}

TEST(Attributes, TheTextFormShowsLengthsInTheUsersSystemAndReadsBack)
{
    DmlAttributes list;
    // In this raw string \n is a backslash and an n, the separator of the text form. Spaces around
    // names and values and empty entries are dropped, and only the first equals sign splits, so
    // a=b is a value.
    ASSERT_TRUE(list.valueFromString(R"(.tooling_hole\n .comment = a=b\n\n.copies=3\n.thickness=0.254 mm)",
                                     UnitsEnum::None));
    const QString start = R"(.tooling_hole\n.comment=a=b\n.copies=3\n.thickness=)";
    EXPECT_EQ(list.valueToString(TextMode::Editor, UnitsEnum::Inch), start + "10.000000 mil");
    EXPECT_EQ(list.valueToString(TextMode::Editor, UnitsEnum::Micron), start + "254.000 micron");

    DmlAttributes copy;
    copy.valueFromString(list.valueToString(TextMode::Editor, UnitsEnum::Mm), UnitsEnum::None);
    // The name is there already, so this must not add a second entry, or the lists would differ.
    copy.addAttribute(DmlAttribute(".copies", 3));
    EXPECT_TRUE(copy == list);
}

TEST(Attributes, PromptsAreOnlyForDisplayAndOnlyWhenTheHostIsSetSo)
{
    const Testing::TestHost host;
    const DmlAttribute flag(".tooling_hole", true);
    DmlAttributes list;
    list.addAttribute(flag);
    EXPECT_EQ(list.valueToString(TextMode::Display, UnitsEnum::Mm), ".tooling_hole");

    host.writeFile("sys/config.ini", "edt_disp_attr_by_prompt=yes\n");
    // If the prompt were the same as the name, the checks below would prove nothing.
    ASSERT_NE(flag.prompt(), flag.name());
    EXPECT_EQ(list.valueToString(TextMode::Display, UnitsEnum::Mm), flag.prompt());
    // The editor's text is read back by name, so the setting must not change it.
    EXPECT_EQ(list.valueToString(TextMode::Editor, UnitsEnum::Mm), ".tooling_hole");
}

} // namespace
} // namespace Tilvane
