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

// Whether a parameter set can be integrated at all. The program integrates only a set that
// checks ok; computeAccelerations divides by nothing that can be zero for such a set.
enum class ModelCheck {
    ok,
    notFinite,       // a parameter or a derived coefficient is NaN or infinite
    singularMasses,  // the mass matrix is singular (or nearly so) for some angle of arm 2
};

// notFinite: any field of the set (graph times included) or any coefficient derived from it
// is NaN or infinite.
// singularMasses: the determinant of the mass matrix, 4D(A - D) - K^2 cos^2(theta2), reaches
// zero for some theta2, or comes within a relative 1e-9 of zero (measured against the size
// of its terms, 4|D|(|A| + |D|) + K^2). As cos^2 runs over 0..1 the determinant sweeps
// [4D(A - D) - K^2, 4D(A - D)], so this is the case exactly when that interval, widened by the
// tolerance, holds 0. Arm 2 without any mass (D = K = 0) is the everyday example.
ModelCheck checkModel(const ModelParams& params);

}  // namespace trindel
