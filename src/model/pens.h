#pragma once
// The drawing pens shared by the charts (indices 1..4) and the torus path (index 0):
// each pen's current point and the point before it, in pixels of its surface.

#include <cstdint>

namespace trindel {

struct PenSet {
    std::int32_t penX[5] = {};
    std::int32_t penY[5] = {};
    std::int32_t penPrevX[5] = {};
    std::int32_t penPrevY[5] = {};
};

}  // namespace trindel
