/*
 * Fills in the default arms, turns a parameter set into the coefficients of the equations of
 * motion, and judges whether the set can be integrated. checkModel works in stages: the raw
 * fields, then the result of computeCoefficients, then the interval the determinant can sweep.
 * Each stage needs finite numbers from the one before, since comparisons with NaN are false and
 * would let a bad set through as ok.
 */
#include "model/params.h"

#include <cmath>
#include <initializer_list>

#include "model/numbers.h"

namespace trindel {

namespace {

double square(double x) {
    return x * x;
}

// A determinant this close to zero, relative to the size of its terms, makes the
// accelerations meaningless: they are then dominated by rounding.
constexpr double kSingularTolerance = 1e-9;

bool allFinite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

bool armFinite(const ArmParams& arm) {
    return allFinite({arm.length, arm.width, arm.halfLength, arm.mass, arm.extraMass, arm.extraPos,
                      arm.frictionHalf});
}

bool coefficientsFinite(const Coefficients& c) {
    return allFinite({c.barInertia1, c.counterInertia, c.extraInertia1, c.barInertia2,
                      c.extraInertia2, c.halfInertiaAll, c.halfInertiaArm1, c.halfInertiaArm2Moving,
                      c.coupling, c.halfInertiaArm2, c.gravity1, c.gravity2});
}

}  // namespace

void setDefaultParameters(ModelParams& params) {
    params.arm1.length = 0.67;
    params.arm1.width = 0.075;
    // Nothing here derives halfLength from length later on, so the two must change together.
    params.arm1.halfLength = 0.67 / 2;
    params.arm1.mass = 0.438;
    params.counterMass = 0.541;
    params.arm1.extraMass = 0.242;
    params.arm1.frictionHalf = 0.0;
    params.arm2.length = 0.68;
    params.arm2.width = 0.07;
    params.arm2.halfLength = 0.68 / 2;
    params.arm2.mass = 0.565;
    params.arm2.extraMass = 0.246;
    params.arm2.frictionHalf = 0.0;
    params.graphTime = 10.0;
    params.lastGraphTime = 10.0;
}

Coefficients computeCoefficients(const ModelParams& params) {
    const ArmParams& a1 = params.arm1;
    const ArmParams& a2 = params.arm2;
    const double h1 = a1.halfLength;
    const double Mc = params.counterMass;
    const double x1 = a1.extraPos, m1 = a1.extraMass, M1 = a1.mass;
    const double x2 = a2.extraPos, m2 = a2.extraMass, M2 = a2.mass;

    Coefficients c;
    c.barInertia1 = M1 * (square(a1.width) + square(a1.length)) / 12;
    c.counterInertia = square(h1) * Mc;
    c.extraInertia1 = square(x1) * m1;
    c.barInertia2 = M2 * (square(a2.width) + square(a2.length)) / 12;
    c.extraInertia2 = square(x2) * m2;
    // Equals halfInertiaArm1 + halfInertiaArm2Moving up to rounding. The term square(h1) * (m2 +
    // M2) places arm 2's masses at their axle, h1 from arm 1's.
    c.halfInertiaAll = 0.5 * (square(h1) * (m2 + M2) + c.counterInertia + c.barInertia1 +
                              c.extraInertia1 + c.barInertia2 + c.extraInertia2);
    c.halfInertiaArm1 = 0.5 * (c.counterInertia + c.barInertia1 + c.extraInertia1);
    c.halfInertiaArm2Moving = 0.5 * (square(h1) * (m2 + M2) + c.extraInertia2 + c.barInertia2);
    c.coupling = h1 * m2 * x2;
    c.halfInertiaArm2 = 0.5 * (c.extraInertia2 + c.barInertia2);
    // Arm 2's weight counts against the counterweight: with the default masses and x1 = 0 this is
    // 0.335 * (0.541 - 0.811) * 9.8, about -0.886.
    c.gravity1 = (m1 * x1 + h1 * Mc - (m2 + M2) * h1) * GRAVITY;
    c.gravity2 = x2 * m2 * GRAVITY;
    return c;
}

ModelCheck checkModel(const ModelParams& params) {
    if (!armFinite(params.arm1) || !armFinite(params.arm2) ||
        !allFinite({params.counterMass, params.graphTime, params.lastGraphTime})) {
        return ModelCheck::notFinite;
    }
    // Finite fields can still give infinite coefficients, as a length of 1e200 does when squared.
    const Coefficients c = computeCoefficients(params);
    if (!coefficientsFinite(c))
        return ModelCheck::notFinite;

    // The determinant of the mass matrix is 4D(A - D) - K^2 cos^2(theta2); as cos^2 runs
    // over 0..1 it sweeps the interval [highest - K^2, highest].
    const double A = c.halfInertiaAll, D = c.halfInertiaArm2, K = c.coupling;
    const double highest = 4 * D * (A - D);
    const double lowest = highest - square(K);
    // Adds the sizes of the terms before they cancel, so the tolerance follows the rounding error
    // and not the determinant's possibly tiny value.
    const double scale = 4 * std::fabs(D) * (std::fabs(A) + std::fabs(D)) + square(K);
    if (!allFinite({highest, lowest, scale}))
        return ModelCheck::notFinite;
    const double margin = kSingularTolerance * scale;
    // Equality counts, because a massless arm 2 makes lowest, highest and margin all 0. With
    // highest = 3 and K^2 = 4 the interval is -1..3, and the determinant vanishes at cos^2 = 0.75.
    if (lowest <= margin && highest >= -margin)
        return ModelCheck::singularMasses;
    return ModelCheck::ok;
}

}  // namespace trindel
