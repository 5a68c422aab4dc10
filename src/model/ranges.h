#pragma once
// The extremes of each charted quantity over the samples of a block that playback shows.

#include <cstdint>

#include "model/energy.h"
#include "model/params.h"
#include "model/trajectory.h"

namespace trindel {

// Samples between two shown ones: 0.02 s of playback per 0.001 s step.
inline constexpr std::int32_t SAMPLES_PER_TICK = 20;

struct ChartRanges {
    // Per copy (index 1 and 2); positions in rad from the plumb line, rates in rad/s.
    double pos1Min[3] = {}, pos1Max[3] = {};
    double pos2AbsMin[3] = {}, pos2AbsMax[3] = {};
    double pos2RelMin[3] = {}, pos2RelMax[3] = {};
    double rot1Min[3] = {}, rot1Max[3] = {};
    double rot2AbsMin[3] = {}, rot2AbsMax[3] = {};
    double rot2RelMin[3] = {}, rot2RelMax[3] = {};
    // Copy 1 combined.
    double posAbsMin = 0.0, posAbsMax = 0.0;
    double posRelMin = 0.0, posRelMax = 0.0;
    double rotAbsMin = 0.0, rotAbsMax = 0.0;
    double rotRelMin = 0.0, rotRelMax = 0.0;
    double energyE12Min = 0.0, energyE12Max = 0.0;
    double energyKinPotMin = 0.0, energyKinPotMax = 0.0;
    double energyKinPot12Min = 0.0, energyKinPot12Max = 0.0;
};

// Scans samples 0, 20, 40, ... up to blockSteps. On return `last` holds the energies of the
// last scanned sample of copy 1; copy 2's entries are left alone unless butterflyOn (and the
// block holds copy 2).
// blockSteps is clamped to the block's own size (below 0 it scans sample 0 alone); a block
// that was never sized has no sample 0, and then nothing is written.
void computeChartRanges(ChartRanges& ranges, EnergySet& last, const TrajectoryBlock& block,
                        const Coefficients& c, const ModelParams& p, std::int32_t blockSteps,
                        bool butterflyOn);

}  // namespace trindel
