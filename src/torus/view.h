#pragma once
// The torus panel: the shaded torus copied from its hidden buffer, the path of copy 1 drawn
// over it tick by tick, the helper lines, the two direction arcs and the start marker.
// Everything drawn here goes onto picTorus; the cell table says what lies on the front.

#include <cstdint>

#include "model/pens.h"
#include "model/trajectory.h"
#include "torus/cells.h"
#include "torus/geometry.h"
#include "ui/surface.h"

class QCheckBox;
class QLabel;
class QObject;

namespace trindel::torus {

// The controls the torus view draws on, reads or moves, found by name on the layout window.
// A control that is missing is left alone: a missing check box counts as unchecked.
struct TorusControls {
    ui::DrawingSurface* picTorus = nullptr;
    ui::DrawingSurface* picTorusBuffer = nullptr;
    QCheckBox* chk_circles = nullptr;
    QCheckBox* chk_backside = nullptr;
    QLabel* lblTorusArm1 = nullptr;
    QLabel* lblTorusArm2 = nullptr;

    static TorusControls find(const QObject& form);
};

// What a redraw or a tick reads of the run: the current block and how it is played back.
struct TorusRun {
    const TrajectoryBlock* block = nullptr;
    std::int32_t blockCount = 0;  // 0: nothing computed since the last stop
    std::int32_t playIndex = 0;
    std::int32_t blockSteps = 0;
    std::int32_t samplesPerTick = 0;
    std::int32_t ticksPerBlock = 0;
    bool realTime = false;                        // chk_RealTime
    bool posAbs = false;                          // opt_PosAbs: arm 2's angle from the plumb line
    double startAngle1 = 0.0, startAngle2 = 0.0;  // copy 1's starting angles (rad)
    bool curves = true;  // false: a redraw stops before the ticks are replayed
};

// Clears the buffer and paints every visible cell's spans in its colour; later cells win
// where neighbours share a pixel.
void paintTorusBuffer(const TorusModel& model, ui::DrawingSurface& buffer);

// The full redraw of the panel: cleared, pen 0 placed on sample 1, the shaded torus, the arcs
// and start marker while nothing is computed, the helper lines if asked for, then the part of
// the block already played (real time) or the whole block. Showing picTorus and hiding the
// other side panels is the controller's part, done before it calls this.
void redrawTorus(const TorusControls& controls, const TorusModel& model, PenSet& pens,
                 const TorusRun& run);

// Tick n: moves pen 0 to sample samplesPerTick * n of copy 1 and draws the segment to it,
// 2 px on the front when either check box is checked, 1 px otherwise, 1 px on the back only
// with "Baksida". Ticks count from 1. A tick whose sample lies outside 1..blockSteps, or
// whose angles are not finite, draws nothing and leaves the pen where it was.
void plotTorusTick(const TorusControls& controls, const TorusModel& model, PenSet& pens,
                   const TorusRun& run, std::int32_t n);

// Meridians and parallels over the front of the torus.
void drawTorusGrid(const TorusControls& controls, const TorusModel& model);

// The arcs from the front-most point of the outer equator in the directions in which arm 1's
// and arm 2's angles grow, with the labels "Arm1" and "Arm2" moved beside them and shown.
void drawTorusArrows(const TorusControls& controls, const TorusModel& model);

// A black dot where the state lies on the front, a ring on the back with "Baksida", else
// nothing; nothing either for angles that are not finite.
void drawStartMarker(const TorusControls& controls, const TorusModel& model, double theta1,
                     double theta2, bool posAbs);

}  // namespace trindel::torus
