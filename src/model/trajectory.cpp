#include "model/trajectory.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>

#include "model/accelerations.h"

namespace trindel {

namespace {

// theta1, theta2, omega1, omega2, or their rates.
using State = std::array<double, 4>;

// The slope of the state at y: the rates, and the accelerations there.
State slope(const Coefficients& c, const ModelParams& p, const State& y) {
    State k{y[2], y[3], 0.0, 0.0};
    accelerations(c, p, y[0], y[1], y[2], y[3], k[2], k[3]);
    return k;
}

// h * k + y, component by component.
State advance(double h, const State& k, const State& y) {
    return {h * k[0] + y[0], h * k[1] + y[1], h * k[2] + y[2], h * k[3] + y[3]};
}

State rk4Step(const Coefficients& c, const ModelParams& p, double dt, const State& y) {
    const State k1 = slope(c, p, y);                       // k1 = f(y)
    const State k2 = slope(c, p, advance(dt / 2, k1, y));  // k2 = f(y + dt/2 k1)
    const State k3 = slope(c, p, advance(dt / 2, k2, y));  // k3 = f(y + dt/2 k2)
    const State k4 = slope(c, p, advance(dt, k3, y));      // k4 = f(y + dt k3)
    State next;                                            // y + dt/6 (k1 + 2k2 + 2k3 + k4)
    // Summed in this one fixed order, so that a block's last bits never depend on the build.
    for (std::size_t i = 0; i < next.size(); ++i) {
        next[i] = ((2 * k2[i] + k1[i]) + 2 * k3[i] + k4[i]) * (dt / 6) + y[i];
    }
    return next;
}

}  // namespace

void TrajectoryBlock::allocate(std::int32_t blockSteps, int copies) {
    assert(copies >= 1 && copies <= maxCopies);
    const std::int32_t steps = std::max<std::int32_t>(blockSteps, 0);
    const std::size_t values =
        static_cast<std::size_t>(copies) * (static_cast<std::size_t>(steps) + 1) * VALUES;
    // Emptied first: at a graph time of 1000 s the old and the new arrays together would hold
    // twice the memory the program needs. Should the new ones not fit, the block stays empty.
    clear();
    data_.resize(values);
    steps_ = steps;
    copies_ = copies;
}

void TrajectoryBlock::resize(std::int32_t blockSteps, int copies) {
    allocate(blockSteps, copies);
    std::fill(data_.begin(), data_.end(), 0.0);
}

void TrajectoryBlock::resizeForOverwrite(std::int32_t blockSteps, int copies) {
    allocate(blockSteps, copies);
#ifndef NDEBUG
    std::fill(data_.begin(), data_.end(), std::numeric_limits<double>::quiet_NaN());
#endif
}

void TrajectoryBlock::clear() {
    decltype(data_)().swap(data_);
    steps_ = -1;
    copies_ = 0;
}

void integrateCopy(TrajectoryBlock& block, int copy, const Coefficients& c, const ModelParams& p,
                   double dt, std::int32_t first, std::int32_t last) {
    first = std::max<std::int32_t>(first, 0);
    last = std::min(last, block.blockSteps());
    if (first >= last || copy < 1 || copy > block.copies())
        return;
    State y{block.angle1(copy, first), block.angle2(copy, first), block.rate1(copy, first),
            block.rate2(copy, first)};
    for (std::int32_t j = first; j < last; ++j) {
        y = rk4Step(c, p, dt, y);
        block.angle1(copy, j + 1) = y[0];
        block.angle2(copy, j + 1) = y[1];
        block.rate1(copy, j + 1) = y[2];
        block.rate2(copy, j + 1) = y[3];
    }
}

void integrateBlock(TrajectoryBlock& block, const Coefficients& c, const ModelParams& p, double dt,
                    std::int32_t steps, bool butterflyOn) {
    for (int copy = 1; copy <= (butterflyOn ? 2 : 1); ++copy)
        integrateCopy(block, copy, c, p, dt, 0, steps);
}

Sample sampleAt(const TrajectoryBlock& block, int copy, std::int32_t sample) {
    return {block.angle1(copy, sample), block.angle2(copy, sample), block.rate1(copy, sample),
            block.rate2(copy, sample)};
}

void setSample(TrajectoryBlock& block, int copy, std::int32_t sample, const Sample& value) {
    block.angle1(copy, sample) = value.angle1;
    block.angle2(copy, sample) = value.angle2;
    block.rate1(copy, sample) = value.rate1;
    block.rate2(copy, sample) = value.rate2;
}

}  // namespace trindel
