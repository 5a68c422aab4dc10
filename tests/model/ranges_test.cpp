/*
 * Checks the smallest and largest values found for the charts of a block. A second, plainer scan
 * serves as the yardstick: it gathers every 20th sample of a copy into lists, and the expect
 * helpers compare the extremes of those lists with what computeChartRanges wrote. Integrated
 * blocks give realistic curves, while hand-filled ones put single spikes at chosen samples to show
 * which are read. Results are kept per copy, at index 1 and 2, and also combined over the curves
 * that share a chart, which follow copy 1.
 */
#include "model/ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/model_fixture.h"
#include "model/numbers.h"

namespace trindel {
namespace {

using testing::defaultParams;
using testing::defaultStart;
using testing::seed;

// Smallest and largest of a list, computed the plain way for comparison.
struct Span {
    double min, max;
};
Span span(const std::vector<double>& v) {
    // The list must hold at least one value, because on an empty one both iterators are end() and
    // may not be read. A scan of a block with 0 or more steps takes in sample 0, which keeps the
    // lists here filled.
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return {*lo, *hi};
}

// The quantities charted, gathered from every 20th sample of a copy.
struct Scanned {
    // Entry n of each list belongs to sample 20 * n, so 10000 steps make 501 entries.
    std::vector<double> pos1, pos2Abs, pos2Rel, rot1, rot2Abs, rot2Rel;
    std::vector<double> Ek1, Ek2, Ek, Ep1, Ep2, Ep, E1, E2, Etot;
};

Scanned scan(const TrajectoryBlock& b, const Coefficients& c, const ModelParams& p, int copy,
             std::int32_t blockSteps) {
    Scanned q;
    for (std::int32_t s = 0; s <= blockSteps; s += 20) {
        const double t1 = b.angle1(copy, s), t2 = b.angle2(copy, s);
        const double w1 = b.rate1(copy, s), w2 = b.rate2(copy, s);
        // The model's angles are zero a quarter turn away from the plumb line, so PI / 2 is added
        // once to an absolute position. The relative position of arm 2 is the angle between the
        // arms and takes no offset.
        q.pos1.push_back(t1 + PI / 2);
        q.pos2Abs.push_back(t1 + t2 + PI / 2);
        q.pos2Rel.push_back(t2);
        q.rot1.push_back(w1);
        q.rot2Abs.push_back(w1 + w2);
        q.rot2Rel.push_back(w2);
        const EnergySet e = computeEnergies(c, p, t1, t2, w1, w2);
        // The first std::pair fixes the type for the braced entries after it. They carry pointers,
        // so push_back reaches the lists in q although the loop variables are copies.
        for (auto [list, v] : {std::pair{&q.Ek1, e.Ek1},
                               {&q.Ek2, e.Ek2},
                               {&q.Ek, e.Ek},
                               {&q.Ep1, e.Ep1},
                               {&q.Ep2, e.Ep2},
                               {&q.Ep, e.Ep},
                               {&q.E1, e.E1},
                               {&q.E2, e.E2},
                               {&q.Etot, e.Etot}}) {
            list->push_back(v);
        }
    }
    return q;
}

void expectPerCopy(const ChartRanges& r, const Scanned& q, int copy) {
    // A sum such as t1 + t2 + PI / 2 may round differently when added in another order, so the
    // last digits are left open.
    const double tol = 1e-13;
    EXPECT_NEAR(r.pos1Min[copy], span(q.pos1).min, tol);
    EXPECT_NEAR(r.pos1Max[copy], span(q.pos1).max, tol);
    EXPECT_NEAR(r.pos2AbsMin[copy], span(q.pos2Abs).min, tol);
    EXPECT_NEAR(r.pos2AbsMax[copy], span(q.pos2Abs).max, tol);
    EXPECT_NEAR(r.pos2RelMin[copy], span(q.pos2Rel).min, tol);
    EXPECT_NEAR(r.pos2RelMax[copy], span(q.pos2Rel).max, tol);
    EXPECT_NEAR(r.rot1Min[copy], span(q.rot1).min, tol);
    EXPECT_NEAR(r.rot1Max[copy], span(q.rot1).max, tol);
    EXPECT_NEAR(r.rot2AbsMin[copy], span(q.rot2Abs).min, tol);
    EXPECT_NEAR(r.rot2AbsMax[copy], span(q.rot2Abs).max, tol);
    EXPECT_NEAR(r.rot2RelMin[copy], span(q.rot2Rel).min, tol);
    EXPECT_NEAR(r.rot2RelMax[copy], span(q.rot2Rel).max, tol);
}

void expectCombined(const ChartRanges& r, const Scanned& q) {
    const double tol = 1e-13;
    // Both arms share an axis, so the range has to hold both: arm 1 from -1 to 2 and arm 2 from 0
    // to 5 would give -1 to 5.
    EXPECT_NEAR(r.posAbsMin, std::min(span(q.pos1).min, span(q.pos2Abs).min), tol);
    EXPECT_NEAR(r.posAbsMax, std::max(span(q.pos1).max, span(q.pos2Abs).max), tol);
    EXPECT_NEAR(r.posRelMin, std::min(span(q.pos1).min, span(q.pos2Rel).min), tol);
    EXPECT_NEAR(r.posRelMax, std::max(span(q.pos1).max, span(q.pos2Rel).max), tol);
    EXPECT_NEAR(r.rotAbsMin, std::min(span(q.rot1).min, span(q.rot2Abs).min), tol);
    EXPECT_NEAR(r.rotAbsMax, std::max(span(q.rot1).max, span(q.rot2Abs).max), tol);
    EXPECT_NEAR(r.rotRelMin, std::min(span(q.rot1).min, span(q.rot2Rel).min), tol);
    EXPECT_NEAR(r.rotRelMax, std::max(span(q.rot1).max, span(q.rot2Rel).max), tol);
    // The energies are grouped in three ways: per arm with the total, kinetic and potential with
    // the total, and the four separate parts, where the total is left out.
    EXPECT_NEAR(r.energyE12Min, std::min({span(q.E1).min, span(q.E2).min, span(q.Etot).min}), tol);
    EXPECT_NEAR(r.energyE12Max, std::max({span(q.E1).max, span(q.E2).max, span(q.Etot).max}), tol);
    EXPECT_NEAR(r.energyKinPotMin, std::min({span(q.Ek).min, span(q.Ep).min, span(q.Etot).min}),
                tol);
    EXPECT_NEAR(r.energyKinPotMax, std::max({span(q.Ek).max, span(q.Ep).max, span(q.Etot).max}),
                tol);
    EXPECT_NEAR(r.energyKinPot12Min,
                std::min({span(q.Ek1).min, span(q.Ek2).min, span(q.Ep1).min, span(q.Ep2).min}),
                tol);
    EXPECT_NEAR(r.energyKinPot12Max,
                std::max({span(q.Ek1).max, span(q.Ek2).max, span(q.Ep1).max, span(q.Ep2).max}),
                tol);
}

// Copy 2's entries as the last block left them; a block without butterfly must keep them.
constexpr double kUntouched = 12345.0;

void markCopyTwo(ChartRanges& r) {
    for (double* a :
         {r.pos1Min, r.pos1Max, r.pos2AbsMin, r.pos2AbsMax, r.pos2RelMin, r.pos2RelMax, r.rot1Min,
          r.rot1Max, r.rot2AbsMin, r.rot2AbsMax, r.rot2RelMin, r.rot2RelMax}) {
        // The array members turn into pointers in the list, so this writes to r itself. Copies are
        // numbered from 1, which makes index 2 copy 2.
        a[2] = kUntouched;
    }
}

void expectCopyTwoUntouched(const ChartRanges& r) {
    for (const double* a :
         {r.pos1Min, r.pos1Max, r.pos2AbsMin, r.pos2AbsMax, r.pos2RelMin, r.pos2RelMax, r.rot1Min,
          r.rot1Max, r.rot2AbsMin, r.rot2AbsMax, r.rot2RelMin, r.rot2RelMax}) {
        // Exact comparison is right here, as an entry that was not written still holds the very
        // same value.
        EXPECT_EQ(a[2], kUntouched);
    }
}

class ChartRangesOfABlock : public ::testing::Test {
  protected:
    ModelParams p = defaultParams();
    // Members are set up in the order they are declared, so p has to stand before c. googletest
    // builds a new fixture for every test, so ranges do not carry over from one test to the next.
    Coefficients c = computeCoefficients(p);
    ChartRanges r;
    EnergySet last;
};

TEST_F(ChartRangesOfABlock, CoverTheDefaultBlockAtTheShownSamples) {
    const TrajectoryBlock block = testing::defaultBlock(p, c);
    markCopyTwo(r);
    computeChartRanges(r, last, block, c, p, 10000, false);
    const Scanned q = scan(block, c, p, 1, 10000);
    // This is 10000 / 20 + 1, as both ends are scanned. With another size the comparisons below
    // would rest on the wrong samples, so the test stops here.
    ASSERT_EQ(q.pos1.size(), 501u);
    expectPerCopy(r, q, 1);
    expectCombined(r, q);
    expectCopyTwoUntouched(r);
    // The last scanned sample is the block's last, 10000.
    EXPECT_EQ(last.Etot, q.Etot.back());
    EXPECT_EQ(last.Ek1, q.Ek1.back());
}

TEST_F(ChartRangesOfABlock, StartFromTheAnglesFromThePlumbLine) {
    const TrajectoryBlock block = testing::defaultBlock(p, c, 0);
    computeChartRanges(r, last, block, c, p, 0, false);
    // The start angles are -50 and -60 degrees: -50 + 90 = 40 for arm 1, and -50 - 60 + 90 = -20
    // for arm 2. With no steps sample 0 is the whole range, so smallest and largest are equal.
    EXPECT_NEAR(r.pos1Min[1], 40 * PI / 180, 1e-15);
    EXPECT_NEAR(r.pos2AbsMin[1], -20 * PI / 180, 1e-15);
    EXPECT_EQ(r.pos1Min[1], r.pos1Max[1]);
    EXPECT_EQ(r.pos2AbsMin[1], r.pos2AbsMax[1]);
}

TEST_F(ChartRangesOfABlock, TheDefaultBlockTurnsArmOneOverSeveralTimes) {
    const TrajectoryBlock block = testing::defaultBlock(p, c);
    computeChartRanges(r, last, block, c, p, 10000, false);
    // A range beyond two full turns needs angles that keep counting; wrapped to one turn it could
    // not exceed 2 * PI.
    EXPECT_GT(r.pos1Max[1] - r.pos1Min[1], 2 * (2 * PI));
}

TEST_F(ChartRangesOfABlock, SkipTheSamplesBetweenTicks) {
    TrajectoryBlock block;
    block.resize(100);
    // A still block with one spike off the ticks and one on them.
    block.rate1(1, 30) = 50;
    block.rate1(1, 40) = -60;
    block.angle2(1, 99) = 9;
    block.angle2(1, 100) = 3;
    computeChartRanges(r, last, block, c, p, 100, false);
    // Sample 30 is no multiple of 20, so its 50 goes unseen and the maximum stays at 0, while
    // sample 40 gives the -60. Sample 100 is a tick and the end of the block, so its 3 counts and
    // the 9 just before it does not.
    EXPECT_EQ(r.rot1Max[1], 0);
    EXPECT_EQ(r.rot1Min[1], -60);
    EXPECT_EQ(r.pos2RelMax[1], 3);
    // Arm 2 does not turn relative to arm 1 at that sample, so its absolute rate is -60 + 0.
    EXPECT_EQ(r.rot2AbsMin[1], -60);
}

TEST_F(ChartRangesOfABlock, StopAtTheLastMultipleOfTwentyWithinTheSteps) {
    TrajectoryBlock block;
    block.resize(59);
    block.angle1(1, 40) = 1;
    block.angle1(1, 59) = 5;  // not a tick
    computeChartRanges(r, last, block, c, p, 59, false);
    EXPECT_EQ(r.pos1Max[1], 1 + PI / 2);
    EXPECT_EQ(last.Ep1, computeEnergies(c, p, 1, 0, 0, 0).Ep1);  // sample 40's

    // The block keeps its size of 59. The step count alone moves the last tick back from 40 to 20,
    // so the peak at sample 40 drops out.
    computeChartRanges(r, last, block, c, p, 39, false);
    EXPECT_EQ(r.pos1Max[1], PI / 2);
}

TEST_F(ChartRangesOfABlock, FewerThanTwentyStepsScanOnlySampleZero) {
    TrajectoryBlock block;
    block.resize(19);
    seed(block, 1, defaultStart());
    integrateBlock(block, c, p, 0.001, 19, false);
    computeChartRanges(r, last, block, c, p, 19, false);
    // A single scanned sample makes smallest and largest the same double, so exact equality is due
    // although the integrator has moved the arms in samples 1 to 19.
    for (auto [lo, hi] : {std::pair{r.pos1Min[1], r.pos1Max[1]},
                          {r.rot2RelMin[1], r.rot2RelMax[1]},
                          {r.pos2AbsMin[1], r.pos2AbsMax[1]},
                          {r.rot2AbsMin[1], r.rot2AbsMax[1]}}) {
        EXPECT_EQ(lo, hi);
    }
    EXPECT_EQ(r.rot1Min[1], defaultStart().rate1);
    // All energies are those of sample 0: a range of one value each.
    const EnergySet e0 = computeEnergies(c, p, block.angle1(1, 0), block.angle2(1, 0),
                                         block.rate1(1, 0), block.rate2(1, 0));
    EXPECT_EQ(r.energyE12Min, Min2(Min2(e0.E1, e0.E2), e0.Etot));
    EXPECT_EQ(r.energyE12Max, Max2(Max2(e0.E1, e0.E2), e0.Etot));
    EXPECT_EQ(r.energyKinPot12Max, Max4(e0.Ek1, e0.Ek2, e0.Ep1, e0.Ep2));
}

TEST_F(ChartRangesOfABlock, StepsBeyondTheBlockAreClampedToIt) {
    TrajectoryBlock block = testing::defaultBlock(p, c, 100);
    computeChartRanges(r, last, block, c, p, 100, false);
    // A copy of r, so that entries the next call does not write, such as those of copy 2, are the
    // same on both sides of the byte comparison.
    const ChartRanges within = r;
    const EnergySet lastWithin = last;
    computeChartRanges(r, last, block, c, p, 1000000, false);
    EXPECT_EQ(std::memcmp(&r, &within, sizeof r), 0);
    EXPECT_EQ(std::memcmp(&last, &lastWithin, sizeof last), 0);

    computeChartRanges(r, last, block, c, p, -5, false);  // sample 0 only
    EXPECT_EQ(r.rot1Min[1], r.rot1Max[1]);

    // A block that was never resized has no sample 0 either, so even the shortest scan must not
    // start.
    TrajectoryBlock unsized;
    computeChartRanges(r, last, unsized, c, p, 100, true);  // nothing to scan, nothing read
}

TEST_F(ChartRangesOfABlock, ButterflyScansBothCopies) {
    auto start2 = defaultStart();
    // An extra 0.1 degrees per second makes the two copies differ, so that mixing them up would
    // show.
    start2.rate2 += 0.1 * PI / 180;
    const TrajectoryBlock block = butterflyBlock(p, c, 2000, start2);
    computeChartRanges(r, last, block, c, p, 2000, true);
    expectPerCopy(r, scan(block, c, p, 1, 2000), 1);
    expectPerCopy(r, scan(block, c, p, 2, 2000), 2);
    // The combined ranges follow copy 1 in butterfly mode too; copy 2 does not widen them.
    expectCombined(r, scan(block, c, p, 1, 2000));
}

TEST_F(ChartRangesOfABlock, IdenticalCopiesGiveIdenticalEntries) {
    TrajectoryBlock block;
    block.resize(1000);
    seed(block, 1, defaultStart());
    seed(block, 2, defaultStart());
    integrateBlock(block, c, p, 0.001, 1000, true);
    computeChartRanges(r, last, block, c, p, 1000, true);
    for (const double* a :
         {r.pos1Min, r.pos1Max, r.pos2AbsMin, r.pos2AbsMax, r.pos2RelMin, r.pos2RelMax, r.rot1Min,
          r.rot1Max, r.rot2AbsMin, r.rot2AbsMax, r.rot2RelMin, r.rot2RelMax}) {
        // Both copies hold the same samples, so a difference could come only from the scan
        // treating copy 2 in another way.
        EXPECT_EQ(a[1], a[2]);
    }
}

TEST_F(ChartRangesOfABlock, AreComputedAfreshForEachBlock) {
    TrajectoryBlock block;
    block.resize(100);
    block.rate1(1, 20) = 1000;
    computeChartRanges(r, last, block, c, p, 100, false);
    EXPECT_EQ(r.rot1Max[1], 1000);
    // At this point r still holds the 1000 from the first call. A scan that widened the old range
    // instead of starting anew would report it again.
    block.rate1(1, 20) = 0;
    computeChartRanges(r, last, block, c, p, 100, false);
    EXPECT_EQ(r.rot1Max[1], 0);
}

}  // namespace
}  // namespace trindel
