#pragma once
// Grabbing an arm in the arms view and turning it with the pointer. The pointer is matched
// against the arms in the places the view draws them (armpose.h), and an arm turns about its
// own axle by the angle the pointer sweeps about that axle, so the point grabbed stays under
// the pointer's direction.

#include <cstdint>
#include <optional>

#include "display/armpose.h"

namespace trindel::display {

enum class ArmPart { none, arm1, arm2 };

// A pointer within this many pixels of a bar's middle line takes it, however thin the bar is
// drawn, so that narrow arms can still be caught.
inline constexpr double GRAB_REACH = 4.0;

// The arm under the pointer at (x, y), in the view's logical pixels: its bar, its axle or one
// of its weights. Arm 2 is drawn over arm 1, so it is the one taken where they overlap.
ArmPart armAt(const ArmsPose& pose, double x, double y);

class ArmDrag {
  public:
    // Takes hold of an arm at the pointer (x, y): it turns about the axle (pixels) from its
    // absolute angle (radians from the horizontal, y up).
    void grab(ArmPart part, PixelPoint axle, double angle, double x, double y);
    void release() { part_ = ArmPart::none; }
    ArmPart part() const { return part_; }
    bool active() const { return part_ != ArmPart::none; }

    // The arm's absolute angle with the pointer at (x, y); nothing while the pointer lies on
    // the axle, where it points in no direction.
    std::optional<double> angleAt(double x, double y) const;

  private:
    ArmPart part_ = ArmPart::none;
    double axleX_ = 0.0, axleY_ = 0.0;
    double armAngle_ = 0.0;      // the arm's angle when grabbed
    double pointerAngle_ = 0.0;  // the pointer's direction from the axle then
};

// An absolute angle (radians from the horizontal) as the starting-value fields give it: in
// tenths of a degree from the plumb line, brought into -1800 < t <= 1800. A non-finite angle
// gives nothing.
std::optional<std::int32_t> plumbTenths(double angle);

}  // namespace trindel::display
