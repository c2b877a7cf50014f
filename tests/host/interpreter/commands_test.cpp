/*
 * Runs text commands against a test job kept in jobs/demo.json and checks replies, statuses,
 * logged errors and the saved entries. A command travels either through host.run, as a whole line
 * with its own status, or through ask, which parses the text and hands it to the runner of one
 * editor group. runAsModule joins the two: a registered handler runs inside a host line and may
 * send further commands with ask. What those commands edit is saved only if the outer line
 * succeeds, which several tests rely on.
 */
#include "interpreter/line.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <quemora/dml_data.h>
#include <quemora/gen_line.h>
#include <quemora/gen_memory.h>

#include <QJsonDocument>

#include <gmock/gmock.h>

using QuemoraGenerics::LineModeCommandRunner;
using testing::HasSubstr;

namespace {

const QString moat = "qzt_create_moat,line_width=2,line_cap=round,allow_overlap=no";
const QString pad = "qzt_add_feature,feature=pad,attributes=yes,ref_type=panel,ref_pos=center,x=1,y=-2,"
                    "symbol=r0,angle=0,mirror=no,polarity=positive";

// Works on a copy, so moat and pad stay intact. If the first text does not occur, the line comes
// back unchanged and a case meant to be bad would be a good one.
QString replaced(QString line, const char* before, const char* after)
{
    return line.replace(before, after);
}

/// The test job with the editor group of its panel selected.
class HostCommands : public testing::Test
{
protected:
    // The job has to exist before its step can be opened.
    HostCommands()
    {
        host.addJob();
        runner = host.openStep();
    }

    /// The reply, or "failed".
    QString ask(const QString& text)
    {
        // The text must be well formed, since the value is taken without a check; malformed lines
        // go through host.run instead.
        const Quemora::Line line = Quemora::Line::parse(text).value();
        QStringList arguments;
        for (const auto& [key, value] : line.arguments)
            arguments.append(key + '=' + value);
        // A zero from exec means that the command was carried out. The exit code of a script is
        // separate and is read from runner.status().
        return runner.exec(line.name, arguments, true) == 0 ? runner.response() : "failed";
    }

    /// Runs `body` as the handler of a registered command that has the argument "word".
    int runAsModule(std::function<int(int)> body, const QString& arguments = {})
    {
        // The handler is a plain function pointer and cannot capture, so it finds the body through
        // this static. A body must not call runAsModule itself: that would replace the function
        // while it is running.
        static std::function<int(int)> current;
        // The records are static so that the pointers given at registration stay valid after this
        // method returns.
        static constexpr gen_line_arg word{
            .name = "word", .defaultValue = "cab", .allowedCharacters = "abc", .maxLength = 4};
        static constexpr gen_line_comm command{.name = "probe",
                                               .handler = [](int handle) { return current(handle); },
                                               .arguments = &word,
                                               .argumentCount = 1};
        current = std::move(body);
        gen__line_add_comms(&command, 1, 1);
        return host.run("probe" + arguments);
    }

    // Declared before the runner, so it is built first and destroyed last.
    Testing::TestHost host;
    LineModeCommandRunner runner;
};

} // namespace

TEST_F(HostCommands, AnEntryKeepsTheUnitsLayersAndAttributesThatItWasMadeWith)
{
    // The selected layers come down to gnd and rout once in2 is taken out. The moat picks up both
    // attributes without asking, whereas the first pad declines them with attributes=no. The last
    // pad asks for them after the reset and gets none, and by then no layer is affected. Changing
    // the units to inch must leave the finished moat in mm.
    for (const QString& line :
         QStringList{"affected_layer,name=rout,mode=single,affected=yes",
                     "affected_filter,filter=(side=inner)", "affected_layer,name=in2,mode=single,affected=no",
                     "cur_atr_set,attribute=.tooling_hole", "cur_atr_set,attribute=.drill,option=plated",
                     moat, "units,type=inch", replaced(pad, "attributes=yes", "attributes=no"),
                     "cur_atr_reset", "affected_layer,name=,mode=all,affected=no", pad})
        ASSERT_EQ(host.run(line), 0) << line.toStdString();

    const auto entry = [](const QString& line, const char* units, const QJsonArray& layers,
                          const QJsonObject& attributes) {
        return QJsonObject{{"line", line}, {"units", units}, {"layers", layers}, {"attributes", attributes}};
    };
    const QJsonArray expected{
        entry(moat, "mm", {"gnd", "rout"}, {{".tooling_hole", ""}, {".drill", "plated"}}),
        entry(replaced(pad, "attributes=yes", "attributes=no"), "inch", {"gnd", "rout"}, {}),
        entry(pad, "inch", {}, {}),
    };
    // Comparing the text makes a mismatch readable. QJsonObject keeps its keys sorted, so the
    // order in which they were inserted has no influence.
    EXPECT_EQ(QJsonDocument(host.step()["entries"].toArray()).toJson(), QJsonDocument(expected).toJson());
}

