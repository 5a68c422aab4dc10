#pragma once
// Kinetic and potential energies of the arms, and the fixed scale of the energy bars.

#include "model/params.h"

namespace trindel {

struct EnergySet {
    double Ek1 = 0.0;   // kinetic, arm 1's own parts
    double Ek2 = 0.0;   // kinetic, arm 2's parts including their motion with its axle
    double Ek = 0.0;    // Ek1 + Ek2
    double Ep1 = 0.0;   // potential, counterweight and extra weight 1
    double Ep2 = 0.0;   // potential, bar 2 (at its axle) and extra weight 2
    double Ep = 0.0;    // Ep1 + Ep2
    double E1 = 0.0;    // Ep1 + Ek1
    double E2 = 0.0;    // Ep2 + Ek2
    double Etot = 0.0;  // Ep + Ek
};

EnergySet computeEnergies(const Coefficients& c, const ModelParams& p, double angle1, double angle2,
                          double rate1, double rate2);

// Bottom and top of the energy bars: from the lowest single-arm potential energy to the
// starting total energy minus twice that.
void computeEnergyScale(const Coefficients& c, const ModelParams& p, double startAngle1,
                        double startAngle2, double startRate1, double startRate2, double& energyMin,
                        double& energyMax);

// Whether a starting state can be shown at all: its nine energies and the scale of the bars
// are all finite numbers. A huge rate, or a huge arm
// turning at an everyday rate, overflows to infinity or NaN here.
bool startEnergiesFinite(const Coefficients& c, const ModelParams& p, double startAngle1,
                         double startAngle2, double startRate1, double startRate2);

}  // namespace trindel
