#include "display/armpose.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "model/numbers.h"

namespace trindel::display {

namespace {

// Pixel positions are sums of a centre and a saturated offset; the sum saturates too, so
// huge arm lengths land far off the surface instead of wrapping round onto it.
std::int32_t plus(std::int32_t a, std::int32_t b) {
    return saturate32(std::int64_t{a} + std::int64_t{b});
}

std::int32_t minus(std::int32_t a, std::int32_t b) {
    return saturate32(std::int64_t{a} - std::int64_t{b});
}

// Far beyond any view and far inside 32 bits.
constexpr double FAR_OFF = 16777216.0;

// A point `metres` away in direction `angle` (y up), as whole pixels from where it starts.
PixelPoint offset(double metres, double angle, double metresPerPixel) {
    if (std::fabs(metres / metresPerPixel) <= FAR_OFF) {
        return {roundHalfEven(metres * std::cos(angle) / metresPerPixel),
                roundHalfEven(metres * std::sin(angle) / metresPerPixel)};
    }
    // Such a point is off the view anyway. Pulling it in along its own direction keeps the
    // visible part of a segment through the view where it belongs, which saturating each
    // coordinate on its own would bend.
    const double r = std::copysign(FAR_OFF, metres);
    return {roundHalfEven(r * std::cos(angle)), roundHalfEven(r * std::sin(angle))};
}

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

std::int32_t weightRadius(std::int32_t radius) {
    return std::max<std::int32_t>(radius, MIN_WEIGHT_RADIUS);
}

// The bar through `axle` out to `end` (y up) and as far the other way, and the sliding
// weight `metres` from the axle along `angle`, sized by the bar's width.
void placeBar(ArmPose& pose, PixelPoint end, double metres, double angle, double metresPerPixel) {
    const PixelPoint a = pose.axle;
    pose.farEnd = {minus(a.x, end.x), plus(a.y, end.y)};
    pose.weightEnd = {plus(a.x, end.x), minus(a.y, end.y)};
    pose.drawn = true;
    pose.hasExtra = std::isfinite(metres);
    if (!pose.hasExtra)
        return;
    const auto [u, v] = offset(metres, angle, metresPerPixel);
    pose.extra = {plus(a.x, u), minus(a.y, v)};
    pose.extraRadius = weightRadius(intDiv(pose.width, 3));
}

}  // namespace

bool usableScale(double metresPerPixel) {
    return std::isfinite(metresPerPixel) && metresPerPixel > 0.0;
}

ArmPose arm1Pose(const ArmsGeometry& geometry, const ModelParams& params, double a1, double h1,
                 double x1) {
    ArmPose pose;
    pose.axle = {geometry.pivotX, geometry.pivotY};
    const double s = geometry.metresPerPixel;
    const double w1 = params.arm1.width;
    if (!usableScale(s) || !allFinite({a1, h1, w1}))
        return pose;
    pose.width = roundHalfEven(w1 / s);
    pose.endRadius = weightRadius(intDiv(pose.width, 2) - 2);
    placeBar(pose, offset(h1, a1, s), x1, a1, s);
    return pose;
}

ArmPose arm2Pose(const ArmsGeometry& geometry, const ModelParams& params, double a1, double h1,
                 double a2, double h2, double x2) {
    ArmPose pose;
    const double s = geometry.metresPerPixel;
    const double w1 = params.arm1.width, w2 = params.arm2.width;
    // Arm 2 points along a1 + a2 on the screen, whichever way its position is shown.
    const double a = a1 + a2;
    if (!usableScale(s) || !allFinite({a1, h1, w1, a2, a, h2, w2}))
        return pose;
    // Arm 2's axle sits half an arm width inside the end of arm 1 opposite the counterweight.
    const PixelPoint axle = offset(h1 - w1 / 2, a1, s);
    pose.axle = {minus(geometry.pivotX, axle.x), plus(geometry.pivotY, axle.y)};
    pose.width = roundHalfEven(w2 / s);
    placeBar(pose, offset(h2, a, s), x2, a, s);
    return pose;
}

ArmsPose armsPose(const ArmsGeometry& geometry, const ModelParams& params, double a1, double a2) {
    return {arm1Pose(geometry, params, a1, params.arm1.halfLength, params.arm1.extraPos),
            arm2Pose(geometry, params, a1, params.arm1.halfLength, a2, params.arm2.halfLength,
                     params.arm2.extraPos)};
}

}  // namespace trindel::display
