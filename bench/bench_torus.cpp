// The torus view's costs: the start-up set-up (mesh, cell table and the painted buffer), and
// the redraws that run between two 20 ms ticks: a whole default block drawn at once (real
// time off), a redraw at a block's start (real time on) and one tick.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include "model/model_fixture.h"
#include "torus/view.h"

namespace trindel {
namespace {

constexpr int kOuterWidth = 417;  // picTorus of the 1024 layout
constexpr int kOuterHeight = 280;
constexpr std::int32_t kSteps = 10000;  // a default 10 s block
constexpr std::int32_t kSamplesPerTick = 20;

// picTorus with its check boxes and labels, and the hidden buffer, as the layout has them.
struct TorusPanel {
    TorusPanel() {
        pic.setGeometry(0, 0, kOuterWidth, kOuterHeight);
        buffer.setGeometry(0, 0, kOuterWidth, kOuterHeight);
        controls.picTorus = &pic;
        controls.picTorusBuffer = &buffer;
        controls.chk_circles = new QCheckBox(pic.canvas());
        controls.chk_backside = new QCheckBox(pic.canvas());
        controls.chk_circles->setChecked(true);  // both checked at start-up
        controls.chk_backside->setChecked(true);
        controls.lblTorusArm1 = new QLabel(QStringLiteral("Arm1"), pic.canvas());
        controls.lblTorusArm2 = new QLabel(QStringLiteral("Arm2"), pic.canvas());
        torus::buildTorus(model, pic.scaleWidth(), pic.scaleHeight());
        torus::paintTorusBuffer(model, buffer);
    }
    ui::DrawingSurface pic, buffer;
    torus::TorusControls controls;
    torus::TorusModel model;
};

torus::TorusRun defaultRun(const TrajectoryBlock& block, bool realTime) {
    torus::TorusRun run;
    run.block = &block;
    run.blockCount = 1;
    run.blockSteps = kSteps;
    run.samplesPerTick = kSamplesPerTick;
    run.ticksPerBlock = kSteps / kSamplesPerTick;
    run.realTime = realTime;
    return run;
}

void BM_BuildTorus(benchmark::State& state) {
    for (auto _ : state) {
        torus::TorusModel model;
        torus::buildTorus(model, kOuterWidth - 4, kOuterHeight - 4);
        benchmark::DoNotOptimize(model.torusCell.data());
    }
}

void BM_PaintTorusBuffer(benchmark::State& state) {
    TorusPanel panel;
    for (auto _ : state)
        torus::paintTorusBuffer(panel.model, panel.buffer);
}

void BM_BuildAndPaintTorus(benchmark::State& state) {
    ui::DrawingSurface buffer;
    buffer.setGeometry(0, 0, kOuterWidth, kOuterHeight);
    for (auto _ : state) {
        torus::TorusModel model;
        torus::buildTorus(model, buffer.scaleWidth(), buffer.scaleHeight());
        torus::paintTorusBuffer(model, buffer);
    }
}

// Real time off: every new block is drawn whole, 500 segments plus the helper lines.
void BM_RedrawTorusFullBlock(benchmark::State& state) {
    TorusPanel panel;
    const ModelParams p = testing::defaultParams();
    const TrajectoryBlock block = testing::defaultBlock(p, computeCoefficients(p), kSteps);
    const torus::TorusRun run = defaultRun(block, false);
    PenSet pens;
    for (auto _ : state)
        torus::redrawTorus(panel.controls, panel.model, pens, run);
    state.SetItemsProcessed(state.iterations() * run.ticksPerBlock);
}

// Real time on, at a block's start: the buffer image and the helper lines, no path yet.
void BM_RedrawTorusBlockStart(benchmark::State& state) {
    TorusPanel panel;
    const ModelParams p = testing::defaultParams();
    const TrajectoryBlock block = testing::defaultBlock(p, computeCoefficients(p), kSteps);
    const torus::TorusRun run = defaultRun(block, true);
    PenSet pens;
    for (auto _ : state)
        torus::redrawTorus(panel.controls, panel.model, pens, run);
}

void BM_PlotTorusTick(benchmark::State& state) {
    TorusPanel panel;
    const ModelParams p = testing::defaultParams();
    const TrajectoryBlock block = testing::defaultBlock(p, computeCoefficients(p), kSteps);
    const torus::TorusRun run = defaultRun(block, true);
    PenSet pens;
    std::int32_t n = 0;
    for (auto _ : state) {
        n = n % run.ticksPerBlock + 1;
        torus::plotTorusTick(panel.controls, panel.model, pens, run, n);
    }
}

BENCHMARK(BM_BuildTorus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTorusBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndPaintTorus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawTorusFullBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawTorusBlockStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotTorusTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trindel

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
