/*
 * Builds models through the command classes rather than as XML text, saves them and runs them
 * through the real program, to check the lines that break tabs, fills, pads, surfaces, texts and
 * barcodes send. The fixture holds one model and two jobs, one in mm and one in inch. A test adds
 * commands with lengths in inch, and expectEdits runs the model in several mixes of units against
 * one list of lines. The later tests run it once, to see what happens to unusual text, symbols
 * that cannot be translated and options out of range.
 */
#include "model/qz_command/qz_barcode_command.h"
#include "model/qz_command/qz_breaktab_command.h"
#include "model/qz_command/qz_fill_command.h"
#include "model/qz_command/qz_surface_command.h"
#include "model/qz_command/qz_text_command.h"
#include "model/qz_template/qz_template.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <quemora/properties.h>

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace Tilvane {
namespace {

using enum UnitsEnum;

/// The commands that break tabs, fills and features send to edit the step.
QStringList editsOf(const Testing::ProgramResult& result)
{
    // Drops the lines that frame a run, choose layers or ask for units, so that a test lists only
    // what its commands do.
    return result.output.filter(QRegularExpression("^(qzt_|fill_params|sr_fill)"));
}

/// Builds a model whose lengths are given in inch, and runs it through the real program.
class FeatureRun : public testing::Test
{
protected:
    FeatureRun()
    {
        // Each job is named after its units, so a test picks the units by the name of the job.
        mHost.addJob("mm", "mm");
        mHost.addJob("inch", "inch");
        mModel.setUnits(Inch);
    }

    template <class Class>
    Class& add()
    {
        // The reference is taken before the pointer moves into the model, so that a test can go on
        // setting up a command that the model already owns.
        auto command = std::make_unique<Class>();
        Class& added = *command;
        // Set before the test gives any length, so that the numbers that follow are read as inch.
        added.setUnits(Inch);
        // A command needs a layer to work on: with an empty filter, or one that finds nothing, it
        // sends no line.
        added.setLayerFilter(LayerFilterSpec("top"));
        mModel.addCommand(std::move(command));
        return added;
    }

    PatternFillCommand& addFill(FillType type)
    {
        PatternFillCommand& fill = add<PatternFillCommand>();
        fill.setFillType(type, FillPolarity::PositiveFill, false);
        return fill;
    }

    AddTextComm& addText(const QString& string)
    {
        AddTextComm& text = add<AddTextComm>();
        // The line width of 0.024 is not sent as a length. It is expected as w_factor=2 in both
        // units.
        text.setTextParameters(0.1f, 0.15f, 0.024f, "duplex");
        text.setText(string);
        return text;
    }

    // The units given here are those the commands are written in, apart from the units of the
    // model itself. Each call overwrites the same file, so a path returned earlier then leads to
    // the newer model.
    QString save(UnitsEnum commandUnits)
    {
        const QString path = mHost.path("model.xml");
        EXPECT_EQ(mModel.writeToFile(qPrintable(path), commandUnits), 0);
        return path;
    }

    /// "{a|b}" stands for a in a model in inch and for b in one in mm, whatever the units of its commands
    /// and of the job.
    void expectEdits(const QStringList& lines)
    {
        for (const UnitsEnum modelUnits : {Inch, Mm}) {
            // Starts from the untouched lines on each pass, since replacing the braces destroys
            // them. For example, x={0.25|6.35} becomes x=0.25 for the model in inch and x=6.35 for
            // the one in mm.
            QStringList expected = lines;
            expected.replaceInStrings(QRegularExpression(R"(\{(.*?)\|(.*?)\})"),
                                      modelUnits == Inch ? "\\1" : "\\2");
            mModel.setUnits(modelUnits);
            // With the two units of the model this makes eight runs. In each pair the job is of
            // the other system than the commands, so a length taken in the wrong units shows up.
            for (const auto& [commandUnits, job] :
                 {std::pair(Inch, "mm"), {Mm, "inch"}, {Mil, "inch"}, {Micron, "mm"}}) {
                SCOPED_TRACE(
                    qPrintable(QString("model %1, commands %2")
                                   .arg(Units::enum2Name(modelUnits), Units::enum2Name(commandUnits))));
                const Testing::ProgramResult result = mHost.runModel(save(commandUnits), job);
                EXPECT_EQ(editsOf(result), expected);
                EXPECT_EQ(result.log, "");
                EXPECT_EQ(result.exitCode, 0);
            }
        }
    }

    // GoogleTest makes a new fixture for each test, so neither commands nor job entries carry
    // over.
    Testing::TestHost mHost;
    TilvaneTemplate mModel;
};

TEST_F(FeatureRun, BreakTabsSendLengthsConvertedAndPercentagesAsTheyAre)
{
    using enum SpacingType;
    BreakTabSymbol tab;
    // After the number of holes come their diameter, the edge holes' diameter and entry, the
    // offset and the spacing. All differ, so that two swapped values would be noticed.
    tab.setValues(BreakTabType::MultiPerforated, 0.2f, 0.05f, 45, {5, 0.02f, 0.04f, 0.015f, -0.01f, 0.03f});
    AddBreakTabCommand& multiple = add<AddBreakTabCommand>();
    multiple.setBreakTabSymbol(tab);
    // The three distances are the corner spacing and the least and greatest tab spacing. In mm 0.5
    // becomes 12.7 and 2 becomes 50.8, but the percentage 0.25 stays 0.25.
    multiple.setMultiplePlacement(TabSide::LeftSide, TabStart::TopDown, TabFollow::FollowSide,
                                  {InWorkingUnits, 0.5f}, {InPercentage, 0.25f}, {InWorkingUnits, 2},
                                  UnderComponents::No);
    AddBreakTabCommand& single = add<AddBreakTabCommand>();
    single.setBreakTabSymbol(tab);
    // Here the third distance is the single one, and its sign survives: -0.3 becomes -7.62. The
    // greatest spacing is never set and is sent as 0, and no follow_mode is sent.
    single.setSinglePlacement(TabSide::TopSide, TabStart::CenterOut, {InPercentage, 0.1f},
                              {InWorkingUnits, 1}, {InWorkingUnits, -0.3f}, UnderComponents::Yes);

    // Both commands share the symbol, so both lines begin alike. The angle and the number of holes
    // have no braces, as they are no lengths.
    const QString shape =
        "qzt_add_breaktabs,brktab_symbol=Multi_Perforated_Break,length={0.2|5.08},mousebite_num=5,"
        "mousebite_diam={0.02|0.508},mousebite_spacing={0.03|0.762},mousebite_offset={-0.01|-0.254},"
        "mousebite_edge_diam={0.04|1.016},mousebite_edge_entry={0.015|0.381},"
        "ee_length={0.05|1.27},ee_angle=45,";
    expectEdits({
        shape
            + "corner_spacing={0.5|12.7},corner_spacing_val_type=InWorkingUnits,"
              "min_brktab_spacing=0.25,min_brktab_spacing_val_type=InPercentage,"
              "max_brktab_spacing={2|50.8},max_brktab_spacing_val_type=InWorkingUnits,follow_mode=FollowSide,"
              "side=LeftSide,start_from=TopDown,placement_type=MultiplePlacements,under_components=No",
        shape
            + "corner_spacing=0.1,corner_spacing_val_type=InPercentage,"
              "min_brktab_spacing={1|25.4},min_brktab_spacing_val_type=InWorkingUnits,"
              "max_brktab_spacing=0,max_brktab_spacing_val_type=InWorkingUnits,"
              "single_distance={-0.3|-7.62},single_distance_val_type=InWorkingUnits,"
              "side=TopSide,start_from=CenterOut,placement_type=SinglePlacement,under_components=Yes",
    });
}

TEST_F(FeatureRun, EachFillSendsItsStyleAndThenItsAreaInTheHostsUnits)
{
    PatternFillCommand& solid = add<PatternFillCommand>();
    solid.setFillType(FillType::SolidFill, FillPolarity::NegativeFill, true);
    // In order: the margins to features and to drills, the step margin, the margin to nested steps
    // and the greatest distance. The line sends sr_margin before step_margin, so 0.1 comes ahead
    // of 0.3.
    solid.setSpacings(0.2f, 0.05f, 0.3f, 0.1f, 100);
    // The first flag is expected as consider_brd_feat=yes, the second as consider_brd_drill=no.
    solid.setNestedSpacings(true, false);
    solid.addAttribute(DmlAttribute(".comment", "thieving"));

    addFill(FillType::RasterFill).setRasterParameters(0.01f, false);
    PatternFillCommand& dots = addFill(FillType::PositiveDots);
    // The pitch is the dot plus its gap: 0.02 and 0.03 give dx and dy of 0.05. The symbol has the
    // dot and the pitch in mil, 20x50, or in micron, 508x1270.
    dots.setDotParameters(0.02f, 0.03f, true);
    // The flags are sent in this order as break_partial, cut_prims and outline_draw.
    dots.setSymbolDirectives(false, true, false, FillOrigin::Limits);
    PatternFillCommand& hatch = addFill(FillType::NegativeHatch);
    // Line and gap make a pitch of 0.02, or 4x20 in mil. As the lines are slanted, the steps along
    // x and y are that pitch times the root of 2, 0.0282843. The outline takes the line's width of
    // 4.
    hatch.setHatchParameters(0.004f, 0.016f, HatchType::Slash);
    hatch.setSymbolDirectives(false, false, true, FillOrigin::Datum);
    PatternFillCommand& symbols = addFill(FillType::UserDefined);
    // The flag marks the name as metric, so s2540 in micron must turn into s100 for a run in inch.
    // The outline is as wide as the symbol.
    symbols.setUserSymbol(0.3f, 0.2f, {"s2540", true});
    symbols.setSymbolDirectives(true, false, true, FillOrigin::Datum);

    // Sent by the four fills that set no spacings. Its zeros need no conversion, so it has no
    // braces.
    const QString wholeArea = "sr_fill,nest_sr=no,polarity=positive,dest=affected_layers,consider_feat=no,"
                              "consider_drill=no,sr_margin=0,step_margin=0,step_max_dist=0";
    expectEdits({
        "fill_params,type=solid,solid_type=surface",
        "sr_fill,nest_sr=yes,polarity=negative,dest=affected_layers,consider_feat=yes,feat_margin={0.2|5.08},"
        "consider_brd_feat=yes,consider_drill=yes,drill_margin={0.05|1.27},consider_brd_drill=no,"
        "sr_margin={0.1|2.54},step_margin={0.3|7.62},step_max_dist={100|2540},attributes=yes",
        "fill_params,type=solid,solid_type=fill,min_brush={0.01|0.254},use_arcs=no",
        wholeArea,
        "fill_params,type=dot_pos,symbol=dots_half{20x50|508x1270},dx={0.05|1.27},dy={0.05|1.27},"
        "origin_type=limits,break_partial=no,cut_prims=yes,outline_draw=no",
        wholeArea,
        "fill_params,type=hatch_neg,symbol=hatch_slash{4x20|101.6x508},dx={0.0282843|0.71842},"
        "dy={0.0282843|0.71842},origin_type=datum,break_partial=yes,cut_prims=no,outline_draw=yes,"
        "outline_width={4|101.6},outline_invert=yes",
        wholeArea,
        "fill_params,type=pattern,symbol=s{100|2540},dx={0.3|7.62},dy={0.2|5.08},origin_type=datum,"
        "break_partial=yes,cut_prims=no,outline_draw=yes,outline_width={100|2540}",
        wholeArea,
    });
}

TEST_F(FeatureRun, PadsSurfacesAndTextsSendTheirPlaceAndShape)
{
    // Left as it is made, to pin down the defaults: the panel's lower left corner, no offset and
    // the symbol r0.
    add<AddFeatureCommand>();
    AddFeatureCommand& pad = add<AddFeatureCommand>();
    pad.setRefElement(RefElement::ReferToSnR);
    pad.setRefPoint(RefPoint::CenterRight);
    pad.setOffset(0.25f, -0.5f);
    // Angles are sent from 0 up, so -90 is expected as 270.
    pad.setOrientation(-90, true);
    pad.setPolarity(Polarity::Negative);
    // This name is in mil, the opposite of the metric flag above, and becomes 2540x1270 in mm.
    pad.setSymbol({"donut_r100x50", false});
    AddRectangleSurfaceComm& surface = add<AddRectangleSurfaceComm>();
    surface.setRefElement(RefElement::ReferToSnRLimits);
    surface.setRefPoint(RefPoint::CenterCenter);
    surface.setOrientation(45, false);
    // A rectangle goes out as a pad whose symbol carries the size in mil or micron: 0.5 by 0.25
    // inch is rect500x250.
    surface.setSurfaceSize(0.5f, 0.25f);
    addText("$$job").setOffset(1, 2);
    // This command and the next find no layer, the one for want of a filter and the other because
    // no layer matches. Neither has a line in the list below.
    add<AddFeatureCommand>().setLayerFilter({});
    add<AddFeatureCommand>().setLayerFilter(LayerFilterSpec("(type=solder_paste)"));

    expectEdits({
        "qzt_add_feature,feature=pad,attributes=yes,ref_type=panel,ref_pos=bottom_left,x=0,y=0,symbol=r0,"
        "angle=0,mirror=no,polarity=positive",
        "qzt_add_feature,feature=pad,attributes=yes,ref_type=board,ref_pos=center_right,x={0.25|6.35},"
        "y={-0.5|-12.7},symbol=donut_r{100x50|2540x1270},angle=270,mirror=yes,polarity=negative",
        "qzt_add_feature,feature=pad,attributes=yes,ref_type=board_limit,ref_pos=center,x=0,y=0,"
        "symbol=rect{500x250|12700x6350},angle=45,mirror=no,polarity=positive",
        "qzt_add_feature,feature=text,attributes=yes,ref_type=panel,ref_pos=bottom_left,x={1|25.4},y={2|50.8}"
        ","
        "angle=0,mirror=no,polarity=positive,text_type=string,text=$$job,x_size={0.1|2.54},"
        "y_size={0.15|3.81},w_factor=2,fontname=duplex",
    });
}

TEST_F(FeatureRun, ABarcodeHasFixedSizesButForItsHeight)
{
    AddBarcodeComm& barcode = add<AddBarcodeComm>();
    barcode.setBarcodeParameters(0.25f, true);
    barcode.setCaption(false, TextSide::Bottom, "serif");
    barcode.setText("LOT-7");
    // %1 is the size of the text, %2 the width of a bar and %3 its height. The position of the
    // caption is sent even though the caption is off.
    const QString line =
        "qzt_add_feature,feature=text,attributes=yes,ref_type=panel,ref_pos=bottom_left,x=0,y=0,"
        "angle=0,mirror=no,polarity=positive,text_type=barcode,text=LOT-7,x_size=%1,y_size=%1,"
        "w_factor=2,fontname=serif,bar_char_set=full_ascii,bar_checksum=no,bar_background=yes,"
        "bar_add_string=no,bar_add_string_pos=Bottom,bar_width=%2,bar_height=%3";

    // The three runs cannot use expectEdits, because the text size does not follow the model's
    // units alone: two runs of a model in mm give 0.1 and 2.54. The bar's width and height do
    // follow them, as 0.008 and 0.25 inch or 0.2032 and 6.35 mm.
    EXPECT_EQ(editsOf(mHost.runModel(save(Inch), "mm")), QStringList(line.arg("0.1", "0.008", "0.25")));
    mModel.setUnits(Mm);
    EXPECT_EQ(editsOf(mHost.runModel(save(Mm), "inch")), QStringList(line.arg("0.1", "0.2032", "6.35")));
    EXPECT_EQ(editsOf(mHost.runModel(save(Inch), "mm")), QStringList(line.arg("2.54", "0.2032", "6.35")));
}

// The editor refuses such a string, but a model that already holds one runs as it always has.
TEST_F(FeatureRun, ABarcodeThatCode39CannotHoldIsSentAndItsPreviewsFailureLogged)
{
    AddBarcodeComm& barcode = add<AddBarcodeComm>();
    barcode.setBarcodeParameters(0.25f, true);
    barcode.setText("é");
    const Testing::ProgramResult result = mHost.runModel(save(Inch), "mm");
    // The failure is reported at the end but does not hold back the line, which the checks below
    // still expect with its text unchanged.
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.log.contains("Code 39 cannot hold the text \"é\"")) << qPrintable(result.log);
    const QStringList edits = editsOf(result);
    ASSERT_EQ(edits.size(), 1);
    EXPECT_TRUE(edits.first().contains(",text_type=barcode,text=é,")) << qPrintable(edits.first());
}

TEST_F(FeatureRun, AnyTextArrivesAsOneValueWhateverTheLocale)
{
    // All three hold a comma, so they must arrive in quotes. Without them, the second would read
    // as another polarity parameter. The third adds letters outside ASCII and a %1 that must not
    // be taken as a placeholder.
    const QStringList strings = {"Rev A, lot 7", "x,polarity=negative", "Größe 5 µm, %1 基板"};
    for (const QString& string : strings)
        addText(string).setSymbol({"unused", false});

    // Started through the command itself, so that the environment can be set: the C locale would
    // spoil the third string if text were converted by locale.
    const Testing::ProgramResult result = mHost.runProgram(
        {"--no-gui", "-c", "qz_template_run,job=mm,panel=panel,path=" + save(Inch)}, {"LANG=C", "LC_ALL=C"});
    EXPECT_EQ(result.log, "");
    // Read from the saved job, so the strings have passed through the host and not just into its
    // log.
    const QStringList entries = mHost.entryLines("mm");
    ASSERT_EQ(entries.size(), strings.size());
    for (int i = 0; i < strings.size(); ++i)
        EXPECT_TRUE(
            entries[i].contains("polarity=positive,text_type=string,text=\"" + strings[i] + "\",x_size="))
            << qUtf8Printable(entries[i]);
}

TEST_F(FeatureRun, ASymbolThatCannotBeTranslatedIsRefusedByTheHost)
{
    add<AddFeatureCommand>().setSymbol({"logo", true});
    addFill(FillType::UserDefined).setUserSymbol(1, 1, {"logo", true});

    const Testing::ProgramResult result = mHost.runModel(save(Inch), "inch");
    // One line from each command: the fill stops after its refused fill_params and does not go on
    // to sr_fill.
    EXPECT_EQ(editsOf(result).size(), 2);
    EXPECT_EQ(editsOf(result).filter(",symbol=,").size(), 2);
    EXPECT_EQ(result.log.split('\n').filter(QRegularExpression("ERROR.*symbol")).size(), 2)
        << qPrintable(result.log);
    EXPECT_EQ(result.exitCode, 3);
    // A refused line must leave nothing in the job.
    EXPECT_EQ(mHost.entryLines("inch"), QStringList());
}

TEST_F(FeatureRun, AnOptionOutsideItsListIsNamedAndItsCommandSendsNoEdit)
{
    // Holds the messages expected in the log, one for each spoiled option. Its length also decides
    // which bad index comes next.
    QStringList keys;
    const auto spoil = [&](Command& command, const char* key) {
        const PropertyList properties(command);
        // Alternates between 9, past the end of a list, and -1, before its start. The reference
        // cast throws if the property found is not one with options, so a wrong key cannot pass
        // unnoticed.
        dynamic_cast<OptionsProperty&>(*properties.find(key)).setCurrentIndex(keys.size() % 2 ? -1 : 9);
        // The list has not grown yet, so the number is the one set above: the first message is for
        // 9 and the property type. The line break at the end keeps a short key from matching the
        // start of a longer one.
        keys << QString("%1 is not an option of the property %2\n").arg(keys.size() % 2 ? "-1" : "9", key);
    };
    for (const char* key : {"type", "PlacementType", "Side", "StartPoint", "Follow",
                            "PermitPlacementUnderComponents", "CornerSpacingValueTypeIs"})
        spoil(add<AddBreakTabCommand>(), key);
    for (const char* key : {"FillType", "FillPolarity", "OriginPoint", "HatchType"}) {
        PatternFillCommand& fill = add<PatternFillCommand>();
        // These calls come before the spoiling, so that they cannot put a good option back. A
        // hatch is used because its line depends on the hatch type.
        fill.setHatchParameters(0.01f, 0.01f, HatchType::Cross);
        fill.setFillType(FillType::PositiveHatch, FillPolarity::PositiveFill, false);
        spoil(fill, key);
    }
    for (const char* key : {"RefElement", "RefPoint", "Polarity", "symUnits"})
        spoil(add<AddFeatureCommand>(), key);
    spoil(add<AddBarcodeComm>(), "textSide");

    const Testing::ProgramResult result = mHost.runModel(save(Inch), "inch");
    // Every command has one bad option, so not a single edit may be sent. The run still reaches
    // the last command, as the log must hold all the messages.
    EXPECT_EQ(editsOf(result), QStringList());
    EXPECT_EQ(result.exitCode, 3);
    for (const QString& message : keys)
        EXPECT_TRUE(result.log.contains(message)) << qPrintable(message + result.log);
}

} // namespace
} // namespace Tilvane
