/*
 * Times synchronous repaints of a canvas while a feature is dragged, the step and repeat is edited
 * or the view is zoomed. Each benchmark hands measure a preparation and a step. There a fresh
 * Editor first paints its bare panel for a baseline, then the preparation fills it, and the step
 * runs once per iteration with a frame after it. The ratio to the baseline makes results from
 * different machines comparable.
 */
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gview/qz_gview.h"
#include "support/sample_panel.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Tilvane;
using namespace Testing::Sample;

namespace {

constexpr float panelWidth = 300;
constexpr float panelHeight = 260;

/// The size of the dots, lines and gaps of which 599 pitches span the panel; one more would be points.
constexpr float densest = panelWidth / 599.5f / 2;

// Picks which fill, if either, is drawn at the densest pitch; the other one keeps its usual size.
enum class Content { Full, DensestDots, DensestHatch };

/// A canvas of 900 x 800 pixels that shows a panel of 4 x 4 boards with arcs.
class Editor
{
public:
    Editor()
    {
        canvas.resetView();
        canvas.setMouseMode(MouseMode::SelectFeatures);
        panel().setProfile(profile(rectangle(0, 0, panelWidth, panelHeight)));
        panel().setStepAndRepeat(boards(roundedRectangle(55, 45, 5), 4, 4, 22, 12));
        canvas.resize(900, 800);
        canvas.show();
        canvas.zoomHome();
        QApplication::processEvents();
    }

    /// Dot and hatch fills, a moat, V-cuts, break tabs and 50 features.
    void add(Content content)
    {
        // Follows from the panel's size: (300 + 260) / 400 = 1.4, against about 0.25 for the
        // densest pattern.
        constexpr float usual = (panelWidth + panelHeight) / 400;
        dots =
            &place(panel(), fill(FillType::PositiveDots, content == Content::DensestDots ? densest : usual));
        auto& hatch = place(panel(), fill(FillType::PositiveHatch));
        const float lines = content == Content::DensestHatch ? densest : usual;
        hatch.setHatchParameters(lines, lines, HatchType::Cross);
        place(panel(), moat(2));
        place(panel(), vCuts(1, false));
        place(panel(), breakTabs());

        const char* const symbols[] = {"r5000",
                                       "donut_r5000x4000",
                                       "s5000",
                                       "di5000x5000",
                                       "bfs5000",
                                       "bfr5000",
                                       "cross5000x5000x500x500x50x50xs",
                                       "moire250x500x3x250x5000x0"};
        // The eight symbols take turns, five pads each, and the last pad lies at x = 10 + 7 * 39 =
        // 283, still within the panel's width of 300.
        for (int i = 0; i < 40; ++i)
            dragged = &place(panel(), pad(symbols[i % std::size(symbols)], 10 + 7.0f * i, 10));
        for (int i = 0; i < 4; ++i) {
            place(panel(), text("Hello World!", 10 + 70.0f * i, 245));
            place(panel(), barcode("BARCODE", 10 + 70.0f * i, 252));
        }
        place(panel(), pad("r2000", 5, 5, RefElement::ReferToSnR));
        // Placed after the row of pads so that it is the one that dragged finally points to. It
        // lies at the middle of the panel, which leaves room to move it.
        dragged = &place(panel(), pad("r6000", 150, 130));
        // Paints the new content once here, so that work done only on the first paint stays out of
        // the measured steps.
        frame();
    }

    PanelGShape& panel() const { return *canvas.getPanelItem(); }
    // Unlike update(), repaint() paints before it returns, so the time of a frame falls inside the
    // measurement.
    void frame() { canvas.viewport()->repaint(); }

    void sendMouse(QEvent::Type type, const QPoint& position)
    {
        // A move is caused by no button, but the left one is still reported as held down, as in a
        // real drag.
        QMouseEvent event(type, position, canvas.viewport()->mapToGlobal(position),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(canvas.viewport(), &event);
    }

    MainGraphicsView canvas;
    PatternFillCommand* dots = nullptr;
    AddFeatureCommand* dragged = nullptr;
};

/// Runs the steps, and reports a frame of the bare panel and how many of those one step takes.
template <class Prepare, class Step>
void measure(benchmark::State& state, Prepare prepare, Step step)
{
    using Clock = std::chrono::steady_clock;
    const auto millisecondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };

