#include "interpreter/line.h"
#include "support/paths.h"

#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

using namespace Testing;

namespace {

/// The seconds from the program's start until Qt first flushes a painted window, or until it ends.
double secondsToFirstFrame(const QStringList& arguments, bool& painted)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setReadChannel(QProcess::StandardError);

    QElapsedTimer timer;
    timer.start();
    program.start(installedPath("quemora"), arguments);
    QByteArray log;
    for (painted = false; !painted && program.waitForReadyRead(); painted = log.contains("Flushing"))
        log += program.readAll();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;

    program.kill();
    program.waitForFinished();
    return seconds;
}

/// The editor on the sample model, beside a host that loads the module and ends. The goal is at most 0.5 s.
void startToFirstFrame(benchmark::State& state)
{
    const Quemora::Line open{"qz_window_open",
                             {{"path", projectPath("samples/sys/QXM_Models/two_by_two.xml")}}};
    bool painted = false;
    state.counters["no_gui_ms"] = 1000 * secondsToFirstFrame({"--no-gui"}, painted);
    while (state.KeepRunning()) {
        state.SetIterationTime(secondsToFirstFrame({"-c", open.text()}, painted));
        if (!painted)
            state.SkipWithError("no window was painted");
    }
}

} // namespace

BENCHMARK(startToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
