// Cost of one playback tick through the controller, in each kind of view, of a block end, of
// Start and of a whole-block redraw: every tick must fit the 20 ms timer interval (the goal is
// 5 ms at every graph time) for playback to stay smooth.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <chrono>

#include "app/frmProgram.h"
#include "model/model_fixture.h"

namespace {

using trindel::frmProgram;

// A view as the window offers it: an option in "Visa", or butterfly mode with its chart.
struct View {
    const char* option;
    bool butterfly;
    bool realTime = true;  // "Löpande"; without it each block end draws the whole new block
};
constexpr View energy{"opt_Energy", false};
constexpr View chart{"opt_pos_t", false};
constexpr View torus{"opt_torus", false};
constexpr View butterfly{"opt_diff_pos1", true};
constexpr View wholeChart{"opt_pos_t", false, false};
constexpr View wholeTorus{"opt_torus", false, false};
constexpr View wholeButterfly{"opt_diff_pos1", true, false};

std::unique_ptr<frmProgram> startedIn(View view, double graphTime = 10, bool backBuffer = true) {
    auto program = std::make_unique<frmProgram>();
    program->useBackBuffer = backBuffer;
    program->Form_Load(QSize(1024, 768));
    if (view.butterfly)
        program->mainForm->control<QCheckBox>("chk_butterfly")->click();
    program->mainForm->control<QRadioButton>(view.option)->click();
    program->mainForm->control<QCheckBox>("chk_RealTime")->setChecked(view.realTime);
    program->mainForm->control<QLineEdit>("txtGraphTime")->setText(QString::number(graphTime));
    program->cmdStart_Click();
    return program;
}

void BM_Tick(benchmark::State& state, View view) {
    auto program = startedIn(view);
    for (auto _ : state) {
        // Stay inside the block: a block end is measured on its own below.
        if (program->playIndex + 2 * program->samplesPerTick >= program->blockSteps) {
            state.PauseTiming();
            program->cmdStart_Click();
            state.ResumeTiming();
        }
        program->timer_Timer();
    }
}
BENCHMARK_CAPTURE(BM_Tick, energy, energy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick, chart, View{"opt_Ekp12", false})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick, torus, torus)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick, butterfly, butterfly)->Unit(benchmark::kMicrosecond);

// The tick that ends a block and begins the next, at a graph time of state.range(0) seconds.
// In a run the block before it plays for the whole graph time, so the next block has long been
// prepared by then; the benchmark gives it that time outside the measurement.
// Without "Löpande" the ticks before it draw the next block's picture ahead, unmeasured here
// too (their own cost is measured below); with `backBuffer` off the block end draws it itself.
void blockEnds(benchmark::State& state, View view, bool backBuffer) {
    auto program = startedIn(view, static_cast<double>(state.range(0)), backBuffer);
    for (auto _ : state) {
        state.PauseTiming();
        program->waitForNextBlock();
        std::int32_t ticksBefore = 1;
        if (!view.realTime && backBuffer)
            ticksBefore += program->ticksPerBlock / program->backBufferTicks + 2;
        program->playIndex = program->blockSteps - program->samplesPerTick * ticksBefore;
        for (std::int32_t i = 1; i < ticksBefore; ++i)
            program->timer_Timer();
        state.ResumeTiming();
        program->timer_Timer();
    }
    state.counters["prepared"] = program->preparedBlocksPlayed;
    state.counters["drawnAhead"] = program->picturesDrawnAhead;
}
void BM_BlockEnd(benchmark::State& state, View view) {
    blockEnds(state, view, true);
}
void BM_BlockEndRedrawn(benchmark::State& state, View view) {
    blockEnds(state, view, false);
}
// Each block end of a long block waits, unmeasured, for a whole block's integration: a fixed
// count of them keeps the run short.
#define TRINDEL_BLOCK_ENDS(name, view)                                                  \
    BENCHMARK_CAPTURE(BM_BlockEnd, name, view)->Arg(10)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(BM_BlockEnd, name, view)                                          \
        ->Arg(600)                                                                      \
        ->Arg(1000)                                                                     \
        ->Iterations(8)                                                                 \
        ->Unit(benchmark::kMillisecond)
TRINDEL_BLOCK_ENDS(energy, energy);
TRINDEL_BLOCK_ENDS(chart, chart);
TRINDEL_BLOCK_ENDS(torus, torus);
TRINDEL_BLOCK_ENDS(butterfly, butterfly);
TRINDEL_BLOCK_ENDS(chartNotRealTime, wholeChart);
TRINDEL_BLOCK_ENDS(torusNotRealTime, wholeTorus);
TRINDEL_BLOCK_ENDS(butterflyNotRealTime, wholeButterfly);
#undef TRINDEL_BLOCK_ENDS
// The same block ends drawing the whole block there, as without the picture drawn ahead.
#define TRINDEL_REDRAWN_BLOCK_ENDS(name, view)        \
    BENCHMARK_CAPTURE(BM_BlockEndRedrawn, name, view) \
        ->Arg(10)                                     \
        ->Arg(600)                                    \
        ->Arg(1000)                                   \
        ->Iterations(8)                               \
        ->Unit(benchmark::kMillisecond)
TRINDEL_REDRAWN_BLOCK_ENDS(chartNotRealTime, wholeChart);
TRINDEL_REDRAWN_BLOCK_ENDS(torusNotRealTime, wholeTorus);
TRINDEL_REDRAWN_BLOCK_ENDS(butterflyNotRealTime, wholeButterfly);
#undef TRINDEL_REDRAWN_BLOCK_ENDS

