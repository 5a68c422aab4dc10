#include "model/drift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/energy.h"
#include "model/model_fixture.h"

namespace trindel {
namespace {

using testing::defaultParams;
using testing::defaultStart;
using testing::StartState;

// A block integrated from the default position at the given rates (turns per second).
TrajectoryBlock spinning(const ModelParams& p, const Coefficients& c, double turns1, double turns2,
                         std::int32_t steps = 10000) {
    StartState s = defaultStart();
    s.rate1 = turns1 * 2 * PI;
    s.rate2 = turns2 * 2 * PI;
    TrajectoryBlock block;
    block.resize(steps);
    testing::seed(block, 1, s);
    integrateBlock(block, c, p, 0.001, steps, false);
    return block;
}

TEST(EnergyDrift, FastSpinsWithoutFrictionDriftAndSlowOnesDoNot) {
    const ModelParams p = defaultParams();
    const Coefficients c = computeCoefficients(p);
    const struct {
        double turns1, turns2;
        bool drifts;
    } cases[] = {
        {-0.3, 0.3, false},  // the default start
        {2, -2, false},     {50, 0, true}, {0, 50, true}, {800, 800, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.turns1 << ", " << k.turns2 << " turns/s");
        EXPECT_EQ(energyDrifts(spinning(p, c, k.turns1, k.turns2), c, p, 10000, false), k.drifts);
    }
}

// With friction the energy is meant to fall, however fast the arms turn.
TEST(EnergyDrift, NothingIsClaimedWithFriction) {
    for (int arm = 1; arm <= 2; ++arm) {
        ModelParams p = defaultParams();
        (arm == 1 ? p.arm1 : p.arm2).frictionHalf = 0.2;
        const Coefficients c = computeCoefficients(p);
        EXPECT_FALSE(energyDrifts(spinning(p, c, 50, 0), c, p, 10000, false)) << arm;
    }
}

// Blocks of two samples: the arms at rest at sample 0, and at sample 1 the same angles with arm 1
// turning at the rate that adds a chosen kinetic energy, B + C - K cos(angle2) per rad^2/s^2
// with arm 2 held still relative to arm 1.
class DriftLimit : public ::testing::Test {
  protected:
    TrajectoryBlock block(double angle1, double angle2, double addedEnergy) const {
        TrajectoryBlock b;
        b.resize(1);
        const double perRate =
            c.halfInertiaArm1 + c.halfInertiaArm2Moving - c.coupling * std::cos(angle2);
        testing::seed(b, 1, {angle1, angle2, 0, 0});
        b.angle1(1, 1) = angle1;
        b.angle2(1, 1) = angle2;
        b.rate1(1, 1) = std::sqrt(addedEnergy / perRate);
        b.rate2(1, 1) = 0;
        return b;
    }
    ModelParams p = defaultParams();
    Coefficients c = computeCoefficients(p);
};

TEST_F(DriftLimit, AChangeOfATenThousandthOfTheStartingEnergy) {
    // The counterweight end straight down, so arm 2's axle straight up, and arm 2 pointing up
    // from there: the starting energy is all potential, well away from 0.
    const double angle1 = -PI / 2, angle2 = PI;
    const double h1 = p.arm1.halfLength;
    const double start = GRAVITY * (-(p.arm1.extraPos * p.arm1.extraMass + p.counterMass * h1) +
                                    (h1 + p.arm2.extraPos) * p.arm2.extraMass + h1 * p.arm2.mass);
    ASSERT_GT(std::fabs(start), 0.5);
    EXPECT_FALSE(energyDrifts(block(angle1, angle2, 0.99e-4 * std::fabs(start)), c, p, 1, false));
    EXPECT_TRUE(energyDrifts(block(angle1, angle2, 1.01e-4 * std::fabs(start)), c, p, 1, false));
}

TEST_F(DriftLimit, NearZeroTheSpanOfTheBarsIsTheMeasure) {
    // Both arms horizontal, the counterweight end to the right: no potential energy at all.
    const double h1 = p.arm1.halfLength;
    const double lowest1 = -GRAVITY * (p.arm1.extraPos * p.arm1.extraMass + p.counterMass * h1);
    const double lowest2 =
        -GRAVITY * ((h1 + p.arm2.extraPos) * p.arm2.extraMass + h1 * p.arm2.mass);
    const double span = -3 * std::min(lowest1, lowest2);  // from lo to the total minus twice lo
    EXPECT_FALSE(energyDrifts(block(0, 0, 0.99e-4 * span), c, p, 1, false));
    EXPECT_TRUE(energyDrifts(block(0, 0, 1.01e-4 * span), c, p, 1, false));
}

TEST(EnergyDrift, TheButterflyCopyCountsInButterflyMode) {
    const ModelParams p = defaultParams();
    const Coefficients c = computeCoefficients(p);
    StartState fast = defaultStart();
    fast.rate1 = 50 * 2 * PI;
    const TrajectoryBlock block = testing::butterflyBlock(p, c, 2000, fast);
    EXPECT_FALSE(energyDrifts(block, c, p, 2000, false));
    EXPECT_TRUE(energyDrifts(block, c, p, 2000, true));
}

TEST(EnergyDrift, ANonFiniteSampleCountsAsDrift) {
    const ModelParams p = defaultParams();
    const Coefficients c = computeCoefficients(p);
    TrajectoryBlock block = spinning(p, c, -0.3, 0.3, 100);
    ASSERT_FALSE(energyDrifts(block, c, p, 100, false));
    block.rate2(1, 60) = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(energyDrifts(block, c, p, 100, false));
}

}  // namespace
}  // namespace trindel
