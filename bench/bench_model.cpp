// The cost of one block: what Start and the tick that ends a block spend between two
// 20 ms timer ticks.

#include <benchmark/benchmark.h>

#include "model/model_fixture.h"
#include "model/ranges.h"
#include "model/trajectory.h"

namespace trindel {
namespace {

constexpr std::int32_t kSteps = 10000;  // a default 10 s block

void integrate(benchmark::State& state, bool butterflyOn) {
    const ModelParams p = testing::defaultParams();
    const Coefficients c = computeCoefficients(p);
    TrajectoryBlock block;
    block.resize(kSteps);
    auto start2 = testing::defaultStart();
    start2.angle1 += 0.1 * PI / 180;
    for (auto _ : state) {
        testing::seed(block, 1, testing::defaultStart());
        testing::seed(block, 2, start2);
        integrateBlock(block, c, p, 0.001, kSteps, butterflyOn);
        benchmark::DoNotOptimize(block.angle1(1, kSteps));
    }
    state.SetItemsProcessed(state.iterations() * kSteps * (butterflyOn ? 2 : 1));
}

void BM_IntegrateBlockOneCopy(benchmark::State& state) {
    integrate(state, false);
}
void BM_IntegrateBlockTwoCopies(benchmark::State& state) {
    integrate(state, true);
}

void BM_ComputeChartRanges(benchmark::State& state) {
    const ModelParams p = testing::defaultParams();
    const Coefficients c = computeCoefficients(p);
    const TrajectoryBlock block = testing::defaultBlock(p, c, kSteps);
    ChartRanges ranges;
    EnergySet last;
    for (auto _ : state) {
        computeChartRanges(ranges, last, block, c, p, kSteps, false);
        benchmark::DoNotOptimize(ranges);
        benchmark::DoNotOptimize(last);
    }
}

BENCHMARK(BM_IntegrateBlockOneCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegrateBlockTwoCopies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeChartRanges)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trindel

BENCHMARK_MAIN();
