#pragma once
// The arms view: base, stand, both arms with their axles, the counterweight and the two
// sliding extra weights, drawn into the hidden buffer and shown in the visible view in one
// step so that the animation does not flicker.

#include <cstdint>

#include "display/armpose.h"
#include "model/params.h"
#include "ui/colour.h"
#include "ui/surface.h"

namespace trindel::display {

class Trail;

inline constexpr ui::Colour STAND_COLOUR = ui::rgb(192, 64, 0);
using ui::ARM1_COLOUR;
using ui::ARM2_COLOUR;
inline constexpr ui::Colour AXLE_COLOUR = ui::rgb(255, 224, 192);
inline constexpr ui::Colour COUNTERWEIGHT_COLOUR = ui::rgb(255, 192, 128);
inline constexpr ui::Colour EXTRA_WEIGHT_COLOUR = ui::rgb(128, 128, 128);

// Draws the whole picture for arm 1's angle a1 and arm 2's angle a2 relative to arm 1 (in
// radians, from the horizontal) and shows it in picTrindel. picTrinBuf's fill style must be
// solid (the controller sets it at start-up). axleX, axleY receive arm 2's axle as drawn and
// are left as they were when arm 2 cannot be drawn. A trail, when given, lies over the stand
// and under the arms; without one the picture is the arms alone.
void drawArms(ui::DrawingSurface& picTrinBuf, ui::DrawingSurface& picTrindel,
              const ArmsGeometry& geometry, const ModelParams& params, double a1, double a2,
              std::int32_t& axleX, std::int32_t& axleY, const Trail* trail = nullptr);

// Arm 1 with its axle, the counterweight and extra weight 1 (h1 and x1 in metres; the width
// comes from params). Non-finite values or an unusable scale draw the axle only; a
// non-finite extra-weight position leaves out that weight alone.
void drawArm1(ui::DrawingSurface& picTrinBuf, const ArmsGeometry& geometry,
              const ModelParams& params, double a1, double h1, double x1);

// Arm 2 with its axle and extra weight 2, hung half an arm width inside arm 1's far end.
// Non-finite values or an unusable scale draw nothing and leave axleX, axleY alone; a
// non-finite extra-weight position leaves out that weight alone.
void drawArm2(ui::DrawingSurface& picTrinBuf, const ArmsGeometry& geometry,
              const ModelParams& params, double a1, double h1, double a2, double h2, double x2,
              std::int32_t& axleX, std::int32_t& axleY);

}  // namespace trindel::display
