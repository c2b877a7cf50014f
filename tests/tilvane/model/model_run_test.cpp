/*
 * Runs models against a test host and checks the request lines that it receives, along with the
 * errors logged. Most tests write a small XML model, run it as a batch on the job that the fixture
 * adds, and filter the lines sent. The first test calls the command layer directly instead, and
 * the last goes through the registered interface line to see what remains after a failure. Lengths
 * in the requests depend on the request, so expected numbers are often converted from the model's
 * units.
 */
#include "model/qz_command/qz_moat_command.h"
#include "model/qz_template/qz_batch_run.h"
#include "model/tilvane_interface.h"
#include "support/model_text.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <gmock/gmock.h>

namespace Tilvane {
namespace {

using namespace Testing::ModelText;
using testing::HasSubstr;

class ModelRun : public testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so the job and the recorded lines do not
    // carry over from one test to the next.
    ModelRun() { host.addJob(); }

    /// Runs commands in mm, and gives the lines sent that start so.
    QStringList sentBy(const QByteArray& commands, const QString& start)
    {
        // Sent lines and log lines pile up in the host, so both are emptied first and what is read
        // afterwards belongs to this run alone. The start is a regular expression, so one call can
        // ask for several requests with |.
        host.clearSent();
        host.log().clear();
        EXPECT_EQ(runBatch(host.writeFile("m.xml", model("mm", commands)), "demo", "panel"), 0);
        return host.sent().filter(QRegExp('^' + start));
    }

