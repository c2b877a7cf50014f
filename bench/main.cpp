/*
 * Runs the benchmarks chosen on the command line on Qt's offscreen platform and with a temporary
 * home; the variables are set before QApplication is built, because it picks its platform then.
 */
#include "system/environment.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // No benchmark reads or writes the settings of whoever runs it.
    const QTemporaryDir home;
    qputenv("QUEMORA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    Quemora::useUtf8AndDecimalPoint();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
