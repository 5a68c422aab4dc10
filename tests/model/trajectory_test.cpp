/*
 * Checks the integration in fixed steps that fills a block with angles and rates, where sample 0
 * is the start and each step of 0.001 adds one sample. A block is sized first, then seeded, then
 * integrated, since each sample follows from the one before it. The results are held against
 * reference numbers, a second Runge-Kutta integrator, the conserved energy and a case with a known
 * exact solution. Other tests ask for equality to the last bit between runs, copies and pieces,
 * and try step counts of zero, below zero and beyond the block.
 */
#include "model/trajectory.h"

#include <gtest/gtest.h>

#include <array>
#include <boost/numeric/odeint.hpp>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/energy.h"
#include "model/model_fixture.h"
#include "model/motion.h"

namespace trindel {
namespace {

using testing::defaultBlock;
using testing::defaultParams;
using testing::defaultStart;
using testing::seed;

bool sameSamples(const TrajectoryBlock& a, const TrajectoryBlock& b, int copyA, int copyB) {
    // Lengths are compared first, so that no sample is read beyond the shorter block. Two unsized
    // blocks count as the same, since blockSteps() is -1 and the loop does not run.
    if (a.blockSteps() != b.blockSteps())
        return false;
    for (std::int32_t s = 0; s <= a.blockSteps(); ++s) {
        const double x[] = {a.angle1(copyA, s), a.angle2(copyA, s), a.rate1(copyA, s),
                            a.rate2(copyA, s)};
        const double y[] = {b.angle1(copyB, s), b.angle2(copyB, s), b.rate1(copyB, s),
                            b.rate2(copyB, s)};
        // Comparing bytes is stricter than ==, since it tells 0.0 from -0.0.
        if (std::memcmp(x, y, sizeof x) != 0)
            return false;
    }
    return true;
}

void fill(TrajectoryBlock& block, int copy, double value) {
    for (std::int32_t s = 0; s <= block.blockSteps(); ++s) {
        // Four different values make a mix-up of the arrays visible too: filling with 7 stores 7,
        // 8, 9 and 10.
        block.angle1(copy, s) = value;
        block.angle2(copy, s) = value + 1;
        block.rate1(copy, s) = value + 2;
        block.rate2(copy, s) = value + 3;
    }
}

class DefaultBlock : public ::testing::Test {
  protected:
    // The default start, but with arm 2 turning at 0.5 instead of 0.3 turns per second, so
    // that its absolute rate is not zero.
    TrajectoryBlock uncoupledBlock() const {
        TrajectoryBlock block;
        block.resize(10000);
        auto start = defaultStart();
        // Arm 1 starts at -0.3 turns per second, so the absolute rate of arm 2 becomes -0.3 + 0.5
        // = 0.2.
        start.rate2 = 0.5 * 2 * PI;
        seed(block, 1, start);
        integrateBlock(block, c, p, 0.001, 10000, false);
        return block;
    }

