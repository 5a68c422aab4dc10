#pragma once
// The fourteen charts the side panel can show, the option button that chooses each, and what
// each one's legend and axis captions say.

#include <QString>

#include "ui/colour.h"

class QObject;

namespace trindel::charts {

enum class ChartKind {
    none,
    pos_t,
    pos2_pos1,
    w_t,
    w2_w1,
    E1_E2,
    Ek_Ep,
    Ekp12,
    w1_pos1,
    w2_pos2,
    diff_pos1,
    diff_pos2,
    diff_w1,
    diff_w2,
    diff_dist,  // log10 of the distance between the two copies
};

// A time chart has the time within the current block on its horizontal axis, a phase chart a
// state quantity. `none` is neither.
bool isTimeChart(ChartKind kind);
bool isPhaseChart(ChartKind kind);
bool isEnergyChart(ChartKind kind);
bool isButterflyChart(ChartKind kind);

// The chart the option buttons choose; it is never stored, so a click always counts. In
// butterfly mode only the buttons of the butterfly frame count, whatever is still selected in
// the hidden chart frame. `none` when no chart button is selected (the energy view, the arms
// alone or the torus).
ChartKind chartKindFromButtons(const QObject& form, bool butterflyOn);

// The series colours (0x00BBGGRR).
using ui::ARM1_COLOUR;
using ui::ARM2_COLOUR;
inline constexpr ui::Colour TOTAL_COLOUR = ui::rgb(192, 64, 0);       // 0x0040C0
inline constexpr ui::Colour KINETIC_COLOUR = ui::rgb(0, 0, 192);      // 0xC00000
inline constexpr ui::Colour POTENTIAL_COLOUR = ui::rgb(0, 128, 128);  // 0x808000
inline constexpr ui::Colour ORIGINAL_COLOUR = KINETIC_COLOUR;         // copy 1
inline constexpr ui::Colour COPY_COLOUR = POTENTIAL_COLOUR;           // copy 2
inline constexpr ui::Colour PHASE_COLOUR = ui::BLACK;
inline constexpr ui::Colour DISTANCE_COLOUR = ui::BLACK;

// One row of the legend; a row without text is hidden (rectangle and label).
struct LegendRow {
    ui::Colour colour = 0;
    QString text;
    bool bold = false;
};

struct ChartLegend {
    LegendRow rows[4];
};

struct AxisCaptions {
    QString x, y;
};

ChartLegend legendOf(ChartKind kind);
AxisCaptions axisCaptionsOf(ChartKind kind);

}  // namespace trindel::charts
