#include "model/motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "model/energy.h"
#include "model/model_fixture.h"
#include "model/numbers.h"

namespace trindel {
namespace {

using testing::defaultParams;
using testing::defaultStart;

struct Accel {
    double a1, a2;
};

Accel accelerations(const Coefficients& c, const ModelParams& p, double t1, double t2, double w1,
                    double w2) {
    Accel a{};
    computeAccelerations(c, p, t1, t2, w1, w2, a.a1, a.a2);
    return a;
}

// How far the accelerations miss each of the two linear equations of motion, as a fraction
// of the largest term in that equation.
struct Residuals {
    double eq1, eq2;
};

double relative(std::initializer_list<double> terms) {
    double sum = 0, largest = 0;
    for (double t : terms) {
        sum += t;
        largest = std::fmax(largest, std::fabs(t));
    }
    return std::fabs(sum) / largest;
}

Residuals residuals(const Coefficients& c, const ModelParams& p, double t1, double t2, double w1,
                    double w2, const Accel& a) {
    const double A = c.halfInertiaAll, B = c.halfInertiaArm1, C = c.halfInertiaArm2Moving;
    const double D = c.halfInertiaArm2, K = c.coupling, G1 = c.gravity1, G2 = c.gravity2;
    const double f1 = p.arm1.frictionHalf, f2 = p.arm2.frictionHalf;
    const double c1 = std::cos(t1), c2 = std::cos(t2), s2 = std::sin(t2);
    const double c12 = std::cos(t1 + t2), H = 2 * D - K * c2;
    return {
        relative({2 * (A - K * c2) * a.a1, H * a.a2, G1 * c1, G2 * c12, 2 * K * s2 * w1 * w2,
                  K * s2 * w2 * w2, 2 * B * f1 * w1, 2 * f2 * (C - K * c2) * w1, f2 * H * w2}),
        relative(
            {H * a.a1, 2 * D * a.a2, G2 * c12, -K * s2 * w1 * w1, f2 * H * w1, 2 * D * f2 * w2}),
    };
}

TEST(Accelerations, MatchTheDefaultStart) {
    const ModelParams p = defaultParams();
    const Coefficients c = computeCoefficients(p);
    const auto s = defaultStart();
    EXPECT_NEAR(s.angle1, -0.872664625, 1e-15);
    EXPECT_NEAR(s.angle2, -1.04719755, 1e-15);
    EXPECT_NEAR(s.rate1, -1.88495559, 1e-15);
    EXPECT_NEAR(s.rate2, 1.88495559, 1e-15);
    const Accel a = accelerations(c, p, s.angle1, s.angle2, s.rate1, s.rate2);
    EXPECT_NEAR(a.a1, 1.947765, 5e-7);
    EXPECT_NEAR(a.a2, 1.855124, 5e-7);
    const Residuals r = residuals(c, p, s.angle1, s.angle2, s.rate1, s.rate2, a);
    EXPECT_LT(r.eq1, 1e-14);
    EXPECT_LT(r.eq2, 1e-14);
}

TEST(Accelerations, SolveBothEquationsWithFriction) {
    ModelParams p = defaultParams();
    p.arm1.frictionHalf = 0.35;
    p.arm2.frictionHalf = 0.2;
    const Coefficients c = computeCoefficients(p);
    for (double t2 : {-3.0, -1.0, 0.0, 0.5, 2.0, 3.1}) {
        const double t1 = 0.7, w1 = -2.3, w2 = 4.1;
        const Accel a = accelerations(c, p, t1, t2, w1, w2);
        const Residuals r = residuals(c, p, t1, t2, w1, w2, a);
        EXPECT_LT(r.eq1, 1e-13) << t2;
        EXPECT_LT(r.eq2, 1e-13) << t2;
    }
}

TEST(Accelerations, VanishAtRestWithBothArmsVertical) {
    const ModelParams p = defaultParams();
    const Coefficients c = computeCoefficients(p);
    // Counterweight up, arm 2 hanging down; then everything down and everything up. The
    // nine-digit pi leaves cos(PI / 2) at about 1.8e-9, hence the tolerance.
    for (const auto& [t1, t2] : {std::pair{PI / 2, PI}, std::pair{-PI / 2, 0.0},
                                 std::pair{PI / 2, 0.0}, std::pair{-PI / 2, PI}}) {
        const Accel a = accelerations(c, p, t1, t2, 0, 0);
        EXPECT_NEAR(a.a1, 0, 1e-6) << t1 << ' ' << t2;
        EXPECT_NEAR(a.a2, 0, 1e-6) << t1 << ' ' << t2;
    }
}

TEST(Accelerations, GravityAloneTurnsTheHeavierSideDown) {
    const ModelParams p = defaultParams();
    const Coefficients c = computeCoefficients(p);
    // Arm 1 horizontal with the counterweight to the right, arm 2 hanging from its axle:
    // arm 2's side is the heavier (G1 < 0), so theta1 grows and the counterweight end rises.
    const Accel a = accelerations(c, p, 0, -PI / 2, 0, 0);
    EXPECT_GT(a.a1, 0);
}

TEST(Accelerations, ArmTwoUncoupledKeepsItsAbsoluteRate) {
    // Extra weight 2 on its axle: K = G2 = 0, and equation 2 says
    // alpha1 + alpha2 = -f2 (omega1 + omega2).
    ModelParams p = defaultParams();
    p.arm2.extraPos = 0;
    for (double f2 : {0.0, 0.25}) {
        p.arm2.frictionHalf = f2;
        const Coefficients c = computeCoefficients(p);
        for (double t2 : {-2.0, 0.3, 1.4}) {
            const double w1 = 1.7, w2 = -0.4;
            const Accel a = accelerations(c, p, 0.4, t2, w1, w2);
            EXPECT_NEAR(a.a1 + a.a2, -f2 * (w1 + w2), 1e-13) << f2 << ' ' << t2;
        }
    }
}

// A light bar 2 with a heavy extra weight near its axle: K > 2D, so H = 2D - K cos(theta2)
// passes through zero at theta2 = acos(2D / K), about 1.4347 rad.
class LightArmTwo : public ::testing::Test {
  protected:
    LightArmTwo() {
        p = defaultParams();
        p.arm2.mass = 0.010;
        p.arm2.extraMass = 1.0;
        p.arm2.extraPos = 10 * p.arm2.halfLength / 100;
        p.arm1.frictionHalf = 0.1;
        p.arm2.frictionHalf = 0.15;
        c = computeCoefficients(p);
        crossing = zeroOfH();
    }

