/*
 * Compares the total energy of a block's samples with that of sample 0 and reports whether the
 * difference exceeds a tolerance. The check of a whole block goes copy by copy down to the range
 * check, which does the comparing. Nothing is kept between calls: the reference and the tolerance
 * are worked out afresh from sample 0, so that sample must be in place before a later piece is
 * checked.
 */
#include "model/drift.h"

#include <algorithm>
#include <cmath>

#include "model/energy.h"

namespace trindel {

namespace {

double totalEnergy(const TrajectoryBlock& block, const Coefficients& c, const ModelParams& p,
                   int copy, std::int32_t sample) {
    return computeEnergies(c, p, block.angle1(copy, sample), block.angle2(copy, sample),
                           block.rate1(copy, sample), block.rate2(copy, sample))
        .Etot;
}

// The change of energy one copy may show over the block.
double allowedChange(const TrajectoryBlock& block, const Coefficients& c, const ModelParams& p,
                     int copy) {
    const double start = totalEnergy(block, c, p, copy, 0);
    double energyMin = 0.0, energyMax = 0.0;
    computeEnergyScale(c, p, block.angle1(copy, 0), block.angle2(copy, 0), block.rate1(copy, 0),
                       block.rate2(copy, 0), energyMin, energyMax);
    const double span = std::fabs(energyMax - energyMin);
    // With a span of 20 J, a start of 0.1 J is below 1 % of it (0.2 J), so the change allowed is
    // 0.0001 * 20 = 0.002 J; a start of 5 J allows 0.0005 J.
    const double measure = std::fabs(start) < NEAR_ZERO_ENERGY * span ? span : std::fabs(start);
    return ENERGY_DRIFT_LIMIT * measure;
}

}  // namespace

bool energyDrifts(const TrajectoryBlock& block, const Coefficients& c, const ModelParams& p,
                  std::int32_t steps, bool butterflyOn) {
    for (int copy = 1; copy <= (butterflyOn ? 2 : 1); ++copy) {
        if (copyEnergyDrifts(block, c, p, steps, copy))
            return true;
    }
    return false;
}

bool copyEnergyDrifts(const TrajectoryBlock& block, const Coefficients& c, const ModelParams& p,
                      std::int32_t steps, int copy) {
    return copyEnergyDriftsBetween(block, c, p, copy, 1, steps);
}

bool copyEnergyDriftsBetween(const TrajectoryBlock& block, const Coefficients& c,
                             const ModelParams& p, int copy, std::int32_t first,
                             std::int32_t last) {
    if (p.arm1.frictionHalf != 0 || p.arm2.frictionHalf != 0)
        return false;
    if (copy < 1 || copy > block.copies())
        return false;
    const double start = totalEnergy(block, c, p, copy, 0);
    const double allowed = allowedChange(block, c, p, copy);
    // Sample 0 is the reference itself, so the loop begins at 1 at the earliest; a range these
    // bounds leave empty reports no drift.
    for (std::int32_t s = std::max(first, 1); s <= last && s <= block.blockSteps(); ++s) {
        // Written so that a NaN energy counts as a change beyond the limit.
        if (!(std::fabs(totalEnergy(block, c, p, copy, s) - start) <= allowed))
            return true;
    }
    return false;
}

}  // namespace trindel
