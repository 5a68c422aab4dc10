// What the trail of arm 2's tip ("Spår") adds to a playback tick: the same ticks with the trail
// and without it, at several graph times. The goal is at most 0.3 ms more per tick with it.
// The trail is two seconds long before anything is measured, and the block ends on the way
// are played outside the measurement (their cost is bench_app's), so that the trail goes on
// across them as it does in a run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "app/frmProgram.h"

namespace {

using trindel::frmProgram;

QApplication& app() {
    static int argc = 1;
    static char name[] = "bench_trail";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

std::unique_ptr<frmProgram> running(double graphTime, bool trail, const char* view) {
    app();
    auto program = std::make_unique<frmProgram>();
    program->Form_Load(QSize(1024, 768));
    program->mainForm->control<QRadioButton>(view)->click();
    program->mainForm->control<QCheckBox>("chk_trail")->setChecked(trail);
    program->mainForm->control<QLineEdit>("txtGraphTime")->setText(QString::number(graphTime));
    program->cmdStart_Click();
    return program;
}

// One tick inside a block; a block end that falls due is played first, unmeasured.
void tick(benchmark::State& state, frmProgram& program) {
    if (program.playIndex + program.samplesPerTick >= program.blockSteps) {
        state.PauseTiming();
        program.waitForNextBlock();
        program.timer_Timer();
        state.ResumeTiming();
    }
    program.timer_Timer();
}

// state.range(0): the graph time in seconds; state.range(1): the trail on (1) or off (0).
void ticks(benchmark::State& state, const char* view) {
    const bool trail = state.range(1) != 0;
    auto program = running(static_cast<double>(state.range(0)), trail, view);
    // Two seconds and a tick of playback: the trail as long as it gets.
    for (int i = 0; i < 101; ++i) {
        if (program->playIndex + program->samplesPerTick >= program->blockSteps)
            program->waitForNextBlock();
        program->timer_Timer();
    }
    for (auto _ : state)
        tick(state, *program);
    state.SetLabel(trail ? "trail" : "no trail");
}

void BM_TickWithTrail(benchmark::State& state) {
    ticks(state, "opt_Energy");
}
// The arms alone: the tick does little besides the arms, so the trail's share shows most.
void BM_TickWithTrailArmsOnly(benchmark::State& state) {
    ticks(state, "opt_None");
}

void graphTimes(benchmark::internal::Benchmark* b) {
    for (int graphTime : {1, 10, 100, 1000}) {
        for (int trail : {0, 1})
            b->Args({graphTime, trail});
    }
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_TickWithTrail)->Apply(graphTimes);
BENCHMARK(BM_TickWithTrailArmsOnly)->Apply(graphTimes);

}  // namespace

BENCHMARK_MAIN();