TEST_F(HostCommands, ABadLineIsRefusedByNameAndEditsNothing)
{
    // Each line has one fault, and the logged error must contain the text in named. Among them are
    // a repeated key, a missing one, a value in the wrong case, numbers that are not finite, and a
    // job name that is really a path to an existing job.
    const struct
    {
        QString line;
        const char* named;
    } cases[] = {
        {"drill_it", "drill_it"},
        {moat + ",colour=red", "colour"},
        {moat + ",line_cap=square", "line_cap"},
        {replaced(moat, ",allow_overlap=no", ""), "allow_overlap"},
        {replaced(moat, "round", "Round"), "Round"},
        {replaced(moat, "=2", "=-2"), "-2"},
        {replaced(moat, "=2", "=2mm"), "2mm"},
        {replaced(pad, "x=1", "x=nan"), "nan"},
        {replaced(pad, "x=1", "x=1e999"), "1e999"},
        {replaced(pad, "r0", "blob"), "blob"},
        {replaced(pad, ",symbol=r0", ""), "symbol"},
        {pad + ",fontname=gothic", "gothic"},
        {"affected_layer,name=in9,mode=single,affected=yes", "in9"},
        {"affected_filter,filter=(side=left)", "left"},
        {"cur_atr_set,attribute=.colour", ".colour"},
        {"cur_atr_set,attribute=.drill,option=laser", "laser"},
        {"cur_atr_set,attribute=.copies,text=3", ".copies"},
        {"set_group,group=7", "7"},
        {"editor_group,job=demo,name=coupon", "coupon"},
        {"open_job,job=../jobs/demo", "../jobs/demo"},
        {"script_run,dirmode=global,name=absent", "absent"},
    };
    // Comparing the whole file also catches a save that adds no entry but rewrites something else.
    const QByteArray before = host.readFile("jobs/demo.json");
    for (const auto& [line, named] : cases) {
        // Without this, firstError would still report the previous case.
        host.log().clear();
        EXPECT_EQ(host.run(line), 1) << line.toStdString();
        EXPECT_THAT(host.log().firstError().toStdString(), HasSubstr(named));
    }
    EXPECT_EQ(host.readFile("jobs/demo.json"), before);
}

TEST_F(HostCommands, EachEditorGroupHasUnitsOfItsOwn)
{
    host.addJob("other", "inch");
    const QString other = ask("editor_group,job=other,is_step=yes,name=panel");
    // Opening a group a second time yields the same number instead of a new group.
    EXPECT_EQ(ask("editor_group,job=other,is_step=yes,name=panel"), other);
    // Opening the other group does not switch to it: the runner stays with the panel of demo until
    // setEditorGroup.
    EXPECT_EQ(ask("get_units"), "mm");

    runner.setEditorGroup(other.toInt());
    EXPECT_EQ(ask("get_units"), "inch");
    ask("units,type=mm");
    EXPECT_EQ(ask("get_units"), "mm");
    ask(moat);
    EXPECT_EQ(host.entryLines("other"), QStringList{moat});
    // The change to mm belongs to the editor group; the job on disk keeps its own units.
    EXPECT_EQ(host.job("other")["units"], "inch");
    EXPECT_EQ(host.entryLines("demo"), QStringList{});
}

TEST_F(HostCommands, JobsAndStepsAreListedAndTested)
{
    // The dot checks that only the file extension is removed from a job's name. Upper, with its
    // capital, and the text file must both be missing from the list.
    host.addJob("rev.2");
    host.addJob("Upper");
    host.writeFile("jobs/notes.txt", "");
    EXPECT_EQ(ask("entity_exist,type=job,name=*,parent_job=,parent_step=,op=list"), "demo;rev.2");
    EXPECT_EQ(ask("entity_exist,type=job,name=rev.2,parent_job=,parent_step=,op=yesno"), "yes");
    // For yesno the star is an ordinary name, not a pattern, and no job is called that.
    EXPECT_EQ(ask("entity_exist,type=job,name=*,parent_job=,parent_step=,op=yesno"), "no");
    EXPECT_EQ(ask("entity_exist,type=step,name=*,parent_job=demo,parent_step=,op=list"), "pcb;panel");
}

