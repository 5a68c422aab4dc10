/*
 * Walks the shown samples of a trajectory block once and records how low and how high each charted
 * angle, rate and energy goes. Sample 0 seeds the running extremes, later samples widen them, and
 * the results reach ChartRanges after the scan. The per-copy results are stored first, because the
 * combined ranges of copy 1 are built from them. Energies are not kept in the block, so they are
 * recomputed from the state at each scanned sample.
 */
#include "model/ranges.h"

#include <algorithm>

#include "model/numbers.h"

namespace trindel {

namespace {

// start must come before update, or the initial 0 would count as a value: start(2), update(5),
// update(1) gives 1..5. A NaN given to update is ignored, as both comparisons fail, but one given
// to start stays.
struct Extremes {
    double min = 0.0, max = 0.0;

    void start(double v) { min = max = v; }
    void update(double v) {
        if (v < min)
            min = v;
        if (v > max)
            max = v;
    }
};

// The six charted quantities of one copy.
struct CopyExtremes {
    Extremes pos1, pos2Abs, pos2Rel, rot1, rot2Abs, rot2Rel;

    // The one place that pairs each quantity with its extremes; start and update pass in only the
    // operation, so they cannot disagree about the pairing.
    template <typename Op>
    void each(const TrajectoryBlock& b, int copy, std::int32_t s, Op op) {
        const double a1 = b.angle1(copy, s), a2 = b.angle2(copy, s);
        const double r1 = b.rate1(copy, s), r2 = b.rate2(copy, s);
        // The offset PI/2 turns the internal angles into angles from the plumb line.
        op(pos1, a1 + PI / 2);
        // Arm 2's angle is relative to arm 1, so its absolute angle is the sum: a1 = -PI / 2 and
        // a2 = 0.3 give 0.3 from the plumb line.
        op(pos2Abs, (a2 + a1) + PI / 2);
        op(pos2Rel, a2);
        op(rot1, r1);
        op(rot2Abs, r2 + r1);
        op(rot2Rel, r2);
    }
    void start(const TrajectoryBlock& b, int copy, std::int32_t s) {
        each(b, copy, s, [](Extremes& e, double v) { e.start(v); });
    }
    void update(const TrajectoryBlock& b, int copy, std::int32_t s) {
        each(b, copy, s, [](Extremes& e, double v) { e.update(v); });
    }
    void store(ChartRanges& r, int copy) const {
        r.pos1Min[copy] = pos1.min, r.pos1Max[copy] = pos1.max;
        r.pos2AbsMin[copy] = pos2Abs.min, r.pos2AbsMax[copy] = pos2Abs.max;
        r.pos2RelMin[copy] = pos2Rel.min, r.pos2RelMax[copy] = pos2Rel.max;
        r.rot1Min[copy] = rot1.min, r.rot1Max[copy] = rot1.max;
        r.rot2AbsMin[copy] = rot2Abs.min, r.rot2AbsMax[copy] = rot2Abs.max;
        r.rot2RelMin[copy] = rot2Rel.min, r.rot2RelMax[copy] = rot2Rel.max;
    }
};

// The nine energies of copy 1.
struct EnergyExtremes {
    Extremes Ek1, Ek2, Ek, Ep1, Ep2, Ep, E1, E2, Etot;

