/*
 * Checks the energies computed for one state of the arms, the scale of the energy bars, and the
 * test that a starting state has finite figures. Each test turns a parameter set into
 * coefficients, passes both on with two angles and two rates, and compares the result with fixed
 * figures, with the formulas written out again or with the extremes at chosen angles. The scale
 * builds on the energies: its bottom is the lower of the two arms' lowest potential energies, its
 * top the starting total minus twice that bottom.
 */
#include "model/energy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/model_fixture.h"
#include "model/numbers.h"

namespace trindel {
namespace {

using testing::defaultParams;
using testing::defaultStart;

class Energies : public ::testing::Test {
  protected:
    ModelParams p = defaultParams();
    // Initialised from p, so p has to be declared first; a test that changes p must compute c
    // again.
    Coefficients c = computeCoefficients(p);
};

TEST_F(Energies, MatchTheDefaultStart) {
    const auto s = defaultStart();
    const EnergySet e = computeEnergies(c, p, s.angle1, s.angle2, s.rate1, s.rate2);
    // Each figure is rounded to six decimals by itself, hence the tolerance of half a unit in the
    // last one. Added up they can be one off: 0.149395 + 0.161690 is 0.311085, not 0.311084.
    EXPECT_NEAR(e.Ek1, 0.149395, 5e-7);
    // The two starting rates cancel, so arm 2 keeps its direction; Ek2 comes from its axle being
    // carried round by arm 1.
    EXPECT_NEAR(e.Ek2, 0.161690, 5e-7);
    EXPECT_NEAR(e.Ek, 0.311084, 5e-7);
    EXPECT_NEAR(e.Ep1, -1.664880, 5e-7);
    EXPECT_NEAR(e.Ep2, 1.654483, 5e-7);
    EXPECT_NEAR(e.Ep, -0.010396, 5e-7);
    EXPECT_NEAR(e.E1, -1.515485, 5e-7);
    EXPECT_NEAR(e.E2, 1.816173, 5e-7);
    EXPECT_NEAR(e.Etot, 0.300688, 5e-7);
}

TEST_F(Energies, SumUpAsTheirNamesSay) {
    const EnergySet e = computeEnergies(c, p, 1.3, -0.4, 2.2, -3.1);
    EXPECT_DOUBLE_EQ(e.Ek, e.Ek1 + e.Ek2);
    EXPECT_DOUBLE_EQ(e.Ep, e.Ep1 + e.Ep2);
    EXPECT_DOUBLE_EQ(e.E1, e.Ep1 + e.Ek1);
    EXPECT_DOUBLE_EQ(e.E2, e.Ep2 + e.Ek2);
    EXPECT_DOUBLE_EQ(e.Etot, e.Ep + e.Ek);
}

TEST_F(Energies, KineticEnergyIsTheQuadraticFormOfTheInertias) {
    // T = (A - K c2) w1^2 + (2D - K c2) w1 w2 + D w2^2, split into arm 1's B w1^2 and the rest.
    const double t2 = 0.8, w1 = 1.5, w2 = -2.5, c2 = std::cos(t2);
    const EnergySet e = computeEnergies(c, p, 0.1, t2, w1, w2);
    const double A = c.halfInertiaAll, D = c.halfInertiaArm2, K = c.coupling;
    EXPECT_NEAR(e.Ek, (A - K * c2) * w1 * w1 + (2 * D - K * c2) * w1 * w2 + D * w2 * w2, 1e-15);
    EXPECT_NEAR(e.Ek1, c.halfInertiaArm1 * w1 * w1, 1e-15);
    // Potential energy V = G1 sin(theta1) + G2 sin(theta1 + theta2).
    EXPECT_NEAR(e.Ep, c.gravity1 * std::sin(0.1) + c.gravity2 * std::sin(0.1 + t2), 1e-15);
}

TEST_F(Energies, AStateAtRestHasNoKineticEnergy) {
    // Each kinetic term holds a product of two rates, so zero rates give exactly 0 and leave each
    // arm's sum equal to its potential energy; no tolerance is needed.
    const EnergySet e = computeEnergies(c, p, 0.4, 2.0, 0, 0);
    EXPECT_EQ(e.Ek1, 0);
    EXPECT_EQ(e.Ek2, 0);
    EXPECT_EQ(e.E1, e.Ep1);
    EXPECT_EQ(e.E2, e.Ep2);
}

TEST_F(Energies, CounterweightUpIsArmOnesHighest) {
    const double top =
        GRAVITY * (p.arm1.extraPos * p.arm1.extraMass + p.counterMass * p.arm1.halfLength);
    EXPECT_NEAR(computeEnergies(c, p, PI / 2, 0, 0, 0).Ep1, top, 1e-15);
    for (double t1 = -3.2; t1 < 3.2; t1 += 0.1) {
        EXPECT_LE(computeEnergies(c, p, t1, 0, 0, 0).Ep1, top + 1e-15) << t1;
    }
}

TEST_F(Energies, ScaleRunsFromTheLowestArmToTheStartingTotalMinusTwiceThat) {
    // The sine is -1 at 3 pi / 2, where the counterweight points straight down. Arm 2 is lowest
    // with arm 1 at pi / 2, which puts arm 2's axle at the bottom, and a further pi, so that it
    // hangs down from there.
    const double e1 = computeEnergies(c, p, (3 * PI) / 2, 0, 0, 0).Ep1;
    const double e2 = computeEnergies(c, p, PI / 2, PI, 0, 0).Ep2;
    EXPECT_NEAR(e1, -2.173346, 5e-7);
    EXPECT_NEAR(e2, -3.072349, 5e-7);
    EXPECT_NEAR(e1,
                -GRAVITY * (p.arm1.extraPos * p.arm1.extraMass + p.counterMass * p.arm1.halfLength),
                1e-15);
    const double h1 = p.arm1.halfLength;
    EXPECT_NEAR(e2, -GRAVITY * ((h1 + p.arm2.extraPos) * p.arm2.extraMass + h1 * p.arm2.mass),
                1e-15);

    const auto s = defaultStart();
    double energyMin = 0, energyMax = 0;
    computeEnergyScale(c, p, s.angle1, s.angle2, s.rate1, s.rate2, energyMin, energyMax);
    EXPECT_NEAR(energyMin, -3.072349, 5e-7);
    // 0.300688 - 2 * -3.072349 = 6.445386; arm 2 reaches lower than arm 1's -2.173346 and so sets
    // the bottom.
    EXPECT_NEAR(energyMax, 6.445386, 5e-7);
    const double etot = computeEnergies(c, p, s.angle1, s.angle2, s.rate1, s.rate2).Etot;
    EXPECT_NEAR(energyMax, etot - 2 * energyMin, 1e-14);
}

TEST_F(Energies, ScaleFollowsTheStartNotTheMotion) {
    const auto s = defaultStart();
    double min1 = 0, max1 = 0, min2 = 0, max2 = 0;
    computeEnergyScale(c, p, s.angle1, s.angle2, s.rate1, s.rate2, min1, max1);
    computeEnergyScale(c, p, s.angle1, s.angle2, 2 * s.rate1, s.rate2, min2, max2);
    EXPECT_EQ(min1, min2);
    EXPECT_GT(max2, max1);
}

TEST(EnergiesWithoutMass, AreAllZero) {
    ModelParams p = defaultParams();
    p.arm1.mass = p.arm1.extraMass = p.counterMass = 0;
    p.arm2.mass = p.arm2.extraMass = 0;
    const Coefficients c = computeCoefficients(p);
    const EnergySet e = computeEnergies(c, p, 0.3, 0.2, 1.0, 2.0);
    for (double v : {e.Ek1, e.Ek2, e.Ek, e.Ep1, e.Ep2, e.Ep, e.E1, e.E2, e.Etot})
        EXPECT_EQ(v, 0);
    double energyMin = 1, energyMax = 1;
    computeEnergyScale(c, p, 0.3, 0.2, 1.0, 2.0, energyMin, energyMax);
    EXPECT_EQ(energyMin, 0);
    EXPECT_EQ(energyMax, 0);
}

// What a refresh can show: the energies and the scale of the bars, all finite.
TEST_F(Energies, AStartingStateIsShownOnlyWhenItsEnergiesAndScaleAreFinite) {
    const auto s = defaultStart();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Rates enter squared: 1e150 gives about 1e300, which a double still holds, while 1e200 would
    // need 1e400. An infinite angle has no sine and turns the energies into NaN.
    const struct {
        double angle1, angle2, rate1, rate2;
        bool finite;
    } cases[] = {
        {s.angle1, s.angle2, s.rate1, s.rate2, true}, {s.angle1, s.angle2, 1e150, s.rate2, true},
        {s.angle1, s.angle2, 1e200, s.rate2, false},  {s.angle1, s.angle2, s.rate1, -1e200, false},
        {s.angle1, s.angle2, s.rate1, nan, false},    {inf, s.angle2, s.rate1, s.rate2, false},
        {s.angle1, -inf, s.rate1, s.rate2, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << k.angle1 << ", " << k.angle2 << ", " << k.rate1 << ", " << k.rate2);
        EXPECT_EQ(startEnergiesFinite(c, p, k.angle1, k.angle2, k.rate1, k.rate2), k.finite);
    }
}

// A counterweight so heavy that the bars' scale, twice its depth below the axle on top of the
// starting total, overflows while every energy of the start is still finite.
TEST(StartEnergies, AScaleThatOverflowsIsRefusedToo) {
    ModelParams p = defaultParams();
    const double lowest = 0.6e308;  // the counterweight's depth below the axle, in J
    p.counterMass = lowest / (p.arm1.halfLength * GRAVITY);
    const Coefficients c = computeCoefficients(p);
    // Horizontal arms, turning so fast that Ek alone is 0.7e308 J.
    const double rate1 = std::sqrt(0.7e308 / c.halfInertiaArm1);
    const EnergySet e = computeEnergies(c, p, 0, 0, rate1, 0);
    for (double v : {e.Ek1, e.Ek2, e.Ek, e.Ep1, e.Ep2, e.Ep, e.E1, e.E2, e.Etot})
        ASSERT_TRUE(std::isfinite(v));
    // The top would be 0.7e308 + 2 * 0.6e308 = 1.9e308, beyond the largest double, about 1.8e308.
    // Half the rate leaves a quarter of Ek, and 0.175e308 + 1.2e308 still fits.
    EXPECT_FALSE(startEnergiesFinite(c, p, 0, 0, rate1, 0));
    EXPECT_TRUE(startEnergiesFinite(c, p, 0, 0, rate1 / 2, 0));
}

}  // namespace
}  // namespace trindel
