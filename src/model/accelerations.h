#pragma once
// The body of computeAccelerations, inline so that the block integrator's four stages can be
// compiled together with it; everything else calls computeAccelerations (motion.h).

#include <cmath>

#include "model/params.h"

namespace trindel {

namespace detail {

// Below this fraction of 2D + |K| the factor H = 2D - K cos(theta2) is too small to divide
// by: the closed form's second acceleration would be swamped by rounding there.
constexpr double kSmallFactor = 1e-3;

}  // namespace detail

inline void accelerations(const Coefficients& c, const ModelParams& p, double angle1, double angle2,
                          double rate1, double rate2, double& accel1, double& accel2) {
    const double A = c.halfInertiaAll, B = c.halfInertiaArm1, C = c.halfInertiaArm2Moving;
    const double D = c.halfInertiaArm2, K = c.coupling, G1 = c.gravity1, G2 = c.gravity2;
    const double f1 = p.arm1.frictionHalf, f2 = p.arm2.frictionHalf;
    const double w1 = rate1, w2 = rate2;

    const double c1 = std::cos(angle1);
    const double c2 = std::cos(angle2);
    const double c12 = std::cos(angle1 + angle2);
    const double s2 = std::sin(angle2);
    const double H = 2 * D - K * c2;

    // The two equations solved for alpha1 in closed form; the denominator is minus the
    // determinant of the mass matrix, which checkModel keeps away from zero.
    const double N = 4 * K * D * w1 * w2 * s2 + G2 * K * c2 * c12 +
                     (2 * K * D - K * K * c2) * (w1 * w1) * s2 + 2 * K * D * (w2 * w2) * s2 +
                     ((B * f1 + C * f2) * 4 * D - (K * K * (c2 * c2) + 4 * (D * D)) * f2) * w1 +
                     2 * D * G1 * c1;
    const double denominator = H * H - (A - c2 * K) * 4 * D;
    const double a1 = denominator != 0 ? N / denominator : 0.0;

    double a2 = 0.0;
    if (std::fabs(H) > detail::kSmallFactor * (2 * D + std::fabs(K))) {
        // alpha2 from equation 1, dividing by H.
        a2 = (2 * (c2 * K - A) * a1 - 2 * K * w1 * w2 * s2 - K * (w2 * w2) * s2 - G1 * c1 -
              G2 * c12 + 2 * (K * f2 * c2 - B * f1 - C * f2) * w1 - H * f2 * w2) /
             H;
    } else if (D != 0) {
        // H is (nearly) zero: alpha2 from equation 2, dividing by 2D instead.
        a2 = (-G2 * c12 + K * s2 * (w1 * w1) - f2 * H * w1 - 2 * D * f2 * w2 - H * a1) / (2 * D);
    }
    accel1 = a1;
    accel2 = a2;
}

}  // namespace trindel
