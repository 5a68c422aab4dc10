/*
 * Checks how a set of arm parameters becomes the coefficients of the equations of motion, and
 * which sets are turned down before any motion is computed. The tests fill a local set, change a
 * few fields and pass it to computeCoefficients or checkModel, so no state is shared between them.
 * Expected coefficients come partly as worked numbers and partly as relations between them, so
 * that a wrong formula and a lost factor of two both show. The checkModel tests go from values
 * that are not finite to masses that leave the mass matrix singular at some angle.
 */
#include "model/params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "model/model_fixture.h"
#include "model/numbers.h"

namespace trindel {
namespace {

using testing::defaultParams;

TEST(DefaultParameters, LoadTheArmsAndLeaveTheExtraWeightsAlone) {
    ModelParams p;
    // Marker values, none of them a default: extraPos must come through the call unchanged, while
    // the friction values must be overwritten with 0.
    p.arm1.extraPos = 0.123;
    p.arm2.extraPos = 0.0456;
    p.arm1.frictionHalf = 0.7;
    p.arm2.frictionHalf = 0.8;
    setDefaultParameters(p);
    EXPECT_EQ(p.arm1.length, 0.67);
    EXPECT_EQ(p.arm1.width, 0.075);
    EXPECT_EQ(p.arm1.halfLength, 0.67 / 2);
    EXPECT_EQ(p.arm1.mass, 0.438);
    EXPECT_EQ(p.counterMass, 0.541);
    EXPECT_EQ(p.arm1.extraMass, 0.242);
    EXPECT_EQ(p.arm1.frictionHalf, 0);
    EXPECT_EQ(p.arm2.length, 0.68);
    EXPECT_EQ(p.arm2.width, 0.07);
    EXPECT_EQ(p.arm2.halfLength, 0.68 / 2);
    EXPECT_EQ(p.arm2.mass, 0.565);
    EXPECT_EQ(p.arm2.extraMass, 0.246);
    EXPECT_EQ(p.arm2.frictionHalf, 0);
    EXPECT_EQ(p.graphTime, 10);
    EXPECT_EQ(p.lastGraphTime, 10);
    EXPECT_EQ(p.arm1.extraPos, 0.123);
    EXPECT_EQ(p.arm2.extraPos, 0.0456);
}

TEST(Coefficients, MatchTheDefaultArms) {
    const ModelParams p = defaultParams();
    // Each extra weight sits halfway out on its half arm: 0.335 / 2 = 0.1675 and 0.34 / 2 = 0.17.
    EXPECT_DOUBLE_EQ(p.arm1.extraPos, 0.1675);
    EXPECT_DOUBLE_EQ(p.arm2.extraPos, 0.17);
    const Coefficients c = computeCoefficients(p);
    // A bar counts as a flat rectangle turning about its centre: 0.438 * (0.67² + 0.075²) / 12 =
    // 0.016590. The weights count as points, so the counterweight gives 0.541 * 0.335² = 0.060714.
    EXPECT_NEAR(c.barInertia1, 0.016590, 5e-7);
    EXPECT_NEAR(c.counterInertia, 0.060714, 5e-7);
    EXPECT_NEAR(c.extraInertia1, 0.0067896, 5e-8);
    EXPECT_NEAR(c.barInertia2, 0.022002, 5e-7);
    EXPECT_NEAR(c.extraInertia2, 0.0071094, 5e-8);
    EXPECT_NEAR(c.halfInertiaAll, 0.10211, 5e-6);
    EXPECT_NEAR(c.halfInertiaArm1, 0.042047, 5e-7);
    EXPECT_NEAR(c.halfInertiaArm2Moving, 0.060063, 5e-7);
    EXPECT_NEAR(c.coupling, 0.0140097, 5e-8);
    EXPECT_NEAR(c.halfInertiaArm2, 0.014556, 5e-7);
    // The levers add up to 0.335 * (0.541 - 0.246 - 0.565) + 0.1675 * 0.242 = -0.049915, which is
    // then multiplied by GRAVITY. It is negative because arm 2's load outweighs the counterweight
    // and extra weight 1.
    EXPECT_NEAR(c.gravity1, -0.48917, 5e-6);
    EXPECT_NEAR(c.gravity2, 0.40984, 5e-6);
}

TEST(Coefficients, HangTogetherAsTheInertiasTheyHalve) {
    const Coefficients c = computeCoefficients(defaultParams());
    const double h1 = 0.67 / 2;
    // Seen from arm 1's axle, arm 2 adds a point mass at the end of arm 1: 0.335² * 0.811 =
    // 0.0910. Half of that is what halfInertiaArm2Moving has beyond halfInertiaArm2.
    const double arm2AtAxle = h1 * h1 * (0.246 + 0.565);
    EXPECT_NEAR(2 * c.halfInertiaArm1, c.counterInertia + c.barInertia1 + c.extraInertia1, 1e-15);
    EXPECT_NEAR(2 * c.halfInertiaArm2, c.extraInertia2 + c.barInertia2, 1e-15);
    EXPECT_NEAR(c.halfInertiaAll, c.halfInertiaArm1 + c.halfInertiaArm2Moving, 1e-15);
    EXPECT_NEAR(c.halfInertiaArm2Moving, c.halfInertiaArm2 + arm2AtAxle / 2, 1e-15);
}

TEST(Coefficients, ExtraWeightOnItsAxleAddsNothing) {
    ModelParams p = defaultParams();
    p.arm1.extraPos = 0;
    p.arm2.extraPos = 0;
    const Coefficients c = computeCoefficients(p);
    EXPECT_EQ(c.extraInertia1, 0);
    EXPECT_EQ(c.extraInertia2, 0);
    EXPECT_EQ(c.coupling, 0);
    EXPECT_EQ(c.gravity2, 0);
    // Without extra weight 1's lever the counterweight alone balances against arm 2's load.
    EXPECT_NEAR(c.gravity1, (0.67 / 2) * (0.541 - 0.246 - 0.565) * GRAVITY, 1e-15);
}

TEST(Coefficients, ExtraWeightsAtTheEnds) {
    ModelParams p = defaultParams();
    // A position of 100 percent of the half length. Multiplying and dividing may change the last
    // bit, hence the comparisons that allow a few units in the last place.
    p.arm1.extraPos = 100 * p.arm1.halfLength / 100;
    p.arm2.extraPos = 100 * p.arm2.halfLength / 100;
    const Coefficients c = computeCoefficients(p);
    EXPECT_DOUBLE_EQ(c.extraInertia1, p.arm1.halfLength * p.arm1.halfLength * 0.242);
    EXPECT_DOUBLE_EQ(c.coupling, p.arm1.halfLength * 0.246 * p.arm2.halfLength);
    EXPECT_DOUBLE_EQ(c.gravity2, p.arm2.halfLength * 0.246 * GRAVITY);
}

TEST(Coefficients, GraphTimeChangesNone) {
    ModelParams p = defaultParams();
    const Coefficients before = computeCoefficients(p);
    p.graphTime = 3.5;
    const Coefficients after = computeCoefficients(p);
    // Comparing bytes covers all coefficients at once, including any added later.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

TEST(CheckModel, AcceptsTheDefaults) {
    EXPECT_EQ(checkModel(defaultParams()), ModelCheck::ok);
    ModelParams raw;
    setDefaultParameters(raw);  // extra weights still on their axles
    EXPECT_EQ(checkModel(raw), ModelCheck::ok);
}

// Every field of the set, so that a NaN or infinity anywhere is caught.
double& field(ModelParams& p, int i) {
    // The position in this list is the number printed when a check fails: 7 is arm2.length. The
    // index is not checked, so i must stay below kFields, and a field added here needs kFields
    // raised or the loop passes it by.
    double* const fields[] = {
        &p.arm1.length,    &p.arm1.width,        &p.arm1.halfLength,   &p.arm1.mass,
        &p.arm1.extraMass, &p.arm1.extraPos,     &p.arm1.frictionHalf, &p.arm2.length,
        &p.arm2.width,     &p.arm2.halfLength,   &p.arm2.mass,         &p.arm2.extraMass,
        &p.arm2.extraPos,  &p.arm2.frictionHalf, &p.counterMass,       &p.graphTime,
        &p.lastGraphTime,
    };
    return *fields[i];
}
constexpr int kFields = 17;

TEST(CheckModel, RefusesNonFiniteFields) {
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        for (int i = 0; i < kFields; ++i) {
            // A fresh set for each round, so that exactly one field is bad.
            ModelParams p = defaultParams();
            field(p, i) = bad;
            EXPECT_EQ(checkModel(p), ModelCheck::notFinite) << "field " << i << " = " << bad;
        }
    }
}

TEST(CheckModel, RefusesCoefficientsThatOverflow) {
    ModelParams p = defaultParams();
    p.arm1.length = 1e200;  // finite, but its square is not
    EXPECT_EQ(checkModel(p), ModelCheck::notFinite);
    p = defaultParams();
    // Here the sum of the masses, 2e300, is still finite, but a product of two inertias, as in the
    // determinant, goes beyond the largest double, about 1.8e308.
    p.arm2.mass = 1e300;
    p.arm2.extraMass = 1e300;
    EXPECT_EQ(checkModel(p), ModelCheck::notFinite);
}

TEST(CheckModel, RefusesArmTwoWithoutMass) {
    ModelParams p = defaultParams();
    // Without mass arm 2 has neither inertia nor coupling, so the determinant is zero at every
    // angle.
    p.arm2.mass = 0;
    p.arm2.extraMass = 0;
    EXPECT_EQ(checkModel(p), ModelCheck::singularMasses);
}

TEST(CheckModel, RefusesAMatrixSingularAtSomeAngle) {
    // Nothing but extra weight 2 on weightless arms: the two rotations can move the one
    // point mass in the same direction when the arms are in line, so the matrix is singular
    // there, and only rounding decides the sign of the determinant at that angle.
    ModelParams p = defaultParams();
    // With these at zero, 4 * halfInertiaArm2 * (halfInertiaAll - halfInertiaArm2) and the square
    // of the coupling are the same number, 0.0140097² = 1.963e-4, and nothing is left of their
    // difference.
    p.arm1.mass = 0;
    p.arm1.extraMass = 0;
    p.counterMass = 0;
    p.arm2.mass = 0;
    EXPECT_EQ(checkModel(p), ModelCheck::singularMasses);
    // A trace of bar 2's mass lifts it just above the tolerance.
    p.arm2.mass = 1e-6;
    // The bar lifts the lowest determinant to about 1e-5 of the highest. With 1e-12 it is about
    // 1e-11, which still counts as zero.
    EXPECT_EQ(checkModel(p), ModelCheck::ok);
    p.arm2.mass = 1e-12;
    EXPECT_EQ(checkModel(p), ModelCheck::singularMasses);
}

TEST(CheckModel, RefusesMassesThatMakeTheDeterminantChangeSign) {
    ModelParams p = defaultParams();
    p.counterMass = -0.99;  // negative masses are accepted as entered
    const Coefficients c = computeCoefficients(p);
    // The determinant is highest with the arms at right angles and lowest with them in line, where
    // the full square of the coupling is taken off. Here it runs from about 9.6e-5 down to
    // -1.0e-4, so it passes through zero in between.
    const double highest = 4 * c.halfInertiaArm2 * (c.halfInertiaAll - c.halfInertiaArm2);
    const double lowest = highest - c.coupling * c.coupling;
    ASSERT_LT(lowest, 0);
    ASSERT_GT(highest, 0);
    EXPECT_EQ(checkModel(p), ModelCheck::singularMasses);
}

TEST(CheckModel, AcceptsALightBarTwoWithAHeavyWeightNearItsAxle) {
    ModelParams p = defaultParams();
    p.arm2.mass = 0.010;
    p.arm2.extraMass = 1.0;
    p.arm2.extraPos = 10 * p.arm2.halfLength / 100;
    const Coefficients c = computeCoefficients(p);
    // The coupling is 0.335 * 1.0 * 0.034 = 0.01139 and twice halfInertiaArm2 is 0.001545, so the
    // sign changes near 82 degrees. That alone is no reason to refuse the set: the determinant
    // stays positive, at about 1.75e-4 or more.
    ASSERT_GT(c.coupling, 2 * c.halfInertiaArm2);  // so H = 2D - K cos(theta2) crosses zero
    EXPECT_EQ(checkModel(p), ModelCheck::ok);
}

}  // namespace
}  // namespace trindel