// The ticks in mid-block without "Löpande", each drawing a piece of the next block's picture:
// the time reported is the mean, "worstMs" the slowest tick.
void BM_TickDrawingAhead(benchmark::State& state, View view) {
    auto program = startedIn(view, static_cast<double>(state.range(0)));
    program->waitForNextBlock();
    double worst = 0.0;
    for (auto _ : state) {
        if (program->playIndex + 2 * program->samplesPerTick >= program->blockSteps) {
            state.PauseTiming();
            program->cmdStart_Click();
            program->waitForNextBlock();
            state.ResumeTiming();
        }
        const auto begin = std::chrono::steady_clock::now();
        program->timer_Timer();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(took.count());
        worst = std::max(worst, took.count() * 1000);
    }
    state.counters["worstMs"] = worst;
}
#define TRINDEL_TICKS_DRAWING_AHEAD(name, view)        \
    BENCHMARK_CAPTURE(BM_TickDrawingAhead, name, view) \
        ->Arg(1000)                                    \
        ->Iterations(400)                              \
        ->UseManualTime()                              \
        ->Unit(benchmark::kMicrosecond)
TRINDEL_TICKS_DRAWING_AHEAD(chart, wholeChart);
TRINDEL_TICKS_DRAWING_AHEAD(torus, wholeTorus);
TRINDEL_TICKS_DRAWING_AHEAD(butterfly, wholeButterfly);
#undef TRINDEL_TICKS_DRAWING_AHEAD

// Start at the longest graph time, with one copy and with two, timed beside one copy's bare
// integration of the same block in the same iteration, so that the ratio of the two
// ("overBare") holds up while other work shares the machine. The time reported is Start's.
void BM_Start1000(benchmark::State& state, View view) {
    using Clock = std::chrono::steady_clock;
    auto program = startedIn(view, 1000);
    const trindel::ModelParams p = trindel::testing::defaultParams();
    const trindel::Coefficients c = trindel::computeCoefficients(p);
    trindel::TrajectoryBlock bare;
    bare.resize(program->blockSteps, 1);
    double startSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        // Nothing of the last iteration may run beside this one: its next block is given up.
        program->cmdStop_Click();
        program->waitForNextBlock();
        const auto t0 = Clock::now();
        program->cmdStart_Click();
        const auto t1 = Clock::now();
        program->cmdStop_Click();
        program->waitForNextBlock();
        trindel::testing::seed(bare, 1, trindel::testing::defaultStart());
        const auto t2 = Clock::now();
        trindel::integrateBlock(bare, c, p, 0.001, program->blockSteps, false);
        const auto t3 = Clock::now();
        benchmark::DoNotOptimize(bare.angle1(1, program->blockSteps));
        const double start = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(start);
        startSeconds += start;
        bareSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["bareMs"] = 1000 * bareSeconds / static_cast<double>(state.iterations());
    state.counters["overBare"] = startSeconds / bareSeconds;
}
BENCHMARK_CAPTURE(BM_Start1000, oneCopy, chart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start1000, twoCopies, butterfly)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The first Start after the graph time changed, timed beside a later Start at the same graph
// time in the same iteration: the first one also sizes the blocks, and should cost no more
// than the integration it does. The time reported is the first Start's, "overLater" the ratio
// of the two.
void BM_FirstStart1000(benchmark::State& state, View view) {
    using Clock = std::chrono::steady_clock;
    auto program = startedIn(view, 1000);
    auto* graphTime = program->mainForm->control<QLineEdit>("txtGraphTime");
    const auto stopped = [&program] {
        program->cmdStop_Click();
        program->waitForNextBlock();
    };
    double firstSeconds = 0, laterSeconds = 0;
    for (auto _ : state) {
        graphTime->setText("10");
        program->cmdStart_Click();
        stopped();
        graphTime->setText("1000");
        const auto t0 = Clock::now();
        program->cmdStart_Click();
        const auto t1 = Clock::now();
        stopped();
        const auto t2 = Clock::now();
        program->cmdStart_Click();
        const auto t3 = Clock::now();
        stopped();
        const double first = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(first);
        firstSeconds += first;
        laterSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["laterMs"] = 1000 * laterSeconds / static_cast<double>(state.iterations());
    state.counters["overLater"] = firstSeconds / laterSeconds;
}
BENCHMARK_CAPTURE(BM_FirstStart1000, oneCopy, chart)
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstStart1000, twoCopies, butterfly)
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Unticking "Löpande" in the middle of a 600 s block draws the whole block at once.
void BM_WholeBlockRedraw(benchmark::State& state, View view) {
    auto program = startedIn(view, 600);
    program->playIndex = program->blockSteps / 2;
    auto* realTime = program->mainForm->control<QCheckBox>("chk_RealTime");
    for (auto _ : state) {
        state.PauseTiming();
        realTime->setChecked(true);
        state.ResumeTiming();
        realTime->click();
    }
}
BENCHMARK_CAPTURE(BM_WholeBlockRedraw, chart, chart)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeBlockRedraw, torus, torus)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeBlockRedraw, butterfly, butterfly)->Unit(benchmark::kMillisecond);

void BM_Startup(benchmark::State& state) {
    for (auto _ : state) {
        trindel::frmProgram program;
        program.Form_Load(QSize(1024, 768));
    }
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
