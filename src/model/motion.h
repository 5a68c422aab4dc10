#pragma once
// The equations of motion: angular accelerations of both arms for one state.

#include "model/params.h"

namespace trindel {

// angle1 = theta1 (arm 1 from the horizontal), angle2 = theta2 (arm 2 relative to arm 1),
// rate1, rate2 their rates. Never divides by zero where the parameter set passes checkModel.
// alpha1 comes from the closed-form solution of the two equations of motion. alpha2 comes from
// equation 1, divided by H = 2D - K cos(theta2), except where |H| is below 1e-3 of 2D + |K|
// (possible only when K > 2D, a light bar 2 with a heavy extra weight): there it comes from
// equation 2, divided by 2D. Should the mass matrix be singular after all, the accelerations
// it cannot give are 0 rather than infinite.
void computeAccelerations(const Coefficients& c, const ModelParams& p, double angle1, double angle2,
                          double rate1, double rate2, double& accel1, double& accel2);

}  // namespace trindel
