/*
 * Performs the tool box actions on a canvas and compares the resulting commands with a table of
 * expected starting values. The same table then feeds a model that is saved, reopened and run in
 * batch by the real program, whose entries in the job are counted. Those tests and the one for the
 * fixed panel layouts run once with inch and once with mm as the display units. The last two tests
 * cover a very coarse grid, a canvas without a panel and an unknown action id.
 */
#include "model/qz_command/qz_simple_snr_command.h"
#include "model/qz_gen/qz_length.h"
#include "support/canvas.h"
#include "support/designer.h"
#include "support/modal.h"
#include "support/printers.h"
#include "support/property_edits.h"
#include "support/shape_printers.h"
#include "support/test_host.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace Tilvane {
namespace {

using namespace Testing;
using enum ActionId;

/// `values` is a list of "key=value" between semicolons. A length has its units, and a text that depends on
/// the display units is "for inch/for mm".
struct ToolBoxRow
{
    ActionId action;
    // Picks the entry within the action's group. It is handed to perform() together with `action`.
    int subId;
    QString values;
};

// On the default panel the width and the height add up to 20 inch, and the board's shorter side is 2.8.
std::vector<ToolBoxRow> toolBoxRows()
{
    // The value has equals signs of its own. expectValues() splits an entry at the first one only,
    // so the rest stays whole.
    const QString rout = "Layer filter=(type=rout&context=board&side=top|bottom|inner|none);";
    const QString cuts = rout + "lineWidth=1 mm;minBoardSpacing=0.5 mm;minPanelSpacing=0.5 mm;cutBetween=No;";
    // The four spacings and lengths in inch are shares of the board's shorter side of 2.8: 0.14 is
    // 5 %, 0.42 is 15 %, 1.12 is 40 % and 0.28 is 10 %.
    const QString tabs = rout
                         + "PlacementType=MultiplePlacements;Side=AllSides;StartPoint=CenterOut;"
                           "Follow=FollowSide;CornerSpacingValue=0.14 inch;MinBrktabSpacingValue=0.42 inch;"
                           "MaxBrktabSpacingValue=1.12 inch;PermitPlacementUnderComponents=Yes;"
                           "lenghtOfTab=0.28 inch;exitEntryLength=0.001;exitEntryAngle=30;count=3;type=";
    const QString placed = "RefElement=ReferToPanel;RefPoint=BottomLeft;X=0;Y=0;Polarity=Positive;";
    // The symbol names that follow this prefix differ with the units: 200 mil is 5080 micrometres,
    // hence r200/r5080. Not every number in a name is converted: the cross keeps its 50x50, and
    // the moire its 3 and its last 0.
    const QString pad = placed + "symUnits=Imperial/Metric;";
    const QString fiducial = pad + "Attributes=.pad_usage=g_fiducial;symName=";
    const QString bad = pad + "Attributes=.board_mark=bbm;symName=";
    const QString good = pad + "Attributes=.board_mark=gpm;symName=";
    const QString fill = "Feature=1 mm;DrillHole=1 mm;StepProfile=5 mm;StepAndRepeat=2.5 mm;"
                         "StepMaxDistance=100 inch;OriginPoint=Datum;";
    const QString whole = fill + "BreakPartial=Yes;CutPrimitives=No;DrawOutline=No;";
    const QString plain = whole + "SnrNesting=No;FillType=";
    const QString dots = whole
                         + "SnrNesting=Yes;FillPolarity=PositiveFill;Diameter=0.05 inch;"
                           "OffsetBetweenShapeBounds=0.05 inch;StartOffsetByHalfDiameter=No;FillType=";
    // Hatches start with the three Yes/No drawing flags the other way round from `whole`, so they
    // build on `fill` instead.
    const QString hatch = fill
                          + "BreakPartial=No;CutPrimitives=Yes;DrawOutline=Yes;SnrNesting=Yes;"
                            "FillType=PositiveHatch;LineWidth=0.05 inch;LineOffset=0.05 inch;HatchType=";
    // The number of rows for each action has to agree with the counts in the batch test: one moat
    // and three cuts, 7 break tabs, 18 features, 12 fills and 2 corner styles. A new row here
    // needs a new count there.
    return {
        {MechanicalFeature, 0, rout + "title=Add Moat;lineWidth=2 mm;allowOverlap=No"},
        {MechanicalFeature, 1, cuts + "cutOption=HorizontalCuts"},
        {MechanicalFeature, 2, cuts + "cutOption=VerticalCuts"},
        {MechanicalFeature, 3, cuts + "cutOption=GridCuts"},
        {BreakTab, 0, tabs + "Angled_Break"},
        {BreakTab, 1, tabs + "Angled_Perforated_Break"},
        {BreakTab, 2, tabs + "Simple_Break"},
        {BreakTab, 3, tabs + "Perforated_Break"},
        {BreakTab, 4, tabs + "Inverted_Break"},
        {BreakTab, 5, tabs + "Inverted_Perforated_Break"},
        {BreakTab, 6, tabs + "Multi_Perforated_Break"},
        {Feature, 0, fiducial + "r200/r5080;title=Add Round Global Fiducial"},
        {Feature, 1, fiducial + "donut_r200x160/donut_r5080x4064"},
        {Feature, 2, fiducial + "s200/s5080"},
        {Feature, 3, fiducial + "di200x200/di5080x5080"},
        {Feature, 4, fiducial + "cross200x200x20x20x50x50xs/cross5080x5080x508x508x50x50xs"},
        {Feature, 5, fiducial + "bfs200/bfs5080"},
        {Feature, 6, fiducial + "bfr200/bfr5080"},
        {Feature, 7,
         pad + R"(symName=r200/r5080;Attributes=.pad_usage=tooling_hole\n.tooling_hole\n.drill=non_plated)"},
        {Feature, 8, bad + "r200/r5080"},
        {Feature, 9, bad + "s200/s5080"},
        {Feature, 10, bad + "rect200x120/rect5080x3048"},
        {Feature, 11, good + "r200/r5080"},
        {Feature, 12, good + "s200/s5080"},
        {Feature, 13, good + "rect200x120/rect5080x3048"},
        {Feature, 14, placed + "Attributes=;surfaceWidth=0.5 inch;surfaceHeight=0.3 inch"},
        {Feature, 15,
         placed
             + "charWidth=600 mil;charHeight=600 mil;penWidth=50 mil;fontFamily=standard;text=Hello World!"},
        {Feature, 16, placed + "showText=Yes;addBackground=Yes;barcodeHeight=200 mil;text=BARCODE"},
        {Feature, 17, pad + "Attributes=;symName=moire10x20x3x10x200x0/moire254x508x3x254x5080x0"},
        {PatternFill, 0, plain + "SolidFill;FillPolarity=PositiveFill"},
        {PatternFill, 1, plain + "RasterFill;FillPolarity=PositiveFill"},
        {PatternFill, 2, plain + "SolidFill;FillPolarity=NegativeFill"},
        {PatternFill, 3, dots + "PositiveDots"},
        {PatternFill, 4, dots + "NegativeDots"},
        {PatternFill, 5, hatch + "Vertical"},
        {PatternFill, 6, hatch + "Horizontal"},
        {PatternFill, 7, hatch + "Slash"},
        {PatternFill, 8, hatch + "BackSlash"},
        {PatternFill, 9, hatch + "Cross"},
        {PatternFill, 10, hatch + "DiagCross"},
        {PatternFill, 11, plain + "UserDefined"},
        {PanelCorners, 1, "style=round;radius=0.1 inch"},
        {PanelCorners, 2, "style=chamfer;dx=0.1 inch;dy=0.1 inch"},
        {Script, 0, "title=Run Script;scriptPath="},
    };
}

// Checks just the listed properties; others that the command has are ignored. The list is split at
// semicolons and its values at slashes, so an expected text can contain neither of them as plain
// characters.
void expectValues(Command& command, const QString& values, UnitsEnum units)
{
    // Only a number with a unit counts as a length. Bare numbers such as "30" or "0.001" do not
    // match and are compared as text.
    static const QRegularExpression lengthForm("^([\\d.]+) (mm|inch|mil)$");
    const PropertyList properties(command);
    for (const QString& entry : values.split(';')) {
        SCOPED_TRACE(entry.toStdString());
        // A missing property leaves this helper at once and skips the remaining entries, but the
        // calling test goes on with its next row.
        const BaseProperty* property = properties.find(entry.section('=', 0, 0));
        ASSERT_TRUE(property);
        const QString held = property->valueAsString(UnitsEnum::None);
        const QStringList wanted = entry.section('=', 1).split('/');
        // The expected length is converted to `units` before the comparison: "0.14 inch" has to be
        // held as 3.556 when they are mm. The tolerance is relative, so it would be nothing for a
        // zero length; the tables write zero as a bare "0", which goes through the text branch.
        if (const QRegularExpressionMatch length = lengthForm.match(wanted.first()); length.hasMatch()) {
            const Length expected{length.captured(1).toDouble(), *Units::name2Enum(length.captured(2))};
            EXPECT_NEAR(held.toDouble(), expected.in(units), 1e-6 * expected.in(units));
        } else {
            // A value without a slash is both the first and the last part, so it is expected in
            // either unit.
            EXPECT_EQ(held, units == UnitsEnum::Inch ? wanted.first() : wanted.last());
        }
    }
}

// The parameter is the display unit. Each test sets it before its first action, because the
// starting values depend on it.
class ToolBoxActions : public testing::TestWithParam<UnitsEnum>
{};

TEST_P(ToolBoxActions, EveryRowStartsWithItsValues)
{
    TestHost host;
    BareCanvas canvas;
    canvas.setUnits(GetParam());
    // The rows share one canvas, so the commands pile up and the undo count at the end shows that
    // each row recorded exactly one step.
    for (const ToolBoxRow& row : toolBoxRows()) {
        Command* command = perform(canvas, row.action, row.subId);
        SCOPED_TRACE(command->name().toStdString());
        EXPECT_EQ(command->units(), GetParam());
        expectValues(*command, row.values, GetParam());
    }
    EXPECT_EQ(canvas.undoCount(), std::ssize(toolBoxRows()));
    EXPECT_EQ(host.log().text(), "");
}

TEST_P(ToolBoxActions, AModelOfEveryRowReopensTheSameAndRunsInBatch)
{
    TestHost host;
    // runModel() works on the step "panel" of the job "demo" by default, which is what this adds.
    host.addJob();
    // An empty shell script, so that the script row has something to run that succeeds and prints
    // nothing.
    host.writeScript("sys/scripts/done", "#!/bin/sh\n");
    Designer designer;
    MainGraphicsView& canvas = designer.canvas;
    canvas.setUnits(GetParam());
    // Layout 2 puts two by two boards on the panel before the other rows are added.
    perform(canvas, PanelLayout, 2);
    for (const ToolBoxRow& row : toolBoxRows()) {
        Command* command = perform(canvas, row.action, row.subId);
        // These two kinds start without a value they need for a run: the script has an empty path,
        // and the user defined fill has to be given a symbol.
        if (row.action == Script)
            commitProperty(*command, "scriptPath", "done");
        else if (row.values.endsWith("UserDefined"))
            commitProperty(*command, "symName", "s500");
    }
    const QByteArray saved = savedText(canvas);
    const QStringList names = designer.rowNames();
    const QImage picture = canvas.viewport()->grab().toImage();

    ASSERT_EQ(openText(canvas, saved), 0);
    EXPECT_EQ(savedText(canvas), saved);
    EXPECT_EQ(designer.rowNames(), names);
    // The images are compared inside EXPECT_TRUE, so a failure does not try to print them.
    EXPECT_TRUE(canvas.viewport()->grab().toImage() == picture);
    EXPECT_EQ(host.log().text(), "");

    const ProgramResult run = host.runModel(host.writeFile("all.xml", saved));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.log, "");
    const std::pair<const char*, int> counts[] = {
        {"qzt_create_moat", 1},  {"qzt_add_vcuts", 3}, {"qzt_add_breaktabs", 7},
        {"qzt_add_feature", 18}, {"sr_fill", 12},      {"qzt_round_profile_corners", 2},
    };
    // filter() keeps the lines that contain the name anywhere. The entries are read from the job's
    // file, so they show what the child process saved.
    for (const auto& [name, count] : counts)
        EXPECT_EQ(host.entryLines().filter(name).size(), count) << name;
}

