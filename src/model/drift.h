#pragma once
// Whether the fixed time step has kept the energy of a block: without friction the total
// energy is a constant of the motion, so a block whose energy wanders was turning too fast for
// the step, and what it shows is the integrator's error rather than the pendulum.

#include <cstdint>

#include "model/params.h"
#include "model/trajectory.h"

namespace trindel {

// The largest change of the total energy over a block that still counts as kept: 0.01 % of the
// block's starting energy. A starting energy near 0 (below 1 % of the span of the bars' scale
// for that start) says nothing about the size of the motion, so the span is the measure then.
inline constexpr double ENERGY_DRIFT_LIMIT = 1e-4;
inline constexpr double NEAR_ZERO_ENERGY = 1e-2;

// True when both friction constants are 0 and, for copy 1 (and copy 2 when butterflyOn), the
// total energy of some sample 1..steps differs from that of sample 0 by more than the limit.
// A sample whose energy is not a finite number counts as a change beyond it. With friction the
// energy is meant to fall, and nothing is claimed.
bool energyDrifts(const TrajectoryBlock& block, const Coefficients& c, const ModelParams& p,
                  std::int32_t steps, bool butterflyOn);

// The same for one copy alone (none that the block does not hold), so that each copy can be
// checked on the thread that integrated it.
bool copyEnergyDrifts(const TrajectoryBlock& block, const Coefficients& c, const ModelParams& p,
                      std::int32_t steps, int copy);
// The same over samples first..last of one copy, against its sample 0: a block can be checked
// piece by piece while it is being integrated, and a copy drifts when some piece does.
bool copyEnergyDriftsBetween(const TrajectoryBlock& block, const Coefficients& c,
                             const ModelParams& p, int copy, std::int32_t first, std::int32_t last);

}  // namespace trindel