    template <typename Op>
    void each(const EnergySet& e, Op op) {
        op(Ek1, e.Ek1);
        op(Ek2, e.Ek2);
        op(Ek, e.Ek);
        op(Ep1, e.Ep1);
        op(Ep2, e.Ep2);
        op(Ep, e.Ep);
        op(E1, e.E1);
        op(E2, e.E2);
        op(Etot, e.Etot);
    }
    void start(const EnergySet& e) {
        each(e, [](Extremes& x, double v) { x.start(v); });
    }
    void update(const EnergySet& e) {
        each(e, [](Extremes& x, double v) { x.update(v); });
    }
};

EnergySet energiesAt(const TrajectoryBlock& b, const Coefficients& c, const ModelParams& p,
                     std::int32_t s) {
    return computeEnergies(c, p, b.angle1(1, s), b.angle2(1, s), b.rate1(1, s), b.rate2(1, s));
}

// Reads copy 1's entries back from r, so they must already be stored. A chart showing two curves
// needs the union of their ranges: -0.5..0.2 and -0.1..0.9 give -0.5..0.9.
void storeCombined(ChartRanges& r, const EnergyExtremes& e) {
    r.posAbsMin = Min2(r.pos1Min[1], r.pos2AbsMin[1]);
    r.posAbsMax = Max2(r.pos1Max[1], r.pos2AbsMax[1]);
    r.posRelMin = Min2(r.pos1Min[1], r.pos2RelMin[1]);
    r.posRelMax = Max2(r.pos1Max[1], r.pos2RelMax[1]);
    r.rotAbsMin = Min2(r.rot1Min[1], r.rot2AbsMin[1]);
    r.rotAbsMax = Max2(r.rot1Max[1], r.rot2AbsMax[1]);
    r.rotRelMin = Min2(r.rot1Min[1], r.rot2RelMin[1]);
    r.rotRelMax = Max2(r.rot1Max[1], r.rot2RelMax[1]);
    r.energyE12Min = Min2(Min2(e.E1.min, e.E2.min), e.Etot.min);
    r.energyE12Max = Max2(Max2(e.E1.max, e.E2.max), e.Etot.max);
    r.energyKinPotMin = Min2(Min2(e.Ek.min, e.Ep.min), e.Etot.min);
    r.energyKinPotMax = Max2(Max2(e.Ek.max, e.Ep.max), e.Etot.max);
    r.energyKinPot12Min = Min2(Min2(e.Ek1.min, e.Ek2.min), Min2(e.Ep1.min, e.Ep2.min));
    r.energyKinPot12Max = Max2(Max2(e.Ek1.max, e.Ek2.max), Max2(e.Ep1.max, e.Ep2.max));
}

}  // namespace

void computeChartRanges(ChartRanges& ranges, EnergySet& last, const TrajectoryBlock& block,
                        const Coefficients& c, const ModelParams& p, std::int32_t blockSteps,
                        bool butterflyOn) {
    // A block never sized has not even a sample 0 to scan.
    if (block.blockSteps() < 0)
        return;
    // std::clamp needs its upper bound to be no lower than 0, which the return above ensures.
    const std::int32_t end = std::clamp(blockSteps, 0, block.blockSteps());
    const int copies = std::min(butterflyOn ? 2 : 1, block.copies());

    // Indexed by copy number from 1, so element 0 stays unused.
    CopyExtremes perCopy[3];
    for (int copy = 1; copy <= copies; ++copy)
        perCopy[copy].start(block, copy, 0);
    // Set before the loop as well, so that a block shorter than one tick still reports the
    // energies of sample 0.
    last = energiesAt(block, c, p, 0);
    EnergyExtremes energy;
    energy.start(last);

    // Only the samples that playback shows, one per tick.
    for (std::int64_t s = SAMPLES_PER_TICK; s <= end; s += SAMPLES_PER_TICK) {
        // The counter is 64 bits wide because adding 20 near INT32_MAX would overflow; s is at
        // most end here, so narrowing loses nothing. With end = 50 the loop visits 20 and 40, and
        // last describes sample 40.
        const auto sample = static_cast<std::int32_t>(s);
        for (int copy = 1; copy <= copies; ++copy)
            perCopy[copy].update(block, copy, sample);
        last = energiesAt(block, c, p, sample);
        energy.update(last);
    }

    for (int copy = 1; copy <= copies; ++copy)
        perCopy[copy].store(ranges, copy);
    storeCombined(ranges, energy);
}

}  // namespace trindel
