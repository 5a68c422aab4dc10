// Cost of one playback tick through the controller, in each kind of view, and of a block end
// (which integrates the next block): all of it must fit the 20 ms tick for real-time playback.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>

#include "app/frmProgram.h"

namespace {

std::unique_ptr<trindel::frmProgram> startedIn(const char* view) {
    auto program = std::make_unique<trindel::frmProgram>();
    program->Form_Load(QSize(1024, 768));
    program->mainForm->control<QRadioButton>(view)->click();
    program->cmdStart_Click();
    return program;
}

void BM_Tick(benchmark::State& state, const char* view) {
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
BENCHMARK_CAPTURE(BM_Tick, energy, "opt_Energy")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick, chart, "opt_Ekp12")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick, torus, "opt_torus")->Unit(benchmark::kMicrosecond);

void BM_BlockEnd(benchmark::State& state, const char* view) {
    auto program = startedIn(view);
    for (auto _ : state) {
        state.PauseTiming();
        program->playIndex = program->blockSteps - program->samplesPerTick;
        state.ResumeTiming();
        program->timer_Timer();
    }
}
BENCHMARK_CAPTURE(BM_BlockEnd, energy, "opt_Energy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BlockEnd, chart, "opt_pos_t")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BlockEnd, torus, "opt_torus")->Unit(benchmark::kMillisecond);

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
