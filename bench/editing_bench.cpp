#include "model/qz_command/qz_feature_command.h"
#include "support/canvas.h"
#include "support/designer.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

// The whole window on a large model. Each figure includes the frame that follows.

namespace {

using namespace Testing;

constexpr int manyFeatures = 1000;
constexpr int fewFeatures = 100;

QByteArray modelOfPads(int count)
{
    constexpr int padsInARow = 30;
    BareCanvas canvas;
    for (int index = 0; index < count; ++index) {
        const int row = index / padsInARow;
        addPad(canvas, 0.25F * float(1 + index % padsInARow), 0.3F * float(1 + row));
    }
    return savedText(canvas);
}

/// Gives the milliseconds that it took.
double open(Designer& designer, const QByteArray& model)
{
    QElapsedTimer timer;
    timer.start();
    openText(designer.canvas, model);
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

/// The goal is at most 1 s, and at most 15 times as long as a tenth of the features take.
void openManyFeatures(benchmark::State& state)
{
    const QByteArray few = modelOfPads(fewFeatures);
    const QByteArray many = modelOfPads(manyFeatures);
    Designer designer;
    constexpr int baselineRuns = 10;
    double baseline = 0;
    for (int run = 0; run < baselineRuns; ++run)
        baseline += open(designer, few) / baselineRuns;

    double total = 0;
    for ([[maybe_unused]] const auto iteration : state)
        total += open(designer, many);
    state.counters["hundred_ms"] = baseline;
    state.counters["times_hundred"] = total / double(state.iterations()) / baseline;
}

/// The goal is at most 50 ms.
void selectAmongManyFeatures(benchmark::State& state)
{
    const QByteArray model = modelOfPads(manyFeatures);
    Designer designer;
    open(designer, model);
    const QList<Tilvane::EntityTWI*> rows = designer.rows();
    for (int count = 0; [[maybe_unused]] const auto iteration : state) {
        designer.inspector.setCurrentItem(rows[count++ * 37 % rows.size()]);
        QApplication::processEvents();
    }
}

/// The goal is at most 50 ms.
void undoAmongManyFeatures(benchmark::State& state)
{
    const QByteArray model = modelOfPads(manyFeatures);
    Designer designer;
    open(designer, model);
    designer.click(designer.rows().last());
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        designer.enter("X", "3.1");
        state.ResumeTiming();
        if (designer.undoCount() != 1)
            state.SkipWithError("the edit made no record");
        designer.undo();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(openManyFeatures)->Unit(benchmark::kMillisecond);
BENCHMARK(selectAmongManyFeatures)->Unit(benchmark::kMillisecond);
BENCHMARK(undoAmongManyFeatures)->Unit(benchmark::kMillisecond);