TEST_F(HostCommands, AScriptIsFoundByItsModeAndItsExitCodeIsTheStatus)
{
    const QString global = host.writeScript("sys/scripts/s", "#!/bin/sh\nexit 4\n");
    // Exits with the number of its arguments, which shows how params were split. The last case
    // gives 4: a, b c, the semicolon and $HOME. Quotes group words, but no shell interprets the
    // rest.
    host.writeScript(host.userFolder() + "/scripts/s", "#!/bin/sh\nexit $#\n");
    const struct
    {
        QString arguments;
        int status;
    } cases[] = {
        {"dirmode=global,name=s", 4},
        {"dirmode=local,name=" + global, 4},
        {"dirmode=local,name=s", 0},
        {R"(dirmode=local,name=s,params="a \"b c\" ; $HOME")", 4},
    };
    for (const auto& [arguments, status] : cases) {
        host.log().clear();
        // The reply is empty and not "failed" even for exit code 4, as the command itself did run.
        EXPECT_EQ(ask("script_run," + arguments), "");
        EXPECT_EQ(runner.status(), status) << arguments.toStdString();
        EXPECT_EQ(host.log().firstError().isEmpty(), status == 0);
    }
}

TEST_F(HostCommands, ARegisteredCommandGetsOnlyWhatItsRecordsAllow)
{
    // A null in received means that the line is refused. Leaving the word out yields its default,
    // four letters just fit, five do not, and d is outside the allowed set. An embedded null
    // character is refused as well.
    const struct
    {
        const char* arguments;
        const char* received;
    } cases[] = {{"", "cab"},
                 {",word=abba", "abba"},
                 {",word=abbab", nullptr},
                 {",word=abd", nullptr},
                 {R"(,word="a\u0000")", nullptr},
                 {",other=a", nullptr}};
    for (const auto& [arguments, received] : cases) {
        char* value = nullptr;
        const gen_line_val wanted{.name = "word", .value = &value};
        const int status =
            runAsModule([&](int handle) { return gen__line_get_vals(handle, &wanted, 1, -1); }, arguments);
        EXPECT_EQ(status, received ? 0 : 1) << arguments;
        EXPECT_STREQ(value, received);
        // The value is allocated for the caller. In the refused cases it is still null here.
        gen__mem_free(value);
    }
}

TEST_F(HostCommands, PoppingTheBracketRemovesOnlyTheEntriesMadeSinceItOpened)
{
    ASSERT_EQ(host.run(moat), 0);
    const int status = runAsModule([&](int) {
        bool exists = false;
        int job = -1;
        int step = -1;
        int opening = -1;
        // Each lookup supplies the parent of the next; a job has no parent, hence -1.
        dml__data_exists(dml_kind::Job, "demo", -1, &exists, &job);
        dml__data_exists(dml_kind::Step, "panel", job, &exists, &step);
        const int group = ask("editor_group,job=demo,name=panel").toInt();
        const dml_undo_record record;

        // Sent before the bracket opens, so it must survive although it belongs to the same line
        // as the pad.
        ask(moat);
        // The opening obtained here ties the push to the pop; both need the same group and
        // opening.
        dml__data_undo_id(group, &opening);
        dml__data_undo_push(step, group, opening, dml_undo_kind::Open, &record);
        ask(pad);
        return dml__data_undo_pop(group, opening);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(host.entryLines(), (QStringList{moat, moat}));
}

TEST_F(HostCommands, ALineThatFailsSavesNothingOfWhatItSent)
{
    // The pad is accepted with an empty reply, which makes the body return 5. If it were refused,
    // the reply "failed" would give 0 and the test would notice.
    EXPECT_EQ(runAsModule([&](int) { return ask(pad).isEmpty() ? 5 : 0; }), 5);
    ASSERT_EQ(host.run(moat), 0);
    // The next successful save must not bring the dropped pad back.
    EXPECT_EQ(host.entryLines(), QStringList{moat});
}

TEST_F(HostCommands, AnEditOfTheJobsFileDuringALineIsNotOverwritten)
{
    // The file changes on disk after the moat was sent but before the line ends, so saving meets a
    // file that differs from the one it started from.
    const auto runWhileEditing = [&](const char* before, const char* after) {
        return runAsModule([&](int) {
            ask(moat);
            host.writeFile("jobs/demo.json", host.readFile("jobs/demo.json").replace(before, after));
            return 0;
        });
    };
    EXPECT_EQ(runWhileEditing(R"("units": "mm",)", R"("units": "mm", "lot": 7,)"), 0);
    EXPECT_EQ(host.job()["lot"], 7);
    EXPECT_EQ(host.entryLines(), QStringList{moat});

    // The body returns 0, so the 1 comes from saving: the step that should receive the entry no
    // longer exists. The renamed step keeps just the moat from the first round.
    EXPECT_EQ(runWhileEditing(R"("panel")", R"("renamed")"), 1);
    EXPECT_EQ(host.entryLines("demo", "renamed"), QStringList{moat});
}
