#pragma once
// The torus as the 1024 layout builds it: a panel of 417 x 280 pixels outside, its border
// taken off inside.

#include "param_name.h"
#include "torus/cells.h"
#include "ui/surface.h"

namespace torustest {

inline constexpr int kOuterWidth = 417;
inline constexpr int kOuterHeight = 280;
inline constexpr int kInnerWidth = kOuterWidth - 2 * trindel::ui::DrawingSurface::BORDER;
inline constexpr int kInnerHeight = kOuterHeight - 2 * trindel::ui::DrawingSurface::BORDER;

// Built once per test program; tests that change it work on a copy.
inline const trindel::torus::TorusModel& builtTorus() {
    static const trindel::torus::TorusModel model = [] {
        trindel::torus::TorusModel m;
        trindel::torus::buildTorus(m, kInnerWidth, kInnerHeight);
        return m;
    }();
    return model;
}

}  // namespace torustest