    double H(double t2) const { return 2 * c.halfInertiaArm2 - c.coupling * std::cos(t2); }

    // Bisection down to neighbouring doubles, so that H is as close to zero as it gets.
    double zeroOfH() const {
        double lo = 1.0, hi = 2.0;  // H < 0 at 1, > 0 at 2
        while (std::nextafter(lo, hi) < hi) {
            const double mid = lo + (hi - lo) / 2;
            if (mid <= lo || mid >= hi)
                break;
            (H(mid) < 0 ? lo : hi) = mid;
        }
        return lo;
    }

    ModelParams p;
    Coefficients c;
    double crossing = 0;
};

TEST_F(LightArmTwo, HCrossesZeroNearTheExpectedAngle) {
    EXPECT_NEAR(crossing, 1.4347, 1e-4);
    EXPECT_LT(std::fabs(H(crossing)), 1e-17);
}

TEST_F(LightArmTwo, AccelerationsSolveBothEquationsAcrossTheCrossing) {
    const double t1 = 0.3, w1 = 1.1, w2 = -0.7;
    for (double offset : {0.0, 1e-15, -1e-15, 1e-12, -1e-12, 1e-9, -1e-9, 1e-6, -1e-6, 1e-4, -1e-4,
                          3e-3, -3e-3, 1e-2, -1e-2, 0.1, -0.1}) {
        const double t2 = crossing + offset;
        const Accel a = accelerations(c, p, t1, t2, w1, w2);
        ASSERT_TRUE(std::isfinite(a.a1) && std::isfinite(a.a2)) << offset;
        const Residuals r = residuals(c, p, t1, t2, w1, w2, a);
        EXPECT_LT(r.eq1, 1e-12) << "offset " << offset << ", H = " << H(t2);
        EXPECT_LT(r.eq2, 1e-12) << "offset " << offset << ", H = " << H(t2);
    }
}

TEST_F(LightArmTwo, DividingEquationOneByHWouldBeBadlyWrongThere) {
    // What the closed form alone gives for alpha2 a hair from the crossing: equation 1
    // divided by H, with alpha1 exact to rounding. Equation 2 then misses by far.
    const double t1 = 0.3, t2 = crossing + 1e-15, w1 = 1.1, w2 = -0.7;
    const Accel a = accelerations(c, p, t1, t2, w1, w2);
    const double A = c.halfInertiaAll, B = c.halfInertiaArm1, C = c.halfInertiaArm2Moving;
    const double K = c.coupling, G1 = c.gravity1, G2 = c.gravity2;
    const double f1 = p.arm1.frictionHalf, f2 = p.arm2.frictionHalf;
    const double c1 = std::cos(t1), c2 = std::cos(t2), s2 = std::sin(t2), c12 = std::cos(t1 + t2);
    const double h = H(t2);
    const double closedForm =
        (2 * (c2 * K - A) * a.a1 - 2 * K * w1 * w2 * s2 - K * (w2 * w2) * s2 - G1 * c1 - G2 * c12 +
         2 * (K * f2 * c2 - B * f1 - C * f2) * w1 - h * f2 * w2) /
        h;
    const Residuals r = residuals(c, p, t1, t2, w1, w2, {a.a1, closedForm});
    EXPECT_GT(r.eq2, 1e-3);
    EXPECT_GT(std::fabs(closedForm - a.a2), 1.0);
}

TEST_F(LightArmTwo, ABlockThroughTheCrossingKeepsItsEnergy) {
    p.arm1.frictionHalf = 0;
    p.arm2.frictionHalf = 0;
    TrajectoryBlock block;
    block.resize(10000);
    // Arm 2 spinning relative to arm 1 sweeps theta2 through the crossing again and again.
    testing::seed(block, 1, {0.2, 0.0, 0.5, 12.0});
    integrateBlock(block, c, p, 0.001, 10000, false);
    int crossings = 0;
    for (std::int32_t s = 1; s <= 10000; ++s) {
        if ((H(block.angle2(1, s - 1)) < 0) != (H(block.angle2(1, s)) < 0))
            ++crossings;
    }
    EXPECT_GT(crossings, 20);
    const double e0 = computeEnergies(c, p, 0.2, 0.0, 0.5, 12.0).Etot;
    for (std::int32_t s = 0; s <= 10000; s += 10) {
        const double e = computeEnergies(c, p, block.angle1(1, s), block.angle2(1, s),
                                         block.rate1(1, s), block.rate2(1, s))
                             .Etot;
        ASSERT_NEAR(e, e0, 1e-6 * std::fabs(e0)) << "sample " << s;
    }
}

TEST(Accelerations, StayFiniteForASingularSet) {
    // checkModel refuses this set; should it be integrated anyway, nothing becomes infinite.
    ModelParams p = defaultParams();
    p.arm2.mass = 0;
    p.arm2.extraMass = 0;
    const Coefficients c = computeCoefficients(p);
    const Accel a = accelerations(c, p, 0.3, 1.2, 0.5, -0.5);
    EXPECT_TRUE(std::isfinite(a.a1));
    EXPECT_TRUE(std::isfinite(a.a2));
}

}  // namespace
}  // namespace trindel
