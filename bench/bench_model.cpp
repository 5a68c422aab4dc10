// The cost of one block: what Start and the tick that ends a block spend between two
// 20 ms timer ticks. Besides the program's integrator, an independent RK4 (boost's) steps the
// same right-hand side over the same block, and the floor is the 40,000 bare evaluations of
// the accelerations a block needs; the ratios to both are printed at the end.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <array>
#include <atomic>
#include <boost/numeric/odeint.hpp>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "model/drift.h"
#include "model/model_fixture.h"
#include "model/motion.h"
#include "model/ranges.h"
#include "model/trajectory.h"

// Every allocation of the process is counted, so that a block's integration can show it
// allocates nothing.
namespace {
std::atomic<long> allocations{0};
}
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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
    long allocated = 0;
    for (auto _ : state) {
        testing::seed(block, 1, testing::defaultStart());
        testing::seed(block, 2, start2);
        const long before = allocations.load();
        integrateBlock(block, c, p, 0.001, kSteps, butterflyOn);
        allocated += allocations.load() - before;
        benchmark::DoNotOptimize(block.angle1(1, kSteps));
    }
    state.counters["allocations"] = static_cast<double>(allocated);
    state.SetItemsProcessed(state.iterations() * kSteps * (butterflyOn ? 2 : 1));
}

void BM_IntegrateBlockOneCopy(benchmark::State& state) {
    integrate(state, false);
}
void BM_IntegrateBlockTwoCopies(benchmark::State& state) {
    integrate(state, true);
}

// The same block stepped by boost's classic RK4, writing each sample into the block as the
// program's integrator does.
void BM_OdeintBlock(benchmark::State& state) {
    using Vector = std::array<double, 4>;
    const ModelParams p = testing::defaultParams();
    const Coefficients c = computeCoefficients(p);
    const auto rhs = [&](const Vector& y, Vector& dydt, double) {
        dydt[0] = y[2];
        dydt[1] = y[3];
        computeAccelerations(c, p, y[0], y[1], y[2], y[3], dydt[2], dydt[3]);
    };
    TrajectoryBlock block;
    block.resize(kSteps);
    boost::numeric::odeint::runge_kutta4<Vector> stepper;
    for (auto _ : state) {
        const auto s = testing::defaultStart();
        Vector y{s.angle1, s.angle2, s.rate1, s.rate2};
        for (std::int32_t j = 1; j <= kSteps; ++j) {
            stepper.do_step(rhs, y, (j - 1) * 0.001, 0.001);
            block.angle1(1, j) = y[0];
            block.angle2(1, j) = y[1];
            block.rate1(1, j) = y[2];
            block.rate2(1, j) = y[3];
        }
        benchmark::DoNotOptimize(block.angle1(1, kSteps));
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}

// 40,000 bare evaluations at the states of a real block: what four stages a step cost at least.
void BM_AccelerationFloor(benchmark::State& state) {
    const ModelParams p = testing::defaultParams();
    const Coefficients c = computeCoefficients(p);
    const TrajectoryBlock block = testing::defaultBlock(p, c, kSteps);
    for (auto _ : state) {
        for (std::int32_t j = 0; j < kSteps; ++j) {
            for (int stage = 0; stage < 4; ++stage) {
                double a1 = 0.0, a2 = 0.0;
                computeAccelerations(c, p, block.angle1(1, j) + stage * 1e-4, block.angle2(1, j),
                                     block.rate1(1, j), block.rate2(1, j), a1, a2);
                benchmark::DoNotOptimize(a1);
                benchmark::DoNotOptimize(a2);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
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

// The energy check that follows every block without friction, over a block that keeps it (so
// every sample is looked at).
void BM_EnergyDrifts(benchmark::State& state) {
    const ModelParams p = testing::defaultParams();
    const Coefficients c = computeCoefficients(p);
    const TrajectoryBlock block = testing::defaultBlock(p, c, kSteps);
    for (auto _ : state)
        benchmark::DoNotOptimize(energyDrifts(block, c, p, kSteps, false));
}

BENCHMARK(BM_IntegrateBlockOneCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegrateBlockTwoCopies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdeintBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccelerationFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeChartRanges)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnergyDrifts)->Unit(benchmark::kMicrosecond);

// The console report, plus the CPU time per iteration of each benchmark for the ratios; with
// repetitions, the medians. Colours only on a terminal.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(isatty(1) ? OO_Defaults : OO_None) {}
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.iterations <= 0)
                continue;
            const std::string& name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool first = run.run_type == Run::RT_Iteration && !seconds.count(name);
            if (median || first) {
                seconds[name] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            }
        }
    }
};

}  // namespace
}  // namespace trindel

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    trindel::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto& t = reporter.seconds;
    const auto ratio = [&](const char* a, const char* b) {
        if (!t.count(a) || !t.count(b) || t.at(b) <= 0)
            return;
        std::printf("%-26s / %-22s = %.3f\n", a, b, t.at(a) / t.at(b));
    };
    ratio("BM_IntegrateBlockOneCopy", "BM_OdeintBlock");
    ratio("BM_IntegrateBlockOneCopy", "BM_AccelerationFloor");
    return 0;
}
