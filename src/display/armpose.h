#pragma once
// Where the parts of the arms lie in the arms view, in whole pixels, for one pair of angles.
// The view draws exactly these places, and a pointer over the view is matched against them,
// so that what is grabbed is what is seen.

#include <cstdint>

#include "model/params.h"

namespace trindel::display {

// The size of the arms view, arm 1's axle in it (all in pixels), and its scale.
struct ArmsGeometry {
    std::int32_t viewWidth, viewHeight, pivotX, pivotY;
    double metresPerPixel;
};

struct PixelPoint {
    std::int32_t x, y;
};

inline constexpr int AXLE_RADIUS = 5;
// The smallest radius a weight is drawn with. Narrow arms give the counterweight a radius
// of zero or less and the extra weights zero, which would hide them; at radius 1 a single
// pixel of the weight's colour is left inside the outline, at 2 a small dot of it shows.
inline constexpr int MIN_WEIGHT_RADIUS = 2;

// Whether the view's scale can turn metres into pixels at all. Zero arm lengths give a zero
// scale, nonsense lengths a negative or non-finite one; then only the base, the stand and
// arm 1's axle are drawn.
bool usableScale(double metresPerPixel);

// One arm: its bar from `farEnd` to `weightEnd`, `width` pixels wide, turning about `axle`,
// and its sliding weight. For arm 1 `weightEnd` carries the counterweight; for arm 2 it is
// the tip on the extra weight's side.
struct ArmPose {
    bool drawn = false;  // false: the bar and its weights cannot be drawn (only arm 1's axle is)
    PixelPoint axle{}, farEnd{}, weightEnd{};
    std::int32_t width = 0;
    std::int32_t endRadius = 0;  // arm 1's counterweight; 0 for arm 2
    bool hasExtra = false;       // the extra weight's position is a finite number
    PixelPoint extra{};
    std::int32_t extraRadius = 0;
};

// Arm 1 at angle a1 (radians from the horizontal, y up), half length h1 and extra-weight
// position x1 (metres from its axle); its width comes from params.
ArmPose arm1Pose(const ArmsGeometry& geometry, const ModelParams& params, double a1, double h1,
                 double x1);

// Arm 2 at angle a2 relative to arm 1, hung half an arm width inside the end of arm 1
// opposite the counterweight.
ArmPose arm2Pose(const ArmsGeometry& geometry, const ModelParams& params, double a1, double h1,
                 double a2, double h2, double x2);

// Both arms as drawArms draws them for the model's own lengths and weight positions.
struct ArmsPose {
    ArmPose arm1, arm2;
};
ArmsPose armsPose(const ArmsGeometry& geometry, const ModelParams& params, double a1, double a2);

}  // namespace trindel::display
