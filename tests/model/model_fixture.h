#pragma once
// The default arms and starting state the window shows after start-up, shared by the model
// tests and benchmarks.

#include "model/numbers.h"
#include "model/params.h"
#include "model/trajectory.h"

namespace trindel::testing {

struct StartState {
    double angle1, angle2, rate1, rate2;
};

// The defaults with both "Läge" scroll bars at 50.
inline ModelParams defaultParams() {
    ModelParams p;
    setDefaultParameters(p);
    p.arm1.extraPos = 50 * p.arm1.halfLength / 100;
    p.arm2.extraPos = 50 * p.arm2.halfLength / 100;
    return p;
}

// Arm 1 at 40 degrees, arm 2 at -20 degrees from the plumb line, -0.3 and 0.3 turns per second.
inline StartState defaultStart() {
    const double angle1 = (40 - 90) * PI / 180;
    return {angle1, (-20 - 90) * PI / 180 - angle1, (-0.3) * 2 * PI, 0.3 * 2 * PI};
}

inline void seed(TrajectoryBlock& block, int copy, const StartState& s) {
    block.angle1(copy, 0) = s.angle1;
    block.angle2(copy, 0) = s.angle2;
    block.rate1(copy, 0) = s.rate1;
    block.rate2(copy, 0) = s.rate2;
}

// A default 10 s block of copy 1, integrated from the default start.
inline TrajectoryBlock defaultBlock(const ModelParams& p, const Coefficients& c,
                                    std::int32_t steps = 10000) {
    TrajectoryBlock block;
    block.resize(steps);
    seed(block, 1, defaultStart());
    integrateBlock(block, c, p, 0.001, steps, false);
    return block;
}

// A block of both copies: copy 1 from the default start, copy 2 from start2.
inline TrajectoryBlock butterflyBlock(const ModelParams& p, const Coefficients& c,
                                      std::int32_t steps, const StartState& start2) {
    TrajectoryBlock block;
    block.resize(steps);
    seed(block, 1, defaultStart());
    seed(block, 2, start2);
    integrateBlock(block, c, p, 0.001, steps, true);
    return block;
}

}  // namespace trindel::testing
