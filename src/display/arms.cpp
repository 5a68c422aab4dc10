/*
 * Puts the poses from arm1Pose and arm2Pose onto a surface as thick lines and filled circles.
 * drawArms paints the hidden buffer from back to front, copies the finished picture to the visible
 * surface and then passes the same two angles on in words. Drawing state lives on the surface, so
 * whatever widens the pen sets it back to 1 before the next shape is drawn.
 */
#include "display/arms.h"

#include "display/armswords.h"
#include "display/trail.h"
#include "model/numbers.h"
#include "ui/access.h"

namespace trindel::display {

namespace {

void drawAxle(ui::DrawingSurface& surface, PixelPoint axle) {
    surface.setFillColour(AXLE_COLOUR);
    surface.circle(axle.x, axle.y, AXLE_RADIUS);
}

void drawBar(ui::DrawingSurface& surface, const ArmPose& pose, ui::Colour colour) {
    surface.setDrawWidth(pose.width);
    surface.line(pose.farEnd.x, pose.farEnd.y, pose.weightEnd.x, pose.weightEnd.y, colour);
    // A circle drawn next would otherwise get an outline as thick as the bar, while inCircle in
    // armdrag.cpp counts on one a pixel wide.
    surface.setDrawWidth(1);
}

// Left out when its position is no finite number.
void drawExtraWeight(ui::DrawingSurface& surface, const ArmPose& pose) {
    if (!pose.hasExtra)
        return;
    surface.setFillColour(EXTRA_WEIGHT_COLOUR);
    surface.circle(pose.extra.x, pose.extra.y, pose.extraRadius);
}

// The base on the bottom row, half of its width below the surface, and the stand up to
// the middle of the view.
void drawStand(ui::DrawingSurface& surface, std::int32_t w, std::int32_t h) {
    surface.setDrawWidth(intDiv(w, 10));
    // In a view 400 by 300 the pen is 40 wide, the base runs from x = 100 to 300 on row 299, and
    // the stand rises at x = 200 from 300 to 150. The factor 3.0 makes the product a double, which
    // a large w cannot overflow.
    surface.line(intDiv(w, 4), saturate32(std::int64_t{h} - 1), intDiv(3.0 * w, 4),
                 saturate32(std::int64_t{h} - 1), STAND_COLOUR);
    surface.line(intDiv(w, 2), h, intDiv(w, 2), intDiv(h, 2), STAND_COLOUR);
    surface.setDrawWidth(1);
}

}  // namespace

void drawArms(ui::DrawingSurface& picTrinBuf, ui::DrawingSurface& picTrindel,
              const ArmsGeometry& geometry, const ModelParams& params, double a1, double a2,
              std::int32_t& axleX, std::int32_t& axleY, const Trail* trail) {
    picTrinBuf.clear();
    drawStand(picTrinBuf, geometry.viewWidth, geometry.viewHeight);
    if (trail)
        trail->draw(picTrinBuf);
    // Arm 2 must come after arm 1, because armAt tries arm 2 first where they overlap. The lengths
    // and positions passed are those armsPose uses.
    drawArm1(picTrinBuf, geometry, params, a1, params.arm1.halfLength, params.arm1.extraPos);
    drawArm2(picTrinBuf, geometry, params, a1, params.arm1.halfLength, a2, params.arm2.halfLength,
             params.arm2.extraPos, axleX, axleY);
    picTrindel.assignImage(picTrinBuf);
    ui::describePicture(&picTrindel, armsWords(a1, a2));
}

void drawArm1(ui::DrawingSurface& picTrinBuf, const ArmsGeometry& geometry,
              const ModelParams& params, double a1, double h1, double x1) {
    const ArmPose pose = arm1Pose(geometry, params, a1, h1, x1);
    // arm1Pose sets the axle before it checks anything, so the axle is usable even here.
    if (!pose.drawn) {
        drawAxle(picTrinBuf, pose.axle);
        return;
    }
    drawBar(picTrinBuf, pose, ARM1_COLOUR);
    drawAxle(picTrinBuf, pose.axle);
    picTrinBuf.setFillColour(COUNTERWEIGHT_COLOUR);
    picTrinBuf.circle(pose.weightEnd.x, pose.weightEnd.y, pose.endRadius);
    drawExtraWeight(picTrinBuf, pose);
}

void drawArm2(ui::DrawingSurface& picTrinBuf, const ArmsGeometry& geometry,
              const ModelParams& params, double a1, double h1, double a2, double h2, double x2,
              std::int32_t& axleX, std::int32_t& axleY) {
    const ArmPose pose = arm2Pose(geometry, params, a1, h1, a2, h2, x2);
    // An undrawn pose still has its axle at (0, 0), which must not reach axleX and axleY.
    if (!pose.drawn)
        return;
    axleX = pose.axle.x;
    axleY = pose.axle.y;
    drawBar(picTrinBuf, pose, ARM2_COLOUR);
    drawAxle(picTrinBuf, pose.axle);
    drawExtraWeight(picTrinBuf, pose);
}

}  // namespace trindel::display
