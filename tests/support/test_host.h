#pragma once

#include <quemora/gen_log.h>
#include <quemora/line_mode_runner.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

namespace Testing {

/// What the real program did.
struct ProgramResult
{
    int exitCode = -1;
    QStringList output; ///< the lines of standard output
    QString log;        ///< standard error
};

/// The real host on a fresh root and user folder, for as long as it lives.
class TestHost
{
public:
    TestHost();
    ~TestHost();

    QString root() const { return mFolder.filePath("root"); }
    /// Does not exist until something is written to it.
    QString userFolder() const { return mFolder.filePath("home/.kelgan"); }

    // A relative path starts at the root.
    QString path(const QString& file) const;
    /// Makes the folders on the way, and gives the absolute path.
    QString writeFile(const QString& file, const QByteArray& contents) const;
    QString writeScript(const QString& file, const QByteArray& contents) const;
    QByteArray readFile(const QString& file) const;

    /// A job whose numbers are these, in `units` ("mm" or "inch"; for inch, a tenth of each):
    /// - layers top, gnd (negative power_ground), in2, bottom, drill and rout;
    /// - the step "pcb", 80 x 50 at the origin;
    /// - the step "panel", 200 x 140 at the origin, with 2 x 2 of "pcb" from (15, 15), 90 and 60 apart.
    void addJob(const QString& name = "demo", const QString& units = "mm") const;
    /// The sample job "demo", the sample model at `sampleModel` and the script that it runs.
    void addSamples() const;
    static constexpr const char* sampleModel = "sys/QXM_Models/two_by_two.xml";
    /// The job's file as it is now, and one of its steps.
    QJsonObject job(const QString& name = "demo") const;
    QJsonObject step(const QString& jobName = "demo", const QString& stepName = "panel") const;
    /// The lines of that step's entries.
    QStringList entryLines(const QString& jobName = "demo", const QString& stepName = "panel") const;

    /// Runs one line as the program does, with the job saved at its end; gives its status.
    int run(const QString& line);
    /// A runner on the selected editor group of that step, with an empty trace.
    QuemoraGenerics::LineModeCommandRunner openStep(const QString& jobName = "demo",
                                                    const QString& stepName = "panel");
    /// Makes a command fail when a runner sends exactly this line.
    void refuse(const QString& line);

    /// The commands that runners have sent, as the trace writes them.
    const QStringList& sent() const { return mSent; }
    void clearSent() { mSent.clear(); }
    Quemora::LogCapture& log() { return mLog; }

    /// Runs `quemora --root ROOT ARGUMENTS...` to its end, with more "NAME=value" in its environment.
    ProgramResult runProgram(const QStringList& arguments, const QStringList& environment = {},
                             const QByteArray& input = {}) const;
    /// Runs a model file in batch through the real program; the output is the trace.
    ProgramResult runModel(const QString& model, const QString& jobName = "demo",
                           const QString& stepName = "panel") const;

private:
    QTemporaryDir mFolder;
    QByteArray mOldHome;
    Quemora::LogCapture mLog;
    QStringList mSent;
    QStringList mRefused;
};

} // namespace Testing