TEST_P(ToolBoxActions, LayoutsSpreadTheBoardOverThePanel)
{
    MainGraphicsView canvas;
    canvas.setUnits(GetParam());
    const QSignalSpy newPanels(&canvas, &MainGraphicsView::newPanelCreated);
    // The gaps share out what the boards leave free. Two boards of 2.8 inch on 8.3 leave 2.7, so
    // each of the three gaps is 0.9; one board leaves 2.75 on either side, which becomes 2.8 on
    // the grid of 0.1 inch.
    const QString layouts[] = {
        "numX=1;numY=1;xOffset=2.8 inch;yOffset=3.9 inch;xSpacings=0;ySpacings=0",
        "numX=2;numY=1;xOffset=0.9 inch;yOffset=3.9 inch;xSpacings=0.9 inch;ySpacings=0",
        "numX=2;numY=2;xOffset=0.9 inch;yOffset=1.3 inch;xSpacings=0.9 inch;ySpacings=1.3 inch",
    };
    for (int subId = 0; subId < std::ssize(layouts); ++subId) {
        // The second time there is nothing to do, and making the panel is no step of undo.
        perform(canvas, PanelLayout, subId);
        perform(canvas, PanelLayout, subId);
        EXPECT_EQ(canvas.undoCount(), subId);
        // A local copy, because expectValues() takes a command that is not const.
        SimpleSnRCommand boards = canvas.getPanelItem()->stepAndRepeat();
        expectValues(boards, layouts[subId], GetParam());
        // The board is 2.8 x 3.9 inch at 10'160'000 host units to the inch, and the layout does
        // not change it. The panel below is 8.3 x 11.7 inch.
        EXPECT_EQ(boards.boardProfile().boundingRect(), (ShapeRect{0, 0, 28'448'000, 39'624'000}));
    }
    EXPECT_EQ(canvas.getPanelItem()->shapeBoundingRect(), (ShapeRect{0, 0, 84'328'000, 118'872'000}));
    // Six calls made one panel; the later layouts reuse it.
    EXPECT_EQ(newPanels.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Canvas, ToolBoxActions, testing::Values(UnitsEnum::Inch, UnitsEnum::Mm),
                         [](const auto& info) { return Units::enum2Name(info.param); });

TEST(CanvasActions, AGridCoarserThanThePageStillGivesAPanelAndABoard)
{
    BareCanvas canvas;
    commitProperty(canvas, "gridXStep", 50.0);
    canvas.resetView();
    // The page's 210 mm are kept as they are, at 400'000 host units to the mm, and the board gets
    // a third of that, 70 mm. With the usual grid the same width becomes 8.3 inch.
    EXPECT_EQ(canvas.getPanelItem()->shapeBoundingRect().width, 84'000'000);
    EXPECT_EQ(canvas.getPanelItem()->stepAndRepeat().boardProfile().boundingRect().width, 28'000'000);
}

TEST(CanvasActions, NeedAPanelAndAKnownId)
{
    TestHost host;
    ModalUser user;
    MainGraphicsView canvas;
    // Without a panel the action ends in a message to the user and still returns 0; no panel is
    // made on the way.
    EXPECT_EQ(canvas.executeAction(2, 0), 0);
    EXPECT_EQ(user.last().title, "No Panel Exist");
    EXPECT_FALSE(canvas.getPanelItem());

    canvas.resetView();
    EXPECT_EQ(canvas.executeAction(0, -1), 0);
    // An id outside the known groups is the case that returns an error and writes to the log.
    // Neither call leaves an undo step.
    EXPECT_EQ(canvas.executeAction(8, 0), 1);
    EXPECT_TRUE(host.log().text().contains("groupType != groupType"));
    EXPECT_EQ(canvas.undoCount(), 0);
}

} // namespace
} // namespace Tilvane
