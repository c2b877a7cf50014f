#include "interpreter/line.h"
#include "model/qz_command/qz_surface_command.h"
#include "model/qz_template/qz_template.h"
#include "support/paths.h"
#include "support/sample_panel.h"
#include "support/test_host.h"

#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

using namespace Tilvane;
using namespace Testing;

namespace {

constexpr int fewFeatures = 1'000;
constexpr int manyFeatures = 10'000;

/// In turn a pad with attributes, a surface, a text and a barcode, each at a place of its own.
std::unique_ptr<AddFeatureCommand> feature(int index)
{
    const int column = index % 100;
    const int row = index / 100;
    const float x = 1.95f * float(column);
    const float y = 1.35f * float(row);
    switch (index % 4) {
    case 0: {
        auto pad = Sample::pad(QStringLiteral("r%1").arg(500 + column), x, y);
        pad->addAttribute(DmlAttribute(".pad_usage", "g_fiducial"));
        pad->addAttribute(DmlAttribute(".copies", index));
        return pad;
    }
    case 1: {
        auto surface = std::make_unique<AddRectangleSurfaceComm>();
        surface->setUnits(UnitsEnum::Mm);
        surface->setSurfaceSize(1 + x / 100, 1 + y / 100);
        surface->setOffset(x, y);
        return surface;
    }
    case 2:
        return Sample::text(QStringLiteral("$$job rev A, lot %1").arg(index), x, y);
    default:
        return Sample::barcode(QStringLiteral("PANEL-%1").arg(index), x, y);
    }
}

QString writeModel(const TestHost& host, int featureCount)
{
    const char* const filters[] = {"top", "(type=signal&context=board)", "in*"};
    TilvaneTemplate model;
    model.setUnits(UnitsEnum::Mm);
    for (int index = 0; index < featureCount; ++index) {
        std::unique_ptr<AddFeatureCommand> command = feature(index);
        command->setLayerFilter(LayerFilterSpec(filters[index % std::size(filters)]));
        model.addCommand(std::move(command));
    }
    QString path = host.path(QStringLiteral("features_%1.xml").arg(featureCount));
    model.writeToFile(qPrintable(path), UnitsEnum::Mm);
    return path;
}

/// What the runs of one program on one file have cost.
struct Cost
{
    double milliseconds = std::numeric_limits<double>::infinity(); ///< of the fastest run
    double megabytes = 0;                                          ///< the highest peak

    /// False when the program fails or logs anything.
    bool addRun(const QStringList& commandLine)
    {
        // GNU time gives the peak, because a child of this process would start with this one's.
        QProcess process;
        QElapsedTimer timer;
        timer.start();
        process.start("time", QStringList{"--format=%M"} + commandLine);
        const bool succeeded = process.waitForFinished(-1) && process.exitCode() == 0;
        milliseconds = std::min(milliseconds, double(timer.nsecsElapsed()) / 1e6);

        bool onlyThePeak = false;
        const double kibibytes = process.readAllStandardError().trimmed().toDouble(&onlyThePeak);
        megabytes = std::max(megabytes, kibibytes * 1024 / 1e6);
        return succeeded && onlyThePeak;
    }
};

/// A model, and what it costs to run it and merely to parse it.
struct Workload
{
    Workload(const TestHost& host, int featureCount)
        : featureCount(featureCount)
        , path(writeModel(host, featureCount))
    {}

    /// Runs it against a fresh job. False unless every feature arrives there.
    bool measure(const TestHost& host)
    {
        host.addJob();
        const Quemora::Line line{"qz_template_run", {{"path", path}, {"job", "demo"}, {"panel", "panel"}}};
        return batch.addRun({installedPath("quemora"), "--root", host.root(), "--no-gui", "-c", line.text()})
               && host.entryLines().size() == featureCount && xmllint.addRun({"xmllint", "--noout", path});
    }

    int featureCount;
    QString path;
    Cost batch;
    Cost xmllint;
};

/// The whole program, from its start to the saved job. The goals for the large model are at most 12 times
/// the small one, at most 10 times xmllint, and under 300 MB.
void batchRun(benchmark::State& state)
{
    const TestHost host;
    Workload few(host, fewFeatures);
    Workload many(host, manyFeatures);
    while (state.KeepRunning()) {
        if (!few.measure(host) || !many.measure(host)) {
            state.SkipWithError("a run failed, logged something or lost features");
            return;
        }
        state.SetIterationTime(many.batch.milliseconds / 1000);
    }

    QStringList lines;
    for (const Workload* model : {&few, &many})
        lines << QString::asprintf("%6d features: %6.1f ms, %5.1f MB; xmllint: %6.1f ms, %5.1f MB",
                                   model->featureCount, model->batch.milliseconds, model->batch.megabytes,
                                   model->xmllint.milliseconds, model->xmllint.megabytes);
    state.SetLabel(lines.join('\n').prepend('\n').toStdString());
    state.counters["times_1000"] = many.batch.milliseconds / few.batch.milliseconds;
    state.counters["times_xmllint"] = many.batch.milliseconds / many.xmllint.milliseconds;
    state.counters["peak_MB"] = many.batch.megabytes;
}

} // namespace

BENCHMARK(batchRun)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
