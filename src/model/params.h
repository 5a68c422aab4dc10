#pragma once
// The parameter set the user edits, its defaults, and the coefficients derived from it.

namespace trindel {

// One arm, in SI units.
struct ArmParams {
    double length = 0.0;        // m
    double width = 0.0;         // m
    double halfLength = 0.0;    // m, length / 2: axle to either end
    double mass = 0.0;          // kg, the bar
    double extraMass = 0.0;     // kg, the sliding extra weight
    double extraPos = 0.0;      // m from the arm's axle
    double frictionHalf = 0.0;  // 1/s, half the entered friction constant
};

struct ModelParams {
    ArmParams arm1;
    ArmParams arm2;
    double counterMass = 0.0;    // kg, at the end of arm 1
    double graphTime = 0.0;      // s, one block
    double lastGraphTime = 0.0;  // s, the graph time the block was last sized for
};

// Inertias in kg m^2, gravity amplitudes in J.
struct Coefficients {
    double barInertia1 = 0.0;            // I1
    double counterInertia = 0.0;         // Ic
    double extraInertia1 = 0.0;          // Im1
    double barInertia2 = 0.0;            // I2
    double extraInertia2 = 0.0;          // Im2
    double halfInertiaAll = 0.0;         // A
    double halfInertiaArm1 = 0.0;        // B
    double halfInertiaArm2Moving = 0.0;  // C
    double coupling = 0.0;               // K
    double halfInertiaArm2 = 0.0;        // D
    double gravity1 = 0.0;               // G1
    double gravity2 = 0.0;               // G2
};

// Loads the default arms (extra-weight positions are left alone: the scroll bars set them).
void setDefaultParameters(ModelParams& params);

Coefficients computeCoefficients(const ModelParams& params);

// Whether a parameter set can be integrated at all.
enum class ModelCheck {
    ok,
    notFinite,       // a parameter or a derived coefficient is NaN or infinite
    singularMasses,  // the mass matrix is singular (or nearly so) for some angle of arm 2
};

ModelCheck checkModel(const ModelParams& params);

}  // namespace trindel
