#include "display/arms.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "display/armswords.h"
#include "model/numbers.h"
#include "ui/access.h"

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

// A point `metres` away in direction `angle` (y up), as whole pixels from where it starts.
struct Offset {
    std::int32_t x, y;
};

// Far beyond any view and far inside 32 bits.
constexpr double FAR_OFF = 16777216.0;

Offset offset(double metres, double angle, double metresPerPixel) {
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

int weightRadius(std::int32_t radius) {
    return std::max<std::int32_t>(radius, MIN_WEIGHT_RADIUS);
}

void drawAxle(ui::DrawingSurface& surface, std::int32_t x, std::int32_t y) {
    surface.setFillColour(AXLE_COLOUR);
    surface.circle(x, y, AXLE_RADIUS);
}

// An arm's bar, `width` pixels wide, from its axle (x, y) to (x + end.x, y - end.y) and as far
// the other way.
void drawBar(ui::DrawingSurface& surface, std::int32_t x, std::int32_t y, Offset end,
             std::int32_t width, ui::Colour colour) {
    surface.setDrawWidth(width);
    surface.line(minus(x, end.x), plus(y, end.y), plus(x, end.x), minus(y, end.y), colour);
    surface.setDrawWidth(1);
}

// An arm's sliding weight, `metres` from its axle (x, y) along `angle`, sized by the arm's
// width in pixels. Left out when its position is no finite number.
void drawExtraWeight(ui::DrawingSurface& surface, std::int32_t x, std::int32_t y, double metres,
                     double angle, double metresPerPixel, std::int32_t armWidth) {
    if (!std::isfinite(metres))
        return;
    const auto [u, v] = offset(metres, angle, metresPerPixel);
    surface.setFillColour(EXTRA_WEIGHT_COLOUR);
    surface.circle(plus(x, u), minus(y, v), weightRadius(intDiv(armWidth, 3)));
}

// The base on the bottom row, half of its width below the surface, and the stand up to
// the middle of the view.
void drawStand(ui::DrawingSurface& surface, std::int32_t w, std::int32_t h) {
    surface.setDrawWidth(intDiv(w, 10));
    surface.line(intDiv(w, 4), minus(h, 1), intDiv(3.0 * w, 4), minus(h, 1), STAND_COLOUR);
    surface.line(intDiv(w, 2), h, intDiv(w, 2), intDiv(h, 2), STAND_COLOUR);
    surface.setDrawWidth(1);
}

}  // namespace

bool usableScale(double metresPerPixel) {
    return std::isfinite(metresPerPixel) && metresPerPixel > 0.0;
}

void drawArms(ui::DrawingSurface& picTrinBuf, ui::DrawingSurface& picTrindel,
              const ArmsGeometry& geometry, const ModelParams& params, double a1, double a2,
              std::int32_t& axleX, std::int32_t& axleY) {
    picTrinBuf.clear();
    drawStand(picTrinBuf, geometry.viewWidth, geometry.viewHeight);
    drawArm1(picTrinBuf, geometry, params, a1, params.arm1.halfLength, params.arm1.extraPos);
    drawArm2(picTrinBuf, geometry, params, a1, params.arm1.halfLength, a2, params.arm2.halfLength,
             params.arm2.extraPos, axleX, axleY);
    picTrindel.assignImage(picTrinBuf);
    ui::describePicture(&picTrindel, armsWords(a1, a2));
}

void drawArm1(ui::DrawingSurface& picTrinBuf, const ArmsGeometry& geometry,
              const ModelParams& params, double a1, double h1, double x1) {
    const std::int32_t cx = geometry.pivotX, cy = geometry.pivotY;
    const double s = geometry.metresPerPixel;
    const double w1 = params.arm1.width;
    if (!usableScale(s) || !allFinite({a1, h1, w1})) {
        drawAxle(picTrinBuf, cx, cy);
        return;
    }
    // (cx + p, cy - q) is the counterweight's end; arm 2 hangs toward the other one.
    const auto [p, q] = offset(h1, a1, s);
    const std::int32_t c = roundHalfEven(w1 / s);
    drawBar(picTrinBuf, cx, cy, {p, q}, c, ARM1_COLOUR);

    drawAxle(picTrinBuf, cx, cy);
    picTrinBuf.setFillColour(COUNTERWEIGHT_COLOUR);
    picTrinBuf.circle(plus(cx, p), minus(cy, q), weightRadius(intDiv(c, 2) - 2));
    drawExtraWeight(picTrinBuf, cx, cy, x1, a1, s, c);
}

void drawArm2(ui::DrawingSurface& picTrinBuf, const ArmsGeometry& geometry,
              const ModelParams& params, double a1, double h1, double a2, double h2, double x2,
              std::int32_t& axleX, std::int32_t& axleY) {
    const std::int32_t cx = geometry.pivotX, cy = geometry.pivotY;
    const double s = geometry.metresPerPixel;
    const double w1 = params.arm1.width, w2 = params.arm2.width;
    // Arm 2 points along a1 + a2 on the screen, whichever way its position is shown.
    const double a = a1 + a2;
    if (!usableScale(s) || !allFinite({a1, h1, w1, a2, a, h2, w2}))
        return;
    // Arm 2's axle sits half an arm width inside the end of arm 1 opposite the counterweight.
    const Offset axle = offset(h1 - w1 / 2, a1, s);
    axleX = minus(cx, axle.x);
    axleY = plus(cy, axle.y);

    const std::int32_t c = roundHalfEven(w2 / s);
    drawBar(picTrinBuf, axleX, axleY, offset(h2, a, s), c, ARM2_COLOUR);

    drawAxle(picTrinBuf, axleX, axleY);
    drawExtraWeight(picTrinBuf, axleX, axleY, x2, a, s, c);
}

}  // namespace trindel::display
