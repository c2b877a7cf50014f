/*
 * Gives a test a temporary root and user folder and points the host inside this process at them.
 * Lines run in the process pass through a trace callback that records them and can refuse them,
 * while the program runners start the installed program on the same root and collect what it
 * printed. The root folder, the trace, the job store and the environment variable belong to the
 * whole process, so a second live host would take them over from the first.
 */
#include "support/test_host.h"

#include "database/editor_groups.h"
#include "interpreter/interpreter.h"
#include "interpreter/line.h"
#include "support/paths.h"
#include "system/environment.h"
#include "system/log.h"

#include <QJsonDocument>
#include <QProcess>

namespace Testing {
namespace {

// Both singletons outlive a host, so it clears them when it starts and when it ends; a group left
// open by one test would otherwise reach the next.
void forgetJobs()
{
    Quemora::EditorGroups::instance().closeAll();
    Quemora::JobStore::instance().endLine(false);
}

} // namespace

TestHost::TestHost()
    : mOldHome(qgetenv("QUEMORA_HOME"))
{
    QDir().mkpath(root());
    qputenv("QUEMORA_HOME", mFolder.filePath("home").toUtf8());
    Quemora::setRootFolder(root());
    forgetJobs();
    // The callback holds `this`, so the destructor has to remove it. A line is recorded before the
    // check, so a refused one shows up in sent() too.
    Quemora::setTrace([this](const QString& line) {
        mSent.append(line);
        return mRefused.contains(line) ? Quemora::fail("The test refuses " + line) : 0;
    });
}

TestHost::~TestHost()
{
    Quemora::setTrace({});
    forgetJobs();
    Quemora::setRootFolder({});
    qputenv("QUEMORA_HOME", mOldHome);
}

QString TestHost::path(const QString& file) const
{
    return QDir(root()).filePath(file);
}

QString TestHost::writeFile(const QString& file, const QByteArray& contents) const
{
    QFile target(path(file));
    QDir().mkpath(QFileInfo(target).path());
    // A short write counts as a failure. qFatal ends the whole test program, not just the running
    // test.
    if (!target.open(QIODevice::WriteOnly) || target.write(contents) != contents.size())
        qFatal("Cannot write %s", qUtf8Printable(target.fileName()));
    return target.fileName();
}

QString TestHost::writeScript(const QString& file, const QByteArray& contents) const
{
    QString written = writeFile(file, contents);
    QFile::setPermissions(written, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return written;
}

QByteArray TestHost::readFile(const QString& file) const
{
    QFile source(path(file));
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

void TestHost::addJob(const QString& name, const QString& units) const
{
    // Each ~ marks a length. For inch it becomes "e-1", so 15~ is read as 15e-1, which is 1.5; for
    // other units it vanishes and the number stands as written.
    QString text = R"({
      "units": "%1",
      "layers": [
        {"name": "top", "type": "signal", "side": "top"},
        {"name": "gnd", "type": "power_ground", "side": "inner", "polarity": "negative"},
        {"name": "in2", "type": "signal", "side": "inner"},
        {"name": "bottom", "type": "signal", "side": "bottom"},
        {"name": "drill", "type": "drill", "side": "none", "drill": "through"},
        {"name": "rout", "type": "rout", "side": "none"}
      ],
      "steps": [
        {"name": "pcb", "profile": [[0, 0], [80~, 0], [80~, 50~], [0, 50~]]},
        {"name": "panel", "profile": [[0, 0], [200~, 0], [200~, 140~], [0, 140~]],
         "repeats": [{"step": "pcb", "x": 15~, "y": 15~, "dx": 90~, "dy": 60~, "nx": 2, "ny": 2, "angle": 0}]}
      ]
    })";
    writeFile("jobs/" + name + ".json", text.replace('~', units == "inch" ? "e-1" : "").arg(units).toUtf8());
}

void TestHost::addSamples() const
{
    const auto contents = [](const QString& file) {
        QFile sample(projectPath("samples/" + file));
        if (!sample.open(QIODevice::ReadOnly))
            qFatal("Cannot read %s", qUtf8Printable(sample.fileName()));
        return sample.readAll();
    };
    for (const char* file : {"jobs/demo.json", sampleModel})
        writeFile(file, contents(file));
    writeScript("sys/scripts/panel_note.sh", contents("sys/scripts/panel_note.sh"));
}

QJsonObject TestHost::job(const QString& name) const
{
    // A missing or malformed file gives an empty object, so step() and entryLines() then come back
    // empty without an error.
    return QJsonDocument::fromJson(readFile("jobs/" + name + ".json")).object();
}

QJsonObject TestHost::step(const QString& jobName, const QString& stepName) const
{
    const QJsonArray steps = job(jobName).value("steps").toArray();
    for (const QJsonValue& step : steps) {
        if (step["name"] == stepName)
            return step.toObject();
    }
    return {};
}

QStringList TestHost::entryLines(const QString& jobName, const QString& stepName) const
{
    QStringList lines;
    const QJsonArray entries = step(jobName, stepName).value("entries").toArray();
    for (const QJsonValue& entry : entries)
        lines.append(entry["line"].toString());
    return lines;
}

int TestHost::run(const QString& line)
{
    return Quemora::runLine(line);
}

QuemoraGenerics::LineModeCommandRunner TestHost::openStep(const QString& jobName, const QString& stepName)
{
    // The group is selected only if opening it succeeded, because its response names the group.
    // The trace is cleared last, so sent() starts with the test's own commands.
    QuemoraGenerics::LineModeCommandRunner runner;
    if (runner.exec("editor_group", {"job=" + jobName, "name=" + stepName}, false) == 0)
        runner.exec("set_group", {"group=" + runner.response()}, false);
    clearSent();
    return runner;
}

void TestHost::refuse(const QString& line)
{
    mRefused.append(line);
}

ProgramResult TestHost::runProgram(const QStringList& arguments, const QStringList& environment,
                                   const QByteArray& input) const
{
    // The copy includes the QUEMORA_HOME set by the constructor, so the child uses this host's
    // user folder unless `environment` replaces it.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Only the first = splits an entry: "A=b=c" sets A to "b=c".
    for (const QString& variable : environment)
        variables.insert(variable.section('=', 0, 0), variable.section('=', 1));

    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(installedPath("quemora"), QStringList{"--root", root()} + arguments);
    program.write(input);
    program.closeWriteChannel();
    // A failed start, a crash and a run of more than 120 seconds all give -1; the output read so
    // far is still returned.
    const bool ended = program.waitForFinished(120'000) && program.exitStatus() == QProcess::NormalExit;
    return {ended ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
            QString::fromUtf8(program.readAllStandardError())};
}

ProgramResult TestHost::runModel(const QString& model, const QString& jobName, const QString& stepName) const
{
    const Quemora::Line line{"qz_template_run", {{"path", model}, {"job", jobName}, {"panel", stepName}}};
    return runProgram({"--no-gui", "--trace", "-", "-c", line.text()});
}

} // namespace Testing