    Testing::TestHost host;
};

TEST_F(ModelRun, EachFilterFormChoosesItsLayers)
{
    const struct
    {
        const char* filter;
        const char* line;
        int count;
    } cases[] = {
        {"~(top|in.*)", "affected_filter,filter=(rname=~(top|in.*))", 2},
        {"(type=signal)", "affected_filter,filter=(type=signal)", 3},
        {"*o*", "affected_filter,filter=(wname=*o*)", 3},
        {"gnd", "affected_layer,mode=single,affected=yes,name=gnd", 1},
        {"(type=mixed)", "affected_filter,filter=(type=mixed)", 0},
    };
    LineModeCommandRunner runner = host.openStep();
    // The same command serves all the cases, so the last one, which matches no layer, also shows
    // that the count goes from 1 back to 0.
    CreateMoatCommand moat;
    for (const auto& [filter, line, count] : cases) {
        host.clearSent();
        moat.setLayerFilter(LayerFilterSpec(filter));
        // The qualified name bypasses virtual dispatch, so just the shared layer and attribute
        // steps run and no moat request follows them. A filter that matches nothing still returns
        // 0.
        EXPECT_EQ(moat.CommandExt::run({}, runner), 0);
        EXPECT_EQ(host.sent(), (QStringList{"clear_layers", "affected_layer,name=,mode=all,affected=no", line,
                                            "affected_layers", "cur_atr_reset"}));
        EXPECT_EQ(moat.affectedLayersCount(), count) << filter;
    }
}

TEST_F(ModelRun, AttributesAreSetByTheirTypeUnlessTheFilterIsEmpty)
{
    // The text holds a comma and an equals sign, which also separate the fields of a request, so
    // it has to arrive in quotes. Its %1 would be replaced if it were inserted before a later
    // QString::arg. The thickness of 1.27 mm is sent as 50, the same length in mil.
    const QByteArray moat =
        property("lineWidth", "1")
        + attributes("<Attr name='.tooling_hole'/><Attr name='.comment' value='%1,int=2'/><Attr "
                     "name='.copies' value='-12'/>"
                     "<Attr name='.weight' value='0.1'/><Attr name='.thickness' value='1.27' units='mm'/>");
    EXPECT_EQ(sentBy(command("CreateMoat", moat + property("Layer filter", "top")), "cur_atr_set"),
              (QStringList{"cur_atr_set,attribute=.tooling_hole",
                           "cur_atr_set,attribute=.comment,text=\"%1,int=2\"",
                           "cur_atr_set,attribute=.copies,int=-12", "cur_atr_set,attribute=.weight,float=0.1",
                           "cur_atr_set,attribute=.thickness,float=50"}));
    // Without a layer filter, neither layers nor attributes are touched, although the attributes
    // are the same as before.
    EXPECT_EQ(sentBy(command("CreateMoat", moat), "cur_atr|clear_layers"), QStringList());
}

TEST_F(ModelRun, AnAttributeWithoutAFittingValueIsLoggedAndLeftOut)
{
    // A number has to fit as a whole: 12a is not taken as 12, and nan does not count as a number.
    // The good attribute stands last, so it is sent only if the bad ones do not end the loop.
    const QByteArray bad =
        attributes("<Attr name='.comment'/><Attr name='.drill'/><Attr name='.copies' value='12a'/>"
                   "<Attr name='.weight' value='nan'/><Attr name='.thickness' value='thin' units='mm'/><Attr "
                   "name='.tooling_hole'/>");
    EXPECT_EQ(
        sentBy(command("CreateMoat", property("Layer filter", "top") + property("lineWidth", "1") + bad),
               "cur_atr_set"),
        QStringList{"cur_atr_set,attribute=.tooling_hole"});
    // The whole log is compared: one line for each bad attribute, in the order of the file, and
    // nothing else.
    EXPECT_EQ(host.log().lines(),
              (QStringList{"ERROR: text attribute with no value: .comment",
                           "ERROR: text with options attribute with no value: .drill",
                           "ERROR: integer attribute with non numerical value: .copies",
                           "ERROR: flaot attribute with non numerical value: .weight",
                           "ERROR: flaot attribute with non numerical value: .thickness"}));
}

TEST_F(ModelRun, ACommandWithAValueThatCannotBeSentSaysWhichAndEditsNothing)
{
    // The second member is the property that the first error has to mention. It need not be one
    // that the model gives: 2,000,000,000 boards in a row make the computed width too large, so
    // SizeX is named rather than NumX.
    const struct
    {
        QByteArray command;
        const char* named;
    } cases[] = {
        {command("CreateMoat", property("capEnding", "2")), "capEnding"},
        {command("AddVCuts", property("cutOption", "-1")), "cutOption"},
        {command("RunScript", property("scriptLocation", "3")), "scriptLocation"},
        {command("RoundCorners", property("style", "9")), "style"},
        {command("RoundCorners", property("radius", "1") + property("dx", "1") + property("dy", "1")),
         "style"},
        {paramCommand("AutoSNR", param("autoSnR.SizeY", "3e9")), "SizeY"},
        {paramCommand("AutoSNR", param("autoSnR.CalcBy", "NumX_NumY") + param("autoSnR.NumX", "2000000000")),
         "SizeX"},
    };
    for (const auto& [bad, named] : cases) {
        // sentBy expects the batch to return 0 here too, so the failure has to be read from the
        // log.
        EXPECT_EQ(sentBy(bad, "qzt_|sr_|script_"), QStringList()) << named;
        EXPECT_THAT(host.log().firstError().toStdString(), HasSubstr(named));
    }
}

TEST_F(ModelRun, AnAutomaticSizeFollowsFromTheBoardsThatThePanelRepeats)
{
    // 3 * 80 + 2 * 2 + 5 + 6 by 2 * 50 + 1 + 3 + 4
    const QByteArray counts =
        param("autoSnR.CalcBy", "NumX_NumY") + param("autoSnR.NumX", "3") + param("autoSnR.NumY", "2");
    // The margins are given at 400,000 to the mm: top 3, bottom 4, left 5, right 6, with gaps of 2
    // across and 1 down. That makes 240 + 4 + 11 = 255 by 100 + 1 + 7 = 108.
    const QByteArray margins =
        "<AutoSnR_Margins MarginsFromTop='1200000' MarginsFromBottom='1600000' MarginsFromLeft='2000000'"
        " MarginsFromRight='2400000' MarginsHorizontalItemSpacing='800000' "
        "MarginsVerticalItemSpacing='400000'/>";
    EXPECT_THAT(sentBy(paramCommand("AutoSNR", counts, margins), "sr_auto").join("").toStdString(),
                HasSubstr("width=255,height=108,"));
    // Without margins the size is that of the boards alone, 3 * 80 by 2 * 50. An orientation word
    // that is not known is sent as any.
    EXPECT_EQ(
        sentBy(paramCommand("AutoSNR", counts + param("autoSnR.BoardOrientation", "oblique")), "sr_auto"),
        QStringList{
            "sr_auto,num_mode=multiple,xmin=0,ymin=0,width=240,height=100,gold_plate=no,orientation=any,"
            "active_margins=no,step_xy_margin=no"});
}

TEST_F(ModelRun, ChamfersAndFreeAnglesUseTheirOwnValues)
{
    // The command's own mil counts, not the mm of the model: 20 * 25.4 = 508 and 40 * 25.4 = 1016.
    // A chamfer takes dx and dy, so the radius of 99 must not appear.
    const QByteArray chamfer = "<Command commType='roundcorners' units='mil'><Properties>"
                               + property("radius", "99") + property("dx", "20") + property("dy", "40")
                               + property("style", "2") + "</Properties></Command>";
    EXPECT_EQ(sentBy(chamfer, "qzt_"),
              QStringList{"qzt_round_profile_corners,radius_x=508,radius_y=1016,style=chamfer"});

    // Parameter names are matched whatever their case. The datum is given at 400,000 to the mm, so
    // 12.7 is about 0.00003 mm, and the angle comes from Degrees rather than from AngleId.
    const QByteArray turned = param("ADDSNR.DATUMX", "12.7") + param("addSnr.NumX", "1")
                              + param("addSnr.NumY", "1") + param("addSnr.AnyAngle", "true")
                              + param("addSnr.AngleId", "1") + param("addSnr.Degrees", "12.5");
    EXPECT_EQ(sentBy(paramCommand("AddSNR", turned), "sr_"),
              QStringList{"sr_tab_add,line=0,x=3e-05,y=0,nx=1,ny=1,dx=0,dy=0,angle=12.5,flip=no"});
}

TEST_F(ModelRun, IsRolledBackWhenItsOwnRequestFails)
{
    // The interface has to be added before the host can run its line. The line names just m.xml,
    // which is found in the models folder written to below.
    ASSERT_EQ(tilvane__interface_add_lmc(0), 0);
    host.writeFile("sys/QXM_Models/m.xml",
                   model("mm", command("RoundCorners", property("radius", "2") + property("style", "1"))));
    const QString line = "qz_template_run,path=m.xml,job=demo,panel=panel";
    ASSERT_EQ(host.run(line), 0);

    // The refusal is set after one good run, so the second run alone meets it. Two corner requests
    // show that the second run had already sent its edit when it failed, and the single entry line
    // shows that just the first run is left on record.
    host.refuse("affected_layer,name=,mode=all,affected=no");
    EXPECT_NE(host.run(line), 0);
    EXPECT_EQ(host.sent().filter("qzt_round_profile_corners").size(), 2);
    EXPECT_EQ(host.entryLines().size(), 1);
}

} // namespace
} // namespace Tilvane
