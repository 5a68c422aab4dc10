#include "display/armdrag.h"

#include <algorithm>
#include <cmath>

#include "model/numbers.h"

namespace trindel::display {

namespace {

double distanceToSegment(double x, double y, PixelPoint a, PixelPoint b) {
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = 0.0;
    if (length2 > 0.0)
        t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

// A circle takes its outline too, which lies on its radius.
bool inCircle(double x, double y, PixelPoint centre, std::int32_t radius) {
    return std::hypot(x - centre.x, y - centre.y) <= radius + 0.5;
}

bool onArm(const ArmPose& arm, double x, double y) {
    if (!arm.drawn)
        return false;
    const double reach = std::max(arm.width / 2.0, GRAB_REACH);
    if (distanceToSegment(x, y, arm.farEnd, arm.weightEnd) <= reach)
        return true;
    if (inCircle(x, y, arm.axle, AXLE_RADIUS))
        return true;
    if (arm.endRadius > 0 && inCircle(x, y, arm.weightEnd, arm.endRadius))
        return true;
    return arm.hasExtra && inCircle(x, y, arm.extra, arm.extraRadius);
}

// Direction of (x, y) seen from (cx, cy), y up as the model's angles are.
double directionFrom(double cx, double cy, double x, double y) {
    return std::atan2(cy - y, x - cx);
}

// Closer to the axle than this the pointer's direction jumps about with every pixel.
constexpr double STILL_RADIUS = 1.0;

}  // namespace

ArmPart armAt(const ArmsPose& pose, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return ArmPart::none;
    if (onArm(pose.arm2, x, y))
        return ArmPart::arm2;
    if (onArm(pose.arm1, x, y))
        return ArmPart::arm1;
    return ArmPart::none;
}

void ArmDrag::grab(ArmPart part, PixelPoint axle, double angle, double x, double y) {
    part_ = part;
    axleX_ = axle.x;
    axleY_ = axle.y;
    armAngle_ = angle;
    pointerAngle_ = directionFrom(axleX_, axleY_, x, y);
}

std::optional<double> ArmDrag::angleAt(double x, double y) const {
    if (!active() || !std::isfinite(x) || !std::isfinite(y) ||
        std::hypot(x - axleX_, y - axleY_) < STILL_RADIUS)
        return std::nullopt;
    return armAngle_ + (directionFrom(axleX_, axleY_, x, y) - pointerAngle_);
}

std::optional<std::int32_t> plumbTenths(double angle) {
    // Degrees from the plumb line: the field's angle φ gives the model's (φ - 90) PI / 180.
    const double degrees = std::remainder(angle * 180 / PI + 90, 360.0);
    if (!std::isfinite(degrees))
        return std::nullopt;
    std::int32_t tenths = roundHalfEven(degrees * 10);
    if (tenths <= -1800)
        tenths += 3600;
    return tenths;
}

}  // namespace trindel::display
