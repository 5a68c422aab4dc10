#pragma once
// The equations of motion: angular accelerations of both arms for one state.

#include "model/params.h"

namespace trindel {

// angle1 = theta1 (arm 1 from the horizontal), angle2 = theta2 (arm 2 relative to arm 1),
// rate1, rate2 their rates. Never divides by zero where the parameter set passes checkModel.
void computeAccelerations(const Coefficients& c, const ModelParams& p, double angle1, double angle2,
                          double rate1, double rate2, double& accel1, double& accel2);

}  // namespace trindel
