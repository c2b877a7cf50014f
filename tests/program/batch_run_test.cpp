/*
 * Runs the installed program on small models written as XML text and compares the lines it sends,
 * its log, its exit code and the job file left on disk. Most tests build a model from the
 * ModelText helpers, store it in a TestHost's folders and run it by name or path. The expected
 * output is the commands' own lines, wrapped by framed in what surrounds them in a run. Exit code
 * 0 stands for a clean run, 1 for input refused before anything is sent, and 3 for a run in which
 * a command failed. The Module tests at the end check the library itself.
 */
#include "support/model_text.h"
#include "support/paths.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>

#include <gmock/gmock.h>

namespace {

using namespace Testing;
using namespace Testing::ModelText;
using testing::HasSubstr;

// Closes a run in framed, and is also expected in the middle of one, where the layer filter of a
// moat is about to choose new layers.
const QString noLayers = "affected_layer,name=,mode=all,affected=no";
// Gives no capEnding, so the line it sends falls back to line_cap=round.
const QByteArray plainMoat =
    command("CreateMoat", property("Layer filter", "rout") + property("lineWidth", "2"));

/// What a run sends around its commands' own lines.
QStringList framed(const QString& units, const QStringList& lines)
{
    // The group line is expected twice in a row, and the units line is the answer to get_units. A
    // test of an empty model takes only the first four lines, which leaves out that answer and
    // noLayers.
    const QString group = "editor_group,job=demo,is_step=yes,name=panel";
    return QStringList{group, group, "set_group,group=0", "get_units", "units,type=" + units} + lines
           + QStringList{noLayers};
}

/// The lengths of panelCommands as the host is to get them.
struct SentLengths
{
    QString units;
    // A tenth of an inch in the units of the run: 0.1 in inch, 2.54 in mm.
    QString tenthInch;
    // The same tenth of an inch, but a thousand times finer: 100 mil beside inch, 2540 micron
    // beside mm.
    QString radius;
    QString table;
    QString fill;
};

// The table and the fill come from whole numbers at 10160000 to the inch. DatumX 5080000 is thus
// 0.5 here and 12.7 in inMm, and MarginsFromRight 4064000 is 0.4 and 10.16.
const SentLengths inInch{
    "inch", "0.1", "100", "x=0.5,y=1,nx=3,ny=2,dx=2,dy=1.5",
    "width=3,height=1.5,gold_plate=yes,gold_side=left,orientation=vertical,active_margins=yes,"
    "top_active=0.1,bottom_active=0.2,left_active=0.3,right_active=0.4,step_xy_margin=yes,step_margin_x=0.05,"
    "step_margin_y=0"};
const SentLengths inMm{
    "mm", "2.54", "2540", "x=12.7,y=25.4,nx=3,ny=2,dx=50.8,dy=38.1",
    "width=76.2,height=38.1,gold_plate=yes,gold_side=left,orientation=vertical,active_margins=yes,"
    "top_active=2.54,bottom_active=5.08,left_active=7.62,right_active=10.16,step_xy_margin=yes,step_margin_x="
    "1.27,step_margin_y=0"};

// The length is a tenth of an inch written in the model's own units. It goes only into the last
// three commands, as the numbers of the table and the fill stay the same whatever units the model
// has.
QByteArray panelCommands(const QByteArray& length)
{
    // AngleId 3 is expected back as angle=270, and IsFlipped as flip=yes.
    const QByteArray table = param("addSnr.DatumX", "5080000") + param("addSnr.DatumY", "10160000")
                             + param("addSnr.NumX", "3") + param("addSnr.NumY", "2")
                             + param("addSnr.DistX", "20320000") + param("addSnr.DistY", "15240000")
                             + param("addSnr.AngleId", "3") + param("addSnr.IsFlipped", "true");
    const QByteArray fill = param("autoSnR.SizeX", "30480000") + param("autoSnR.SizeY", "15240000")
                            + param("autoSnR.BoardOrientation", "VERTICAL")
                            + param("autoSnR.GoldPlating", "left");
    // No vertical spacing is given, which is why both expected fills end in step_margin_y=0.
    const QByteArray margins =
        "<AutoSnR_Margins MarginsFromTop='1016000' MarginsFromBottom='2032000' MarginsFromLeft='3048000'"
        " MarginsFromRight='4064000' MarginsHorizontalItemSpacing='508000'/>";
    const QByteArray moat = property("Layer filter", "(type=rout)")
                            + attributes("<Attr name='.drill' value='non_plated'/>")
                            + property("lineWidth", length) + property("capEnding", "1");
    const QByteArray cuts = property("lineWidth", length) + property("minBoardSpacing", length)
                            + property("minPanelSpacing", length) + property("cutOption", "1");
    // The first three commands have no properties and are expected to send no line at all.
    return command("SetProfile") + command("SimpleSnR") + command("AddRoutLayer")
           + paramCommand("AddSNR", table) + paramCommand("AutoSNR", fill, margins)
           + command("CreateMoat", moat) + command("AddVCuts", cuts)
           + command("RoundCorners", property("radius", length) + property("style", "1"));
}

TEST(BatchProgram, SendsEachCommandInTheUnitsOfTheRunAndTheJobKeepsThem)
{
    // A run is sent in inch or mm only: a model in mil goes out in inch, so 100 becomes 0.1, and
    // one in micron goes out in mm, so 2540 becomes 2.54. Three of the four jobs use other units
    // than the run, to show that the job's units do not decide.
    const struct
    {
        const char* modelUnits;
        const char* tenthInch;
        const char* jobUnits;
        SentLengths sent;
    } cases[] = {
        {"mm", "2.54", "mm", inMm},
        {"inch", "0.1", "mm", inInch},
        {"mil", "100", "inch", inInch},
        {"micron", "2540", "inch", inMm},
    };
    for (const auto& [modelUnits, tenthInch, jobUnits, sent] : cases) {
        SCOPED_TRACE(modelUnits);
        // A new host for each case keeps the entries of one run out of the next, so that the exact
        // list and the index 2 below hold.
        TestHost host;
        host.addJob("demo", jobUnits);
        host.writeFile("sys/QXM_Models/all.xml", model(modelUnits, panelCommands(tenthInch)));
        const ProgramResult result = host.runModel("all");
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.log, "");

        const QString table = "sr_tab_add,line=0," + sent.table + ",angle=270,flip=yes";
        const QString fill = "sr_auto,num_mode=multiple,xmin=0,ymin=0," + sent.fill;
        const QString moat =
            "qzt_create_moat,line_width=" + sent.tenthInch + ",line_cap=square,allow_overlap=yes";
        const QString cuts = QString("qzt_add_vcuts,line_width=%1,min_board_spacing=%1,min_panel_spacing=%1,"
                                     "cut_between=no,cut_option=HorizontalCuts")
                                 .arg(sent.tenthInch);
        const QString corners =
            QString("qzt_round_profile_corners,radius_x=%1,radius_y=%1,style=round").arg(sent.radius);
        // The whole output is compared, so the order counts too: the moat's layers and attributes
        // must be set before its own line. The moat, the cuts and the corners each ask for the
        // units first, the table and the fill do not.
        EXPECT_EQ(result.output,
                  framed(sent.units, {table, fill, "clear_layers", noLayers,
                                      "affected_filter,filter=(type=rout)", "affected_layers",
                                      "cur_atr_reset", "cur_atr_set,attribute=.drill,option=non_plated",
                                      "get_units", moat, "get_units", cuts, "get_units", corners}));

        // Only the edits become entries of the step. Lines that choose layers or attributes, or
        // ask for units, leave none.
        EXPECT_EQ(host.entryLines(), (QStringList{table, fill, moat, cuts, corners}));
        // Entry 2 is the moat. It keeps the units it was sent in even where the job has others,
        // with the layer its filter found and the attribute set before it.
        EXPECT_EQ(host.step()["entries"].toArray().at(2).toObject(),
                  (QJsonObject{{"line", moat},
                               {"units", sent.units},
                               {"layers", QJsonArray{"rout"}},
                               {"attributes", QJsonObject{{".drill", "non_plated"}}}}));
    }
}

