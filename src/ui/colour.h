#pragma once
// Colours are 32-bit 0x00BBGGRR values, red in the low byte.

#include <QColor>
#include <cstdint>

namespace trindel::ui {

using Colour = std::uint32_t;

inline constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}
inline QColor toQColor(Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}
inline Colour fromQColor(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

inline constexpr Colour SURFACE_BACKGROUND = rgb(224, 224, 224);
inline constexpr Colour BLACK = rgb(0, 0, 0);

// Each arm keeps its colour everywhere it is shown: drawn in the arms view, as its energy
// bars, and as its curves and legend rows in the charts.
inline constexpr Colour ARM1_COLOUR = rgb(0, 64, 64);    // 0x404000
inline constexpr Colour ARM2_COLOUR = rgb(128, 0, 128);  // 0x800080

}  // namespace trindel::ui
