#pragma once
// The chart area picGraph: the controls lying on it, the value frame that maps chart values
// to its pixels, where the axes cross and how they are laid out, and the drawing of the curves
// one timer tick at a time.

#include <QLocale>
#include <cstdint>

#include "charts/chartkind.h"
#include "charts/divergence.h"
#include "model/energy.h"
#include "model/params.h"
#include "model/pens.h"
#include "model/ranges.h"
#include "model/trajectory.h"

class QLabel;
class QObject;
class QWidget;

namespace trindel::ui {
class DrawingSurface;
class LineControl;
class ShapeControl;
}  // namespace trindel::ui

namespace trindel::charts {

// Every control lying on picGraph, found by name in the layout window. The axis lines, ticks,
// captions and legend are controls, not drawing, so clearing the curves leaves them alone.
struct ChartControls {
    ui::DrawingSurface* picGraph = nullptr;
    ui::LineControl* xTickMin = nullptr;
    ui::LineControl* xTickMax = nullptr;
    ui::LineControl* yTickMin = nullptr;
    ui::LineControl* yTickMax = nullptr;
    ui::LineControl* xTick[4] = {};  // "xTick(0)".."xTick(3)"
    ui::LineControl* x_axis = nullptr;
    ui::LineControl* y_axis = nullptr;
    QLabel* lbl_xMin = nullptr;
    QLabel* lbl_xMax = nullptr;
    QLabel* lbl_yMin = nullptr;
    QLabel* lbl_yMax = nullptr;
    QLabel* lblx[4] = {};  // "lblx(0)".."lblx(3)"
    QLabel* lbl_xAxis = nullptr;
    QLabel* lbl_yAxis = nullptr;
    QWidget* Frame_Info = nullptr;
    ui::ShapeControl* box[4] = {};  // legend rows 1..4: box1..box4
    QLabel* lblBox[4] = {};         // lblBox1..lblBox4
    // The growth rate of the copies' distance, under the distance chart. Optional: a window
    // without it draws every chart all the same.
    QLabel* lblLyapunov = nullptr;

    // Looks every control up by its objectName; a missing one stays nullptr.
    static ChartControls find(const QObject& form);
    // Whether every control was found. The drawing operations do nothing without them all.
    bool complete() const;
};

// The value frame and the axis crossing, in picGraph's own pixels (origin top-left, y down).
// Kept from one redraw to the next.
struct ChartFrame {
    std::int32_t xLeftPix = 0, xRightPix = 0;  // xTickMin.x1, xTickMax.x1
    std::int32_t yTopPix = 0, yBottomPix = 0;  // yTickMax.y1, yTickMin.y1
    double xMin = 0.0, xMax = 0.0;             // values at xLeftPix, xRightPix
    double yMin = 0.0, yMax = 0.0;             // values at yBottomPix, yTopPix
    std::int32_t xAxisY = 0;                   // row of the horizontal axis
    std::int32_t yAxisX = 0;                   // column of the vertical axis
    bool axesDetached = false;                 // the crossing lies outside the value frame
    // A pen whose last value was not a finite number is lifted: no segment leads from it,
    // and the next finite value starts the curve afresh. Index as the pens (1..4).
    bool penLifted[5] = {};
    // The distance chart's block has the copies apart at some shown sample.
    bool copiesApart = true;
    // The chart whose block wrote the end labels. After Stop they stay for that chart only:
    // another chart's axes would read as its values.
    ChartKind labelledKind = ChartKind::none;
};

// What a redraw or a tick reads of the controller's state. The pointers must point at the
// controller's own block, ranges, coefficients and parameters (graphTime is params->graphTime).
struct ChartRun {
    const TrajectoryBlock* block = nullptr;
    const ChartRanges* ranges = nullptr;
    const Coefficients* coefficients = nullptr;
    const ModelParams* params = nullptr;
    std::int32_t blockCount = 0;
    // The block's sample 0 lies (blockCount - 1) graph times plus this after Start: a block
    // begun by "Visa" in mid-block follows one that was played only in part.
    double blockStartShift = 0.0;
    std::int32_t playIndex = 0;
    std::int32_t blockSteps = 0;
    std::int32_t samplesPerTick = 0;
    std::int32_t ticksPerBlock = 0;
    bool butterflyOn = false;
    bool neverStarted = true;
    bool realTime = true;              // chk_RealTime checked
    bool posAbs = false;               // opt_PosAbs selected (else opt_PosRel)
    ChartKind kind = ChartKind::none;  // chartKindFromButtons(form, butterflyOn)
    bool curves = true;                // false: a redraw stops before the ticks are replayed
    // The growth rate fitted since Start, shown with the distance chart; none shows "λ: –".
    const LyapunovFit* lyapunov = nullptr;
};

// Clears the chart and rebuilds it for the current block: legend, ranges, pens on the block's
// first point, axes, then the ticks already played (real time) or the whole block. With
// blockCount 0 it shows the legend and axes only. The caller has already put picTrindel at the
// side-panel top, hidden the energy panel and the torus, and shown picGraph.
void redrawChart(const ChartControls& controls, ChartFrame& frame, PenSet& pens,
                 EnergySet& energies, const ChartRun& run, const QLocale& locale = QLocale());

// What a redraw does to the frame, the pens and the energies before it replays the ticks: the
// value frame read off the tick controls, the ranges of the block and the pens on its first
// point. No control is touched, so this may run for a block that is not shown yet.
void placeCurveStart(const ChartControls& controls, ChartFrame& frame, PenSet& pens,
                     EnergySet& energies, const ChartRun& run);

// Draws tick k (k >= 1) of the current block: one segment per series from where its pen
// stood. Fills `energies` from copy 1's state at the tick, whatever the kind. A tick whose
// sample lies beyond the block draws nothing and moves no pen.
void plotChartTick(const ChartControls& controls, ChartFrame& frame, PenSet& pens,
                   EnergySet& energies, const ChartRun& run, std::int32_t k);

// lblLyapunov while the distance chart is shown, hidden with any other: the fitted growth
// rate, or, for a block whose copies coincide throughout, that there is no distance to draw.
void showLyapunov(const ChartControls& controls, const ChartFrame& frame, const ChartRun& run,
                  const QLocale& locale = QLocale());

// Where the axes cross: fixed places before the first Start, the value 0 on both axes while a
// block is shown, and unchanged after Stop. Needs the frame's ranges already set.
void computeAxisCrossing(const ChartControls& controls, ChartFrame& frame, const ChartRun& run);

// Places the axis lines, ticks, captions and tick labels for the crossing computed before;
// only xAxisY, yAxisX and axesDetached of the frame change.
void layoutAxes(const ChartControls& controls, ChartFrame& frame, const ChartRun& run,
                const QLocale& locale = QLocale());

// A tick or end label: one decimal, the locale's decimal separator, no grouping, "-" for
// negatives, none on a value that rounds to zero. Empty for a value that is not a finite
// number.
QString tickLabel(double value, const QLocale& locale);

// A time tick label: written as tickLabel writes it, but with as many decimals as the time
// needs to be exact, up to three; beyond that it is rounded to three. So the ticks of a short
// block each tell their own time, and those one decimal writes exactly read as before.
QString timeTickLabel(double seconds, const QLocale& locale);

}  // namespace trindel::charts