TEST(BatchProgram, AnEmptyModelOnlyPreparesTheReportHoweverOftenItRuns)
{
    TestHost host;
    host.addJob();
    const QString path = host.writeFile("no_suffix", "<TilvaneTemplate/>");
    // The path is given in full and has no .xml suffix, so the file must be taken as it is.
    EXPECT_EQ(host.runModel(path).output, framed("mm", {}).mid(0, 4));
    EXPECT_EQ(host.runModel(path).exitCode, 0);

    // Read after two runs. A count of 1 shows both that the first run wrote each text and that the
    // second did not add it again.
    const QByteArray step = QJsonDocument(host.step()).toJson();
    for (const char* text : {"qzt_report", "Tilvane Template Report", "Protruding Moats",
                             "Profile overlaps bare-board features"})
        EXPECT_EQ(step.count(text), 1) << text;
}

TEST(BatchProgram, AScriptGetsItsArgumentsAndItsThreeVariables)
{
    TestHost host;
    host.addJob();
    // The script writes to its first argument and repeats the second, so the file shows how the
    // arguments were split as well as the variables.
    host.writeScript("sys/scripts/note", "#!/bin/sh\necho \"$JOB|$STEP|$QXM_MODEL_NAME|$2\" > \"$1\"\n");
    // The space separates the two arguments. The comma would end a parameter if the value were not
    // quoted, and %1 would be lost if the text passed through QString::arg as a pattern.
    const QString arguments = host.path("out") + " ü,name=%1";
    host.writeFile(
        "dc/QXM_Models/rev.2.xml",
        model("mm", command("RunScript", property("scriptLocation", "1") + property("scriptPath", "note")
                                             + property("scriptArgs", arguments.toUtf8()))));

    // The dot belongs to the name: rev.2 must find rev.2.xml and reach the script whole.
    const ProgramResult result = host.runModel("rev.2");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(
        result.output,
        framed("mm", {"get_units", "script_run,dirmode=global,name=note,params=\"" + arguments
                                       + "\",env1=JOB=demo,env2=STEP=panel,env3=QXM_MODEL_NAME=rev.2"}));
    EXPECT_EQ(host.readFile("out"), "demo|panel|rev.2|ü,name=%1\n");
}

