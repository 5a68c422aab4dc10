#include <QLabel>
#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/chart.h"
#include "charts/divergence.h"
#include "model/numbers.h"
#include "ui/access.h"
#include "ui/controls.h"
#include "ui/surface.h"

namespace trindel::charts {

namespace {

constexpr double TURN = 6.2831853;  // radians per revolution
constexpr double HALF_PI = PI / 2;  // from the horizontal to the plumb line
// Every tick stands 0.02 s further into the block: 20 steps of 0.001 s.
constexpr double TICK_SECONDS = 0.02;

// The charted quantities of one copy at one sample, in revolutions and revolutions per second.
struct ArmValues {
    double pos1, rot1, pos2, rot2;
};

ArmValues armValues(const TrajectoryBlock& b, int copy, std::int32_t s, bool posAbs) {
    const double a1 = b.angle1(copy, s), a2 = b.angle2(copy, s);
    const double w1 = b.rate1(copy, s), w2 = b.rate2(copy, s);
    return {(a1 + HALF_PI) / TURN, w1 / TURN, posAbs ? (a1 + a2 + HALF_PI) / TURN : a2 / TURN,
            posAbs ? (w1 + w2) / TURN : w2 / TURN};
}

EnergySet energiesAt(const ChartRun& run, std::int32_t s) {
    const TrajectoryBlock& b = *run.block;
    return computeEnergies(*run.coefficients, *run.params, b.angle1(1, s), b.angle2(1, s),
                           b.rate1(1, s), b.rate2(1, s));
}

struct Series {
    double value = 0.0;
    ui::Colour colour = 0;
    int width = 1;
};

struct SeriesSet {
    int count = 0;
    Series s[4];
};

// The quantity a butterfly chart lays over itself for both copies.
double butterflyQuantity(ChartKind kind, const ArmValues& v) {
    switch (kind) {
        case ChartKind::diff_pos1:
            return v.pos1;
        case ChartKind::diff_pos2:
            return v.pos2;
        case ChartKind::diff_w1:
            return v.rot1;
        default:
            return v.rot2;
    }
}

// log10 of the copies' distance at sample s, for the chart that shows it (NaN elsewhere,
// and where the copies coincide).
double logDistanceAt(const ChartRun& run, std::int32_t s) {
    if (run.kind != ChartKind::diff_dist || !run.butterflyOn || run.block->copies() < 2)
        return std::numeric_limits<double>::quiet_NaN();
    return logCopyDistance(*run.block, s);
}

// The series of a time chart; the later ones cover the earlier where they cross.
SeriesSet timeSeries(ChartKind kind, const ArmValues& c1, const ArmValues& c2, const EnergySet& e,
                     double logDistance) {
    switch (kind) {
        case ChartKind::pos_t:
            return {2, {{c1.pos1, ARM1_COLOUR}, {c1.pos2, ARM2_COLOUR}}};
        case ChartKind::w_t:
            return {2, {{c1.rot1, ARM1_COLOUR}, {c1.rot2, ARM2_COLOUR}}};
        case ChartKind::E1_E2:
            return {3, {{e.E1, ARM1_COLOUR}, {e.E2, ARM2_COLOUR}, {e.Etot, TOTAL_COLOUR, 2}}};
        case ChartKind::Ek_Ep:
            return {3,
                    {{e.Ek, KINETIC_COLOUR}, {e.Ep, POTENTIAL_COLOUR}, {e.Etot, TOTAL_COLOUR, 2}}};
        case ChartKind::Ekp12:
            return {4,
                    {{e.Ek1, ARM1_COLOUR, 2},
                     {e.Ep1, ARM1_COLOUR},
                     {e.Ek2, ARM2_COLOUR, 2},
                     {e.Ep2, ARM2_COLOUR}}};
        case ChartKind::diff_pos1:
        case ChartKind::diff_pos2:
        case ChartKind::diff_w1:
        case ChartKind::diff_w2:
            return {2,
                    {{butterflyQuantity(kind, c1), ORIGINAL_COLOUR},
                     {butterflyQuantity(kind, c2), COPY_COLOUR}}};
        case ChartKind::diff_dist:
            return {1, {{logDistance, DISTANCE_COLOUR}}};
        default:
            return {};
    }
}

struct PhasePoint {
    double horizontal, vertical;
    ui::Colour colour;
};

PhasePoint phasePoint(ChartKind kind, const ArmValues& v) {
    switch (kind) {
        case ChartKind::pos2_pos1:
            return {v.pos1, v.pos2, PHASE_COLOUR};
        case ChartKind::w2_w1:
            return {v.rot1, v.rot2, PHASE_COLOUR};
        case ChartKind::w1_pos1:
            return {v.pos1, v.rot1, ARM1_COLOUR};
        default:
            return {v.pos2, v.rot2, ARM2_COLOUR};
    }
}

std::int32_t columnOf(ChartFrame& f, double v) {
    return pix(f.xLeftPix, f.xRightPix, f.xMin, f.xMax, v);
}

std::int32_t rowOf(ChartFrame& f, double v) {
    return pix(f.yBottomPix, f.yTopPix, f.yMin, f.yMax, v);
}

// The last sample a tick may read: the block as the controller counts it, and never beyond
// the arrays it holds. -1 without a block.
std::int32_t lastSampleOf(const ChartRun& run) {
    if (!run.block)
        return -1;
    return std::min(run.blockSteps, run.block->blockSteps());
}

bool tickInsideBlock(const ChartRun& run, std::int32_t k) {
    if (k < 1 || run.samplesPerTick < 1)
        return false;
    const std::int64_t s = static_cast<std::int64_t>(run.samplesPerTick) * k;
    return s <= lastSampleOf(run);
}

void setBold(QLabel* label, bool bold) {
    QFont f = label->font();
    if (f.bold() == bold)
        return;
    f.setBold(bold);
    label->setFont(f);
    label->adjustSize();
}

void showLegend(const ChartControls& c, ChartKind kind) {
    const ChartLegend legend = legendOf(kind);
    for (int r = 0; r < 4; ++r) {
        const LegendRow& row = legend.rows[r];
        const bool shown = !row.text.isEmpty();
        c.box[r]->setVisible(shown);
        c.lblBox[r]->setVisible(shown);
        if (!shown)
            continue;
        c.box[r]->setFillColour(row.colour);
        setBold(c.lblBox[r], row.bold);
        c.lblBox[r]->setText(row.text);
        c.lblBox[r]->adjustSize();
    }
}

void readValueFrame(const ChartControls& c, ChartFrame& f) {
    f.yTopPix = c.yTickMax->y1();
    f.yBottomPix = c.yTickMin->y1();
    f.xRightPix = c.xTickMax->x1();
    f.xLeftPix = c.xTickMin->x1();
}

// The block ranges are kept in radians; the charts show revolutions. Energies stay in joules.
void setRanges(ChartFrame& f, const ChartRun& run) {
    const ChartRanges& r = *run.ranges;
    const bool abs = run.posAbs;
    const auto vertical = [&f](double low, double high) {
        f.yMin = low / TURN;
        f.yMax = high / TURN;
    };
    const auto horizontal = [&f](double low, double high) {
        f.xMin = low / TURN;
        f.xMax = high / TURN;
    };
    const auto energies = [&f](double low, double high) {
        f.yMin = low;
        f.yMax = high;
    };
    switch (run.kind) {
        case ChartKind::pos_t:
            abs ? vertical(r.posAbsMin, r.posAbsMax) : vertical(r.posRelMin, r.posRelMax);
            break;
        case ChartKind::w_t:
            abs ? vertical(r.rotAbsMin, r.rotAbsMax) : vertical(r.rotRelMin, r.rotRelMax);
            break;
        case ChartKind::E1_E2:
            energies(r.energyE12Min, r.energyE12Max);
            break;
        case ChartKind::Ek_Ep:
            energies(r.energyKinPotMin, r.energyKinPotMax);
            break;
        case ChartKind::Ekp12:
            energies(r.energyKinPot12Min, r.energyKinPot12Max);
            break;
        case ChartKind::pos2_pos1:
            abs ? vertical(r.pos2AbsMin[1], r.pos2AbsMax[1])
                : vertical(r.pos2RelMin[1], r.pos2RelMax[1]);
            horizontal(r.pos1Min[1], r.pos1Max[1]);
            break;
        case ChartKind::w2_w1:
            abs ? vertical(r.rot2AbsMin[1], r.rot2AbsMax[1])
                : vertical(r.rot2RelMin[1], r.rot2RelMax[1]);
            horizontal(r.rot1Min[1], r.rot1Max[1]);
            break;
        case ChartKind::w1_pos1:
            vertical(r.rot1Min[1], r.rot1Max[1]);
            horizontal(r.pos1Min[1], r.pos1Max[1]);
            break;
        case ChartKind::w2_pos2:
            abs ? vertical(r.rot2AbsMin[1], r.rot2AbsMax[1])
                : vertical(r.rot2RelMin[1], r.rot2RelMax[1]);
            abs ? horizontal(r.pos2AbsMin[1], r.pos2AbsMax[1])
                : horizontal(r.pos2RelMin[1], r.pos2RelMax[1]);
            break;
        // The butterfly charts span both copies.
        case ChartKind::diff_pos1:
            vertical(Min2(r.pos1Min[1], r.pos1Min[2]), Max2(r.pos1Max[1], r.pos1Max[2]));
            break;
        case ChartKind::diff_pos2:
            abs ? vertical(Min2(r.pos2AbsMin[1], r.pos2AbsMin[2]),
                           Max2(r.pos2AbsMax[1], r.pos2AbsMax[2]))
                : vertical(Min2(r.pos2RelMin[1], r.pos2RelMin[2]),
                           Max2(r.pos2RelMax[1], r.pos2RelMax[2]));
            break;
        case ChartKind::diff_w1:
            vertical(Min2(r.rot1Min[1], r.rot1Min[2]), Max2(r.rot1Max[1], r.rot1Max[2]));
            break;
        case ChartKind::diff_w2:
            abs ? vertical(Min2(r.rot2AbsMin[1], r.rot2AbsMin[2]),
                           Max2(r.rot2AbsMax[1], r.rot2AbsMax[2]))
                : vertical(Min2(r.rot2RelMin[1], r.rot2RelMin[2]),
                           Max2(r.rot2RelMax[1], r.rot2RelMax[2]));
            break;
        // Decades of the distance, read off the block itself.
        case ChartKind::diff_dist: {
            const DistanceDecades d =
                distanceDecades(*run.block, run.blockSteps, run.samplesPerTick);
            f.yMin = d.low;
            f.yMax = d.high;
            f.copiesApart = d.apart;
            break;
        }
        case ChartKind::none:
            break;
    }
}

// Puts pen i on a new row. A value that is no finite number lifts the pen instead: it would
// otherwise land on an arbitrary row. So does a time axis without a finite span, on which no
// column is meaningful.
void setPenRow(ChartFrame& f, PenSet& pens, int i, double value, bool onTimeAxis = true) {
    f.penLifted[i] = !onTimeAxis || !std::isfinite(value);
    if (!f.penLifted[i])
        pens.penY[i] = rowOf(f, value);
}

void setPenPoint(ChartFrame& f, PenSet& pens, int i, double horizontal, double vertical) {
    f.penLifted[i] = !std::isfinite(horizontal) || !std::isfinite(vertical);
    if (f.penLifted[i])
        return;
    pens.penX[i] = columnOf(f, horizontal);
    pens.penY[i] = rowOf(f, vertical);
}

// Every pen on the block's first shown point: sample 1, not sample 0.
void placePens(ChartFrame& f, PenSet& pens, EnergySet& energies, const ChartRun& run) {
    const ArmValues c1 = armValues(*run.block, 1, 1, run.posAbs);
    if (isPhaseChart(run.kind)) {
        const PhasePoint p = phasePoint(run.kind, c1);
        setPenPoint(f, pens, 1, p.horizontal, p.vertical);
        return;
    }
    const ArmValues c2 = run.butterflyOn ? armValues(*run.block, 2, 1, run.posAbs) : c1;
    if (isEnergyChart(run.kind))
        energies = energiesAt(run, 1);
    const SeriesSet set = timeSeries(run.kind, c1, c2, energies, logDistanceAt(run, 1));
    for (int i = 1; i <= set.count; ++i) {
        pens.penX[i] = f.xLeftPix;
        setPenRow(f, pens, i, set.s[i - 1].value);
    }
}

// Sample 1 is the first point a tick would reach; a block too short to hold it has nothing to
// draw.
bool hasFirstPoint(const ChartRun& run) {
    return run.blockCount > 0 && lastSampleOf(run) >= 1;
}

// How many ticks a redraw replays: those already played in real time, else the whole block;
// never a tick whose sample lies beyond the block.
std::int32_t ticksToReplay(const ChartRun& run) {
    if (run.samplesPerTick < 1 || lastSampleOf(run) < 1)
        return 0;
    std::int32_t n = 0;
    if (!run.realTime) {
        n = run.ticksPerBlock;
    } else if (0 < run.playIndex && run.playIndex < run.blockSteps) {
        n = roundHalfEven(static_cast<double>(run.playIndex) / run.samplesPerTick);
    }
    const std::int32_t lastTick = lastSampleOf(run) / run.samplesPerTick;
    return std::clamp(n, 0, lastTick);
}

// Segment from pen i's previous point to its current one, unless the pen was or is lifted.
void drawPen(ui::DrawingSurface& surface, const PenSet& pens, int i, bool wasLifted, bool isLifted,
             ui::Colour colour) {
    if (wasLifted || isLifted)
        return;
    surface.line(pens.penPrevX[i], pens.penPrevY[i], pens.penX[i], pens.penY[i], colour);
}

void plotPhaseTick(ui::DrawingSurface& surface, ChartFrame& f, PenSet& pens, const ArmValues& c1,
                   ChartKind kind) {
    pens.penPrevX[1] = pens.penX[1];
    pens.penPrevY[1] = pens.penY[1];
    const bool wasLifted = f.penLifted[1];
    const PhasePoint p = phasePoint(kind, c1);
    setPenPoint(f, pens, 1, p.horizontal, p.vertical);
    surface.setDrawWidth(1);
    drawPen(surface, pens, 1, wasLifted, f.penLifted[1], p.colour);
}

void plotTimeTick(ui::DrawingSurface& surface, ChartFrame& f, PenSet& pens, EnergySet& energies,
                  const ChartRun& run, std::int32_t k, const ArmValues& c1) {
    const std::int32_t s = run.samplesPerTick * k;
    // All four pens advance, whatever the number of series.
    bool wasLifted[5] = {};
    for (int i = 1; i <= 4; ++i) {
        pens.penPrevX[i] = pens.penX[i];
        pens.penPrevY[i] = pens.penY[i];
        pens.penX[i] = columnOf(f, TICK_SECONDS * k);
        wasLifted[i] = f.penLifted[i];
    }
    energies = energiesAt(run, s);
    const ArmValues c2 = run.butterflyOn ? armValues(*run.block, 2, s, run.posAbs) : c1;
    const SeriesSet set = timeSeries(run.kind, c1, c2, energies, logDistanceAt(run, s));
    const bool onTimeAxis = std::isfinite(f.xMax - f.xMin);
    for (int i = 1; i <= set.count; ++i)
        setPenRow(f, pens, i, set.s[i - 1].value, onTimeAxis);
    for (int i = 1; i <= set.count; ++i) {
        surface.setDrawWidth(set.s[i - 1].width);
        drawPen(surface, pens, i, wasLifted[i], f.penLifted[i], set.s[i - 1].colour);
    }
    surface.setDrawWidth(1);
}

}  // namespace

void plotChartTick(const ChartControls& c, ChartFrame& f, PenSet& pens, EnergySet& energies,
                   const ChartRun& run, std::int32_t k) {
    if (!c.picGraph || run.kind == ChartKind::none || !tickInsideBlock(run, k))
        return;
    const ArmValues c1 = armValues(*run.block, 1, run.samplesPerTick * k, run.posAbs);
    if (!run.butterflyOn && isPhaseChart(run.kind)) {
        plotPhaseTick(*c.picGraph, f, pens, c1, run.kind);
    } else {
        plotTimeTick(*c.picGraph, f, pens, energies, run, k, c1);
    }
}

void placeCurveStart(const ChartControls& c, ChartFrame& f, PenSet& pens, EnergySet& energies,
                     const ChartRun& run) {
    readValueFrame(c, f);
    f.xMin = 0.0;
    f.xMax = run.params->graphTime;
    f.copiesApart = true;
    if (run.blockCount > 0)
        setRanges(f, run);
    if (hasFirstPoint(run))
        placePens(f, pens, energies, run);
}

void showLyapunov(const ChartControls& c, const ChartFrame& f, const ChartRun& run,
                  const QLocale& locale) {
    if (!c.lblLyapunov)
        return;
    const bool shown = run.kind == ChartKind::diff_dist;
    c.lblLyapunov->setVisible(shown);
    if (!shown)
        return;
    const QString text = run.blockCount > 0 && !f.copiesApart ? identicalCopiesText()
                         : run.lyapunov                       ? lyapunovText(*run.lyapunov, locale)
                                                              : lyapunovText(LyapunovFit(), locale);
    // Set at every tick: an unchanged caption is not worth a repaint.
    if (c.lblLyapunov->text() != text) {
        c.lblLyapunov->setText(text);
        ui::describeCaptions(c.picGraph);
    }
}

void redrawChart(const ChartControls& c, ChartFrame& f, PenSet& pens, EnergySet& energies,
                 const ChartRun& run, const QLocale& locale) {
    // The panel work comes first and is the controller's: it puts picTrindel at the
    // side-panel top, hides picEnergy, frameEnergy and picTorus and shows picGraph before it
    // calls this. Everything from the legend's boldness on is done here.
    if (!c.complete())
        return;
    for (QLabel* label : c.lblBox)
        setBold(label, false);
    c.picGraph->clear();
    if (run.kind == ChartKind::none) {
        showLyapunov(c, f, run, locale);
        ui::describeCaptions(c.picGraph);
        return;
    }
    showLegend(c, run.kind);
    placeCurveStart(c, f, pens, energies, run);
    computeAxisCrossing(c, f, run);
    layoutAxes(c, f, run, locale);
    showLyapunov(c, f, run, locale);
    ui::describeCaptions(c.picGraph);
    if (!hasFirstPoint(run) || !run.curves)
        return;
    const std::int32_t n = ticksToReplay(run);
    for (std::int32_t k = 1; k <= n; ++k)
        plotChartTick(c, f, pens, energies, run, k);
}

}  // namespace trindel::charts
