#pragma once
// The shaded surface: each front-facing cell gets a colour from a one-hue lightness ramp lit
// from the viewer's side, and its projected outline as horizontal pixel spans; cells of the
// far inner wall that the near ring covers are hidden. Painting then only walks the spans.

#include <cstdint>

#include "torus/geometry.h"

namespace trindel::torus {

// The light comes from the viewer, so a cell is brightest where it faces the panel.
inline constexpr Vec3 lightDirection{0.0, 0.0, 1.0};

// The colour (0x00BBGGRR) of a cell with unit normal n under the light: the lightness runs
// from 2/15 (facing sideways) to 0.6 (facing the light) at the model's hue and saturation.
std::uint32_t shadeColour(const TorusModel& model, const Vec3& n, const Vec3& light);

// Fills spanTop, spanRows, spanLeft and spanRight of cell (i, j) from its corners in view
// coordinates. Neither chain ever fills more than spanRows entries: an outline whose chains
// do not run monotonically downwards has its excess rows dropped.
void scanCell(TorusModel& model, std::int32_t i, std::int32_t j, const Vec3& a, const Vec3& b,
              const Vec3& c, const Vec3& d);

// Hides cells on the inner side of the far half of the ring that a nearer cell on the outer
// side of the near quarter covers (its box holds their centre and its centre is nearer).
void hideOccluded(TorusModel& model);

// The whole set-up, for a panel of that scale size: hue, pixel frame, tables, tilt, mesh,
// then normal, colour, spans and box of every front-facing cell, then the occlusion test.
void buildTorus(TorusModel& model, int scaleWidth, int scaleHeight);

}  // namespace trindel::torus
