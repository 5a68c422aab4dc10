#include "model/energy.h"

#include <cmath>

#include "model/numbers.h"

namespace trindel {

EnergySet computeEnergies(const Coefficients& c, const ModelParams& p, double angle1, double angle2,
                          double rate1, double rate2) {
    const double B = c.halfInertiaArm1, C = c.halfInertiaArm2Moving;
    const double D = c.halfInertiaArm2, K = c.coupling;
    const double h1 = p.arm1.halfLength, x1 = p.arm1.extraPos, m1 = p.arm1.extraMass;
    const double x2 = p.arm2.extraPos, m2 = p.arm2.extraMass, M2 = p.arm2.mass;
    const double Mc = p.counterMass;
    const double g = GRAVITY;
    const double c2 = std::cos(angle2);
    const double w1sq = rate1 * rate1, w2sq = rate2 * rate2;

    EnergySet e;
    e.Ek1 = w1sq * B;
    e.Ek2 = w2sq * D + (w1sq * C - w1sq * K * c2) + (2 * D - c2 * K) * rate1 * rate2;
    e.Ek = e.Ek2 + e.Ek1;
    e.Ep1 = (x1 * m1 + Mc * h1) * g * std::sin(angle1);
    // Bar 2 is balanced on its axle, so its mass counts at the axle's height.
    e.Ep2 = (x2 * std::sin(angle1 + angle2) - h1 * std::sin(angle1)) * (m2 * g) -
            h1 * std::sin(angle1) * (M2 * g);
    e.Ep = e.Ep2 + e.Ep1;
    e.E1 = e.Ep1 + e.Ek1;
    e.E2 = e.Ep2 + e.Ek2;
    e.Etot = e.Ep + e.Ek;
    return e;
}

void computeEnergyScale(const Coefficients& c, const ModelParams& p, double startAngle1,
                        double startAngle2, double startRate1, double startRate2, double& energyMin,
                        double& energyMax) {
    // The counterweight and extra weight 1 straight below the axle.
    const double e1 = computeEnergies(c, p, (3 * PI) / 2, 0, 0, 0).Ep1;
    // Arm 2's axle straight below O and extra weight 2 straight below that.
    const double e2 = computeEnergies(c, p, PI / 2, PI, 0, 0).Ep2;
    const double lo = Min2(e1, e2);
    const EnergySet start = computeEnergies(c, p, startAngle1, startAngle2, startRate1, startRate2);
    energyMin = lo;
    energyMax = (-lo) + ((start.Ep - lo) + start.Ek);
}

bool startEnergiesFinite(const Coefficients& c, const ModelParams& p, double startAngle1,
                         double startAngle2, double startRate1, double startRate2) {
    const EnergySet e = computeEnergies(c, p, startAngle1, startAngle2, startRate1, startRate2);
    double energyMin = 0.0, energyMax = 0.0;
    computeEnergyScale(c, p, startAngle1, startAngle2, startRate1, startRate2, energyMin,
                       energyMax);
    // The top of the scale is at least Ek + Ep1 for masses that are not negative, so where it
    // is finite so is the total as the energy table adds it up, Ek first.
    for (double v :
         {e.Ek1, e.Ek2, e.Ek, e.Ep1, e.Ep2, e.Ep, e.E1, e.E2, e.Etot, energyMin, energyMax}) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

}  // namespace trindel
