/*
 * Times common actions in the complete designer window on models of two sizes: opening, selecting
 * a row, selecting by area and undoing. PadModel writes a file of pads to a temporary folder and
 * loads it, so each benchmark starts from a window that already shows the model. The benchmarks
 * process the pending events inside the timed part, since the repaint would otherwise be left out.
 */
#include "model/qz_command/qz_feature_command.h"
#include "model/qz_template/qz_template.h"
#include "support/designer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace Tilvane;

namespace {

/// The window on a model of that many pads, which lie in rows on the default panel.
class PadModel : public Testing::Designer
{
public:
    // Adds one pad through the window, then uses it as the pattern for the others.
    explicit PadModel(int count)
    {
        constexpr int columns = 32;
        constexpr float pitch = 0.25f; // inch

        auto* pad = static_cast<AddFeatureCommand*>(add("Add Round Global Fiducial"));
        const std::unique_ptr<TilvaneTemplate> model = canvas.createTemplate();
        // Starts at 1 because the pad added above is the first of the count.
        for (int index = 1; index < count; ++index) {
            // Index 33 gives row 1 and column 1, so that pad lies at 0.25, 0.25.
            const auto [row, column] = std::div(index, columns);
            pad->setOffset(pitch * float(column), pitch * float(row));
            // The same pad is moved again on the next turn, so the model needs a copy of its own.
            model->addCommand(pad->clone());
        }
        model->writeToFile(qPrintable(path), canvas.units());
        window.loadModel(path);
        QApplication::processEvents();
    }

private:
    QTemporaryDir mFolder;

public:
    // Must stay declared after mFolder, because members are initialized in the order of
    // declaration and this one asks the folder for its path.
    const QString path = mFolder.filePath("pads.xml");
};

// Each figure includes the repaint that follows.

void openModel(benchmark::State& state)
{
    PadModel model(int(state.range()));
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // Empties the window outside the timing, so that only the load is measured and not the
        // removal of the previous model.
        model.window.newModel({});
        state.ResumeTiming();
        model.window.loadModel(model.path);
        QApplication::processEvents();
    }
}

void selectRow(benchmark::State& state)
{
    const PadModel model(int(state.range()));
    const QList<EntityTWI*> rows = model.rows();
    int next = 0;
    for ([[maybe_unused]] auto iteration : state) {
        model.click(rows[next++ % rows.size()]);
        QApplication::processEvents();
    }
}

void selectEveryFeature(benchmark::State& state)
{
    const PadModel model(int(state.range()));
    QWidget* view = model.canvas.viewport();
    model.trigger("actionSelectByArea");
    for ([[maybe_unused]] auto iteration : state) {
        // Two clicks at opposite corners of the viewport span the area to select.
        for (const QPoint& corner : {QPoint(1, 1), view->rect().bottomRight()})
            QTest::mouseClick(view, Qt::LeftButton, {}, corner);
        QApplication::processEvents();
        // Clears the selection so that the next round starts from nothing; this is part of the
        // measured time.
        model.trigger("actionClearSelected");
    }
}

void undoEdit(benchmark::State& state)
{
    const PadModel model(int(state.range()));
    model.click(model.rows().last());
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // Each undo needs an edit to take back, which is made while the clock stands still. The
        // undo then restores the state for the next round.
        model.enter("X", "1.1");
        state.ResumeTiming();
        model.undo();
        QApplication::processEvents();
    }
}

/// The model of 100 pads is the baseline of the one of 1,000.
void modelSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("pads")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(openModel)->Apply(modelSizes);
BENCHMARK(selectRow)->Apply(modelSizes);
BENCHMARK(selectEveryFeature)->Apply(modelSizes);
BENCHMARK(undoEdit)->Apply(modelSizes);