    ModelParams p = defaultParams();
    // Built from p, which is why p is declared first. It does not follow later changes: a test
    // that moves a weight in p has to compute it again before integrating.
    Coefficients c = computeCoefficients(p);
};

TEST_F(DefaultBlock, FirstStepMatchesTheReference) {
    TrajectoryBlock block = defaultBlock(p, c, 1);
    // The start angle of -50 degrees is -0.8726646, and 0.001 at a rate of -1.8849556 leads to
    // -0.8745496. The remaining 1e-6 comes from the acceleration during the step.
    EXPECT_NEAR(block.angle1(1, 1), -0.8745486073, 1e-10);
    EXPECT_NEAR(block.angle2(1, 1), -1.0453116654, 1e-10);
    EXPECT_NEAR(block.rate1(1, 1), -1.8830094859, 1e-10);
    EXPECT_NEAR(block.rate2(1, 1), 1.8868150658, 1e-10);
}

TEST_F(DefaultBlock, ConservesEnergyWithoutFriction) {
    const TrajectoryBlock block = defaultBlock(p, c);
    const double e0 = computeEnergies(c, p, block.angle1(1, 0), block.angle2(1, 0),
                                      block.rate1(1, 0), block.rate2(1, 0))
                          .Etot;
    EXPECT_NEAR(e0, 0.300688, 5e-7);
    double worst = 0;
    for (std::int32_t s = 0; s <= 10000; ++s) {
        const double e = computeEnergies(c, p, block.angle1(1, s), block.angle2(1, s),
                                         block.rate1(1, s), block.rate2(1, s))
                             .Etot;
        // Keeps the largest deviation over the whole block, because energy could stray and be back
        // at its start value by the last sample.
        worst = std::fmax(worst, std::fabs(e - e0));
    }
    EXPECT_LT(worst, 1e-11);
}

TEST_F(DefaultBlock, AnglesAreNotWrapped) {
    const TrajectoryBlock block = defaultBlock(p, c);
    // This is a little over three turns below the start at -0.87; a wrapped angle would lie within
    // a single turn.
    EXPECT_NEAR(block.angle1(1, 10000), -20.35, 0.01);
}

TEST_F(DefaultBlock, AgreesWithAnIndependentRungeKutta) {
    using State = std::array<double, 4>;
    // The state holds angle 1, angle 2, rate 1 and rate 2 in that order. The accelerations come
    // from the model's own function, so this test checks the stepping and not the equations of
    // motion.
    const auto rhs = [this](const State& y, State& dydt, double /*t*/) {
        dydt[0] = y[2];
        dydt[1] = y[3];
        computeAccelerations(c, p, y[0], y[1], y[2], y[3], dydt[2], dydt[3]);
    };
    const TrajectoryBlock block = defaultBlock(p, c, 1000);
    const auto s = defaultStart();
    State y{s.angle1, s.angle2, s.rate1, s.rate2};
    boost::numeric::odeint::runge_kutta4<State> stepper;
    double worst = 0;
    for (std::int32_t j = 1; j <= 1000; ++j) {
        // do_step advances y in place, so after round j it belongs to sample j of the block.
        stepper.do_step(rhs, y, (j - 1) * 0.001, 0.001);
        worst = std::fmax(worst, std::fabs(y[0] - block.angle1(1, j)));
        worst = std::fmax(worst, std::fabs(y[1] - block.angle2(1, j)));
        worst = std::fmax(worst, std::fabs(y[2] - block.rate1(1, j)));
        worst = std::fmax(worst, std::fabs(y[3] - block.rate2(1, j)));
    }
    EXPECT_LT(worst, 1e-10);
}

TEST_F(DefaultBlock, IsBitIdenticalForTheSameInputs) {
    const TrajectoryBlock first = defaultBlock(p, c);
    const TrajectoryBlock second = defaultBlock(p, c);
    EXPECT_TRUE(sameSamples(first, second, 1, 1));
}

TEST_F(DefaultBlock, ButterflyCopiesFromTheSameStartStayIdentical) {
    TrajectoryBlock block;
    block.resize(2000);
    seed(block, 1, defaultStart());
    seed(block, 2, defaultStart());
    integrateBlock(block, c, p, 0.001, 2000, true);
    EXPECT_TRUE(sameSamples(block, block, 1, 2));
    // Copy 1 must also match a run without butterfly, as the second copy may not influence the
    // first.
    EXPECT_TRUE(sameSamples(block, defaultBlock(p, c, 2000), 1, 1));
}

TEST_F(DefaultBlock, ButterflyCopyDriftsApartFromASmallDifference) {
    auto start2 = defaultStart();
    start2.angle1 += 0.1 * PI / 180;
    const TrajectoryBlock block = butterflyBlock(p, c, 10000, start2);
    EXPECT_TRUE(sameSamples(block, defaultBlock(p, c), 1, 1));
    // 0.1 degrees is 0.0017 rad, so the gap has to grow more than 57 times in 10000 steps.
    EXPECT_GT(std::fabs(block.angle1(1, 10000) - block.angle1(2, 10000)), 0.1);
}

TEST_F(DefaultBlock, CopyTwoIsUntouchedWithoutButterfly) {
    TrajectoryBlock block;
    block.resize(100);
    fill(block, 2, 7);
    seed(block, 1, defaultStart());
    integrateBlock(block, c, p, 0.001, 100, false);
    EXPECT_EQ(block.angle1(2, 100), 7);
    EXPECT_EQ(block.rate2(2, 50), 10);
    // Shows that copy 1 was integrated at all; otherwise an unchanged copy 2 would prove nothing.
    EXPECT_NE(block.angle1(1, 100), 0);
}

TEST_F(DefaultBlock, ABlockOfOneCopyIntegratesCopyOneEvenInButterflyMode) {
    TrajectoryBlock block;
    // The second argument is the number of copies. With one there is no place for copy 2, so the
    // butterfly flag must not lead to it being integrated.
    block.resize(100, 1);
    seed(block, 1, defaultStart());
    integrateBlock(block, c, p, 0.001, 100, true);
    EXPECT_TRUE(sameSamples(block, defaultBlock(p, c, 100), 1, 1));
}

// The worker integrates a block copy by copy on two threads, and in pieces so that it can be
// called off between them: that must be the very block integrateBlock makes.
TEST_F(DefaultBlock, IntegratedInPiecesAndCopyByCopyItIsTheSameToTheLastBit) {
    auto start2 = defaultStart();
    start2.rate1 += 0.1 * PI / 180;
    const TrajectoryBlock whole = butterflyBlock(p, c, 3000, start2);
    TrajectoryBlock pieces;
    pieces.resize(3000);
    seed(pieces, 1, defaultStart());
    seed(pieces, 2, start2);
    // A piece goes on from the sample where the last one stopped, so the pieces of a copy must
    // come in order and without gaps. Copy 2 goes first to show that the copies do not depend on
    // each other. The end at 5000 is cut to the block's 3000.
    for (auto [first, last] : {std::pair{0, 1}, {1, 999}, {999, 2048}, {2048, 5000}})
        integrateCopy(pieces, 2, c, p, 0.001, first, last);
    // A start below 0 counts as 0, and the piece from 1500 to 1500 takes no step.
    for (auto [first, last] : {std::pair{-3, 1500}, {1500, 1500}, {1500, 3000}})
        integrateCopy(pieces, 1, c, p, 0.001, first, last);
    EXPECT_TRUE(sameSamples(whole, pieces, 1, 1));
    EXPECT_TRUE(sameSamples(whole, pieces, 2, 2));
}

TEST_F(DefaultBlock, NoStepsLeavesTheArraysUnchanged) {
    TrajectoryBlock block;
    block.resize(20);
    fill(block, 1, 3);
    fill(block, 2, 4);
    TrajectoryBlock before = block;
    // The smallest int32 is in the list because subtracting even one from it would overflow.
    for (std::int32_t steps : {0, -1, -1000, std::numeric_limits<std::int32_t>::min()}) {
        integrateBlock(block, c, p, 0.001, steps, true);
        EXPECT_TRUE(sameSamples(block, before, 1, 1)) << steps;
        EXPECT_TRUE(sameSamples(block, before, 2, 2)) << steps;
    }
}

TEST_F(DefaultBlock, StepsBeyondTheBlockAreNotTaken) {
    TrajectoryBlock block;
    block.resize(30);
    seed(block, 1, defaultStart());
    integrateBlock(block, c, p, 0.001, 1000000, false);
    EXPECT_TRUE(sameSamples(block, defaultBlock(p, c, 30), 1, 1));

    TrajectoryBlock unsized;
    integrateBlock(unsized, c, p, 0.001, 100, true);
    // With -1 there is not even a sample 0, and a loop up to and including blockSteps() does
    // nothing.
    EXPECT_EQ(unsized.blockSteps(), -1);
}

TEST_F(DefaultBlock, ArmTwoUncoupledKeepsItsAbsoluteRateWithoutFriction) {
    p.arm2.extraPos = 0;  // K = G2 = 0
    // Needed after the change to p: the old coefficients still hold a coupling of 0.0140097, and
    // arm 2 would not be free.
    c = computeCoefficients(p);
    const TrajectoryBlock block = uncoupledBlock();
    const double rate0 = block.rate1(1, 0) + block.rate2(1, 0);
    ASSERT_NEAR(rate0, 0.2 * 2 * PI, 1e-15);
    for (std::int32_t s = 0; s <= 10000; s += 50) {
        // ASSERT ends the test at the first bad sample instead of reporting up to 201 of them.
        ASSERT_NEAR(block.rate1(1, s) + block.rate2(1, s), rate0, 1e-12) << "sample " << s;
    }
    // Arm 1 itself does move: only the sum is constant.
    EXPECT_GT(std::fabs(block.rate1(1, 10000) - block.rate1(1, 0)), 0.01);
}

TEST_F(DefaultBlock, ArmTwoUncoupledDecaysAtItsFrictionRate) {
    p.arm2.extraPos = 0;
    p.arm2.frictionHalf = 0.2;  // "Friktion (1/s)" 0.4
    // Arm 1 gets friction of its own, which does not appear in the expected decay below: it must
    // not reach arm 2's absolute rate.
    p.arm1.frictionHalf = 0.05;
    c = computeCoefficients(p);
    const TrajectoryBlock block = uncoupledBlock();
    const double rate0 = block.rate1(1, 0) + block.rate2(1, 0);
    ASSERT_NEAR(rate0, 0.2 * 2 * PI, 1e-15);
    for (std::int32_t s = 0; s <= 10000; s += 50) {
        // frictionHalf is itself the decay rate. At sample 10000 the time is 10, so the rate is
        // down to exp(-2) = 0.135 of its start, from 1.2566 to 0.1701.
        const double expected = rate0 * std::exp(-0.2 * (s * 0.001));
        ASSERT_NEAR(block.rate1(1, s) + block.rate2(1, s), expected, 1e-11) << "sample " << s;
    }
}

TEST_F(DefaultBlock, FrictionOnlyLosesEnergy) {
    p.arm1.frictionHalf = 0.1;
    p.arm2.frictionHalf = 0.1;
    const TrajectoryBlock block = defaultBlock(p, c);
    double previous = computeEnergies(c, p, block.angle1(1, 0), block.angle2(1, 0),
                                      block.rate1(1, 0), block.rate2(1, 0))
                          .Etot;
    for (std::int32_t s = 1; s <= 10000; ++s) {
        const double e = computeEnergies(c, p, block.angle1(1, s), block.angle2(1, s),
                                         block.rate1(1, s), block.rate2(1, s))
                             .Etot;
        // Each sample is compared with the one just before it, so a short gain cannot hide behind
        // a later loss. The 1e-12 leaves room for rounding when a step loses next to nothing.
        ASSERT_LE(e, previous + 1e-12) << "sample " << s;
        previous = e;
    }
}

}  // namespace
}  // namespace trindel
