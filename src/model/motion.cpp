/*
 * Forwards to accelerations, the same function the integrator calls for its slopes, so both use
 * one set of formulas.
 */
#include "model/motion.h"

#include "model/accelerations.h"

namespace trindel {

void computeAccelerations(const Coefficients& c, const ModelParams& p, double angle1, double angle2,
                          double rate1, double rate2, double& accel1, double& accel2) {
    accelerations(c, p, angle1, angle2, rate1, rate2, accel1, accel2);
}

}  // namespace trindel
