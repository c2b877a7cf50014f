/*
 * Runs the program in processes of its own on one job and checks that the job stays whole: with
 * three hosts at once, a host killed in its run, a write that fails, and a host started by
 * another's script. The job starts without entries and the model adds one, so the number of
 * entries tells how many runs were saved. The listing of the jobs folder shows whether a lock or a
 * partly written file was left behind.
 */
#include "support/model_text.h"
#include "support/paths.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <QDir>
#include <QProcess>

#include <gmock/gmock.h>

using namespace Testing::ModelText;
using testing::HasSubstr;
using Testing::ProgramResult;

namespace {

const QString runMoat = "qz_template_run,path=moat,job=demo,panel=panel";

/// The test job, and the model "moat" that adds one entry to it.
class JobSafety : public testing::Test
{
protected:
    JobSafety()
    {
        host.addJob();
        host.writeFile("sys/QXM_Models/moat.xml", model("mm", command("CreateMoat")));
    }

    /// Runs a model that adds a moat and then runs these shell commands, with the program as $1 and the
    /// root as $2.
    ProgramResult runMoatAndScript(const QByteArray& commands)
    {
        host.writeScript("sys/scripts/s", "#!/bin/sh\n" + commands + '\n');
        // The quotes keep a path with spaces together as one argument; toHtmlEscaped then turns
        // them into &quot; so that they can stand in the model's XML.
        const QString arguments = '"' + Testing::installedPath("quemora") + "\" \"" + host.root() + '"';
        const QByteArray script =
            command("RunScript", property("scriptLocation", "1") + property("scriptPath", "s")
                                     + property("scriptArgs", arguments.toHtmlEscaped().toUtf8()));
        // The moat comes first, so the host already has an edit of its own when the script starts.
        return host.runModel(host.writeFile("scripted.xml", model("mm", command("CreateMoat") + script)));
    }

    QStringList jobFiles() const { return QDir(host.path("jobs")).entryList(QDir::Files); }

    Testing::TestHost host;
};

} // namespace

TEST_F(JobSafety, HostsThatRunAtOnceLoseNothingOfEachOthers)
{
    constexpr int runs = 25;
    const QString script = host.writeFile("runs.txt", (runMoat + '\n').repeated(runs).toUtf8());
    QProcess programs[3];
    // All three are started before the first is waited for; otherwise they would run one after the
    // other and not compete for the job.
    for (QProcess& program : programs)
        program.start(Testing::installedPath("quemora"), {"--root", host.root(), "--no-gui", script});
    for (QProcess& program : programs) {
        program.waitForFinished(120'000);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    }
    // Three programs with 25 runs make 75 entries; a save that overwrote another host's work would
    // leave fewer.
    EXPECT_EQ(host.entryLines().size(), runs * std::ssize(programs));
    EXPECT_EQ(jobFiles(), QStringList{"demo.json"});
}

TEST_F(JobSafety, AHostKilledInARunLeavesTheOldJobAndNoLockInTheWay)
{
    const QByteArray before = host.readFile("jobs/demo.json");
    // $PPID is the process that started the shell, here the host, which dies after adding its moat
    // but before saving it.
    EXPECT_EQ(runMoatAndScript("kill -KILL $PPID").exitCode, -1);
    EXPECT_EQ(host.readFile("jobs/demo.json"), before);

    EXPECT_EQ(host.runModel("moat").exitCode, 0);
    // The one entry is from the second run; the killed run's moat is not in the job.
    EXPECT_EQ(host.entryLines().size(), 1);
}

TEST_F(JobSafety, AWriteThatFailsHalfWayLeavesTheOldJob)
{
    const QByteArray before = host.readFile("jobs/demo.json");
    // The argument "sh" becomes $0, so "$@" begins with the program. exec puts the program in the
    // shell's place, where it keeps the limit and its exit code reaches QProcess directly.
    QProcess program;
    // Files may have one block of 512 bytes: enough for the lock, but not for the job.
    program.start("/bin/sh", {"-c", "ulimit -f 1; exec \"$@\"", "sh", Testing::installedPath("quemora"),
                              "--root", host.root(), "--no-gui", "-c", runMoat});
    ASSERT_TRUE(program.waitForFinished(120'000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_THAT(program.readAllStandardError().toStdString(), HasSubstr("demo.json: cannot be written"));
    EXPECT_EQ(host.readFile("jobs/demo.json"), before);
    EXPECT_EQ(jobFiles(), QStringList{"demo.json"});
}

TEST_F(JobSafety, AHostThatAScriptStartsMayReadTheLockedJobButDoesNotWaitToEditIt)
{
    // If the job cannot be opened for reading, the script ends with 9, which cannot be mistaken
    // for the 3 expected when the second command is refused the edit.
    const ProgramResult result = runMoatAndScript(R"("$1" --root "$2" --no-gui -c open_job,job=demo || exit 9
                                                     "$1" --root "$2" --no-gui -c )"
                                                  + runMoat.toUtf8());
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.log.toStdString(), HasSubstr("locked by the host that runs this script"));
    EXPECT_EQ(host.entryLines().size(), 1);
}
