/*
 * Checks how the real program treats its command line: options, script files, standard input, the
 * display and the module it loads. Exit code 2 means that it could not get going, because of a bad
 * argument, an unreachable display or an absent module, while 1 means that a line it ran has
 * failed. In each failure the log must name the culprit.
 */
#include "support/paths.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <QProcess>

#include <gmock/gmock.h>

using testing::HasSubstr;
using Testing::ProgramResult;
using Testing::TestHost;

namespace {

// The radius is text, so that a test can also pass a word where a number belongs.
QByteArray corners(const QByteArray& radius)
{
    return "qzt_round_profile_corners,radius_x=" + radius + ",radius_y=1,style=round";
}

} // namespace

TEST(CommandLine, ABadOneIsNamedAndGivesExitCodeTwo)
{
    const TestHost host;
    const struct
    {
        QStringList arguments;
        // A part of the log that shows which argument was at fault.
        const char* named;
    } cases[] = {
        {{"--fast"}, "fast"},
        {{"-c"}, "-c"},
        {{"one", "two"}, "one script"},
        {{"absent.txt"}, "absent.txt"},
        {{"--root", host.path("nowhere")}, "nowhere"},
        {{"--trace", host.path("nowhere/trace")}, "nowhere/trace"},
    };
    for (const auto& [arguments, named] : cases) {
        const ProgramResult result = host.runProgram(QStringList{"--no-gui"} + arguments);
        EXPECT_EQ(result.exitCode, 2) << named;
        EXPECT_THAT(result.log.toStdString(), HasSubstr(named));
    }
}

TEST(CommandLine, ItsLinesRunBeforeTheScriptsAndTheFirstFailureEndsAll)
{
    const TestHost host;
    host.addJob();
    // The bad line is the fourth: the comment and the empty line count, and so do lines ending in
    // CRLF. The last line has no line break and must never run.
    const QByteArray script =
        "# A comment\r\n\r\n  " + corners("2") + "\r\n" + corners("wide") + '\n' + corners("3");
    const struct
    {
        QString argument;
        const char* place;
    } cases[] = {{host.writeFile("lines.txt", script), "lines.txt:4: "}, {"-", "standard input:4: "}};
    for (const auto& [argument, place] : cases) {
        // Starts the job afresh, since the second round expects the same two entries as the first.
        host.addJob();
        // The -c lines stand after the script's name and still run first. They have to, as they
        // open the step that the script edits.
        const ProgramResult result =
            host.runProgram({"--no-gui", argument, "-c", "editor_group,job=demo,name=panel", "-c",
                             "set_group,group=0", "-c", corners("1")},
                            {}, argument == "-" ? script : "");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.log.toStdString(), testing::AllOf(HasSubstr("wide"), HasSubstr(place)));
        // The lines before the failure stay in the job, and radius 3 is absent because nothing
        // runs after it.
        EXPECT_EQ(host.entryLines(), (QStringList{corners("1"), corners("2")}));
    }
}

TEST(CommandLine, ADisplayThatCannotBeReachedMattersOnlyWithWindows)
{
    const TestHost host;
    for (const QString display : {"DISPLAY=", "DISPLAY=nonsense"}) {
        // Naming xcb keeps Qt from picking a platform that needs no display.
        const QStringList environment{display, "QT_QPA_PLATFORM=xcb"};
        EXPECT_EQ(host.runProgram({"--no-gui", "-c", "qz_window_open"}, environment).exitCode, 0);

        const ProgramResult result = host.runProgram({"-c", "qz_window_open"}, environment);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_THAT(result.log.toStdString(), HasSubstr("--no-gui"));
    }
}

TEST(CommandLine, TheProgramEndsWhenItsWindowIsHidden)
{
    const ProgramResult result = TestHost().runProgram({"-c", "qz_window_open", "-c", "qz_window_close"});
    EXPECT_EQ(result.exitCode, 0) << result.log.toStdString();
}

TEST(CommandLine, AMissingModuleGivesExitCodeTwo)
{
    const TestHost host;
    // Copies the program and its host library but not the module, so the copy finds none beside
    // it.
    for (const char* file : {"quemora", "libquemora_host.so"})
        ASSERT_TRUE(QFile::copy(Testing::installedPath(file), host.path(file)));
    QProcess program;
    program.start(host.path("quemora"), {"--no-gui"});
    ASSERT_TRUE(program.waitForFinished(60'000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_THAT(program.readAllStandardError().toStdString(), HasSubstr("libtilvane.so"));
}