    // The mean of many frames steadies the divisor of times_bare. It must be taken before prepare
    // adds any content.
    constexpr int bareFrames = 200;
    Editor editor;
    Clock::time_point start = Clock::now();
    for (int i = 0; i < bareFrames; ++i)
        editor.frame();
    const double bare = millisecondsSince(start) / bareFrames;

    prepare(editor);
    // Restarted so that neither the bare frames nor the preparation count towards the steps.
    start = Clock::now();
    int count = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        step(editor, count++);
        editor.frame();
    }
    state.counters["bare_ms"] = bare;
    // The mean time of a step with its frame, over the bare frame: 100 steps in 3000 ms with a
    // bare frame of 2 ms give 3000 / 100 / 2 = 15.
    state.counters["times_bare"] = millisecondsSince(start) / count / bare;
}

/// The goal is at most 20 bare frames.
void frameWhileDragging(benchmark::State& state)
{
    // Both lambdas hold this by reference: press fills it in during the preparation, before the
    // first step reads it.
    QPoint start;
    const auto press = [&](Editor& editor) {
        editor.add(Content::Full);
        // The press must hit the feature, so its place in the scene is translated to pixels of the
        // viewport.
        start = editor.canvas.mapFromScene(editor.panel().featureItem(editor.dragged)->scenePos());
        editor.dragged->setSelected(true);
        editor.sendMouse(QEvent::MouseButtonPress, start);
    };
    measure(state, press, [&](Editor& editor, int count) {
        // The offset from the press runs diagonally from 1 to 100 pixels and then starts again, so
        // that successive moves differ and the feature stays near its start however many
        // iterations run.
        editor.sendMouse(QEvent::MouseMove, start + QPoint(1, 1) * (1 + count % 100));
        // Without a grabber the moves would drag nothing, and the figures would describe idle
        // frames.
        if (!editor.canvas.scene()->mouseGrabberItem())
            state.SkipWithError("the feature is not being dragged");
    });
}

/// The goal is at most 100 ms, or 500 ms with the densest pattern.
void frameAfterEdit(benchmark::State& state, Content content)
{
    measure(
        state, [&](Editor& editor) { editor.add(content); },
        [](Editor& editor, int count) {
            // Alternating between 21 and 22 makes each step a real change. The first step takes
            // 21, since the editor was set up with 22.
            editor.panel().setStepAndRepeat(
                boards(roundedRectangle(55, 45, 5), 4, 4, count % 2 ? 22 : 21, 12));
        });
}

/// The same goals at each magnification, given as the argument, about a gap between four boards.
void frameAfterZoom(benchmark::State& state, Content content)
{
    const auto zoom = [&](Editor& editor) {
        editor.add(content);
        editor.canvas.zoomIn(float(state.range()));
        // At magnification 1 the view stays as zoomHome left it.
        if (state.range() > 1)
            editor.canvas.centerOn(QPointF(150, 130) * mm);
    };
    // The two factors cancel out, so the magnification is back at its start after every second
    // step and does not drift over a long run.
    measure(state, zoom,
            [](Editor& editor, int count) { editor.canvas.zoomIn(count % 2 ? 1.01f : 1 / 1.01f); });
}

void magnifications(benchmark::internal::Benchmark* benchmark)
{
    // Gives the arguments 1, 4, 16 and 64, and then the extreme 100000.
    benchmark->RangeMultiplier(4)->Range(1, 64)->Arg(100000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(frameWhileDragging)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frameAfterEdit, full, Content::Full)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frameAfterEdit, densestDots, Content::DensestDots)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frameAfterEdit, densestHatch, Content::DensestHatch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frameAfterZoom, full, Content::Full)->Apply(magnifications);
BENCHMARK_CAPTURE(frameAfterZoom, densestDots, Content::DensestDots)->Apply(magnifications);
BENCHMARK_CAPTURE(frameAfterZoom, densestHatch, Content::DensestHatch)->Apply(magnifications);