TEST(BatchProgram, AFailingCommandShowsInTheExitCodeAndTheRunGoesOn)
{
    TestHost host;
    host.addJob();
    // capEnding 7 is not an option, so the first moat fails. The plain moat after it must still
    // become an entry.
    const ProgramResult result = host.runModel(
        host.writeFile("m.xml", model("mm", command("CreateMoat", property("capEnding", "7")) + plainMoat)));
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.log.toStdString(), HasSubstr("capEnding"));
    EXPECT_EQ(host.entryLines(),
              QStringList{"qzt_create_moat,line_width=2,line_cap=round,allow_overlap=yes"});
}

TEST(BatchProgram, BadInputIsNamedAndLeavesTheJobAlone)
{
    const QByteArray good = model("mm", plainMoat);
    // Puts the bad part after a good moat. A program that checked commands only as it reached them
    // would already have sent that moat, and the empty output below would not hold.
    const auto endingIn = [](const QByteArray& bad) { return model("mm", plainMoat + bad); };
    const struct
    {
        // Must be found in the first line of the log; later lines are not looked at.
        const char* message;
        QByteArray file;
        // The defaults name a model, job and step that exist, so each case spoils just one thing.
        QString path = "m";
        QString job = "demo";
        QString panel = "panel";
    } cases[] = {
        {"Unable to locate QXM model file /QXM_Models/m.XML.xml in [USER/DC/SYS] folders.", good, "m.XML"},
        {"/nowhere/m.xml", good, "/nowhere/m.xml"},
        {"path", good, QString(513, 'm')},
        {"no job \"other\"", good, "m", "other"},
        {"../demo", good, "m", "../demo"},
        {"no step \"other\"", good, "m", "demo", "other"},
        {"m.xml", good.chopped(5)},
        {"m.xml", "<Other/>"},
        {"m.xml", endingIn(QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300))},
        {"furlong", model("furlong", plainMoat)},
        {"unknown commType \"NULL\"", endingIn(command("NULL"))},
        {"2,5", endingIn(command("CreateMoat", property("lineWidth", "2,5")))},
        {"unknown attribute \".none\"", endingIn(command("CreateMoat", attributes("<Attr name='.none'/>")))},
        {"unknown units \"ell\"",
         endingIn(command("CreateMoat", attributes("<Attr name='.thickness' value='1' units='ell'/>")))},
        {"unknown shapeType \"Ellipse\"",
         endingIn(command("SetProfile", "<Property name='outline' shapeType='Ellipse'/>"))},
    };

    TestHost host;
    host.addJob();
    // Taken before the first case and compared byte for byte after each one.
    const QByteArray job = host.readFile("jobs/demo.json");
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.message);
        // Each case overwrites the same file, also those whose path points elsewhere.
        host.writeFile("sys/QXM_Models/m.xml", bad.file);
        const ProgramResult result = host.runModel(bad.path, bad.job, bad.panel);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.log.section('\n', 0, 0).toStdString(), HasSubstr(bad.message));
        EXPECT_EQ(result.output, QStringList());
        EXPECT_EQ(host.readFile("jobs/demo.json"), job);
    }
}

TEST(Module, ItsSelfTestWritesTwoEqualFiles)
{
    TestHost host;
    const QDir folder(host.path("tmp"));
    // The folder must exist before the program is told to use it through TMPDIR.
    ASSERT_TRUE(folder.mkpath("."));
    EXPECT_EQ(host.runProgram({"--no-gui", "-c", "qz_test_read_write"}, {"TMPDIR=" + folder.path()}).exitCode,
              0);

    const QStringList files = folder.entryList({"test_qzt_0[12]*.xml"});
    // Ends the test here if a file is absent, as both are indexed below.
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(host.readFile("tmp/" + files[0]).count("<Command "), 6);
    // With the count above, this also shows that the second file holds six commands.
    EXPECT_EQ(host.readFile("tmp/" + files[0]), host.readFile("tmp/" + files[1]));
}

TEST(Module, ItsWindowCommandsDoNothingWithoutWindows)
{
    const ProgramResult result =
        TestHost().runProgram({"--no-gui", "-c", "qz_window_open", "-c", "qz_window_close"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.log, "");
}

TEST(Module, ExportsOnlyItsEntry)
{
    QProcess nm;
    // Lists only the dynamic symbols that the library defines, one name to a line, so comparing
    // the whole output finds an extra export as well as a lost one.
    nm.start("nm", {"-D", "--defined-only", "--just-symbols", installedPath("libtilvane.so")});
    ASSERT_TRUE(nm.waitForFinished());
    EXPECT_EQ(nm.readAllStandardOutput(), "tilvane__interface_add_lmc\n");
}

} // namespace
