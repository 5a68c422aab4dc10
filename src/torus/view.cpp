#include "torus/view.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace trindel::torus {

namespace {

constexpr ui::Colour kPathColour = ui::BLACK;
constexpr ui::Colour kGridColour = ui::rgb(50, 50, 50);
constexpr int kMarkerRadius = 3;
constexpr int kArcWidth = 3;
constexpr int kLabelGap = 4;  // pixels between an arc's end and its label

// Helper lines: 20 meridians a tenth of a half turn apart, 12 parallels a sixth apart.
constexpr int kMeridians = 20;
constexpr double kMeridianStep = PI / 10;
constexpr int kParallels = 12;
constexpr double kParallelStep = PI / 6;

// The arcs start at the front-most point of the outer equator and reach this far.
constexpr double kArcStartU = -PI / 2;
constexpr double kRingArcEnd = 2 * PI / 55;
constexpr double kTubeArcEnd = 2 * PI / 16;

bool checked(const QCheckBox* box) {
    return box != nullptr && box->isChecked();
}

Pixel meshPixel(const TorusModel& model, double u, double v) {
    return torusPixel(model, tiltPoint(model, torusPoint(u, v)));
}

bool onFront(const TorusModel& model, double u, double v) {
    const CellIndex c = torusCellIndex(model, u, v);
    return model.cell(c.i, c.j).visible;
}

// Where a state of the arms lands on the panel. The angles are reduced to one turn first, so
// the pixel and the cell of a state of many turns come from the same mesh node.
struct PathPoint {
    bool finite = false;
    Pixel pixel;
    bool front = false;
};

PathPoint locate(const TorusModel& model, double theta1, double theta2, bool posAbs) {
    const TorusAngles a = torusAngles(theta1, theta2, posAbs);
    if (!std::isfinite(a.u) || !std::isfinite(a.v))
        return {};
    const double u = wrapTurn(a.u);
    const double v = wrapTurn(a.v);
    return {true, meshPixel(model, u, v), onFront(model, u, v)};
}

// The last sample of copy 1 that a tick may read: the run's block length, but never past
// what the block holds.
std::int64_t lastSample(const TorusRun& run) {
    if (run.block == nullptr)
        return -1;
    return std::min<std::int64_t>(run.blockSteps, run.block->blockSteps());
}

// The last tick whose sample lies inside the block.
std::int32_t lastTick(const TorusRun& run) {
    if (run.samplesPerTick <= 0 || lastSample(run) < 0)
        return 0;
    return static_cast<std::int32_t>(lastSample(run) / run.samplesPerTick);
}

// Pen 0 starts on sample 1 without drawing; a block without sample 1, or whose sample 1 has
// no finite angles, leaves it where it was.
void placePen(const TorusModel& model, PenSet& pens, const TorusRun& run) {
    if (lastSample(run) < 1)
        return;
    const PathPoint p = locate(model, run.block->angle1(1, 1), run.block->angle2(1, 1), run.posAbs);
    if (!p.finite)
        return;
    pens.penX[0] = p.pixel.x;
    pens.penY[0] = p.pixel.y;
}

void line(ui::DrawingSurface& surface, const Pixel& from, const Pixel& to, ui::Colour colour) {
    surface.line(from.x, from.y, to.x, to.y, colour);
}

// Places a label with its top-left corner at `at` (canvas pixels of the panel), kept inside
// the panel.
void placeLabel(QLabel* label, const ui::DrawingSurface& panel, QPoint at) {
    if (label == nullptr)
        return;
    at.setX(std::clamp(at.x(), 0, std::max(0, panel.scaleWidth() - label->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, panel.scaleHeight() - label->height())));
    QWidget* canvas = panel.canvas();
    QWidget* parent = label->parentWidget();
    if (parent != nullptr && parent != canvas)
        at = parent->mapFromGlobal(canvas->mapToGlobal(at));
    label->move(at);
    label->setVisible(true);
}

// One helper line: `steps` mesh steps of (du, dv) from (u, v), each segment drawn when it
// ends on the front.
void drawGridLine(ui::DrawingSurface& pic, const TorusModel& model, double u, double v, double du,
                  double dv, std::int32_t steps) {
    Pixel previous = meshPixel(model, u, v);
    for (std::int32_t m = 1; m <= steps; ++m) {
        u += du;
        v += dv;
        const Pixel p = meshPixel(model, u, v);
        if (onFront(model, u, v))
            line(pic, previous, p, kGridColour);
        previous = p;
    }
}

void drawMeridians(ui::DrawingSurface& pic, const TorusModel& model) {
    double u = 0.0;
    for (int k = 0; k < kMeridians; ++k, u += kMeridianStep)
        drawGridLine(pic, model, u, 0.0, 0.0, tubeStep, model.tubeSteps);
}

void drawParallels(ui::DrawingSurface& pic, const TorusModel& model) {
    double v = 0.0;
    for (int k = 0; k < kParallels; ++k, v += kParallelStep)
        drawGridLine(pic, model, 0.0, v, ringStep, 0.0, model.ringSteps);
}

// The last mesh step an arc of that length reaches. Both arcs end on a mesh node, so a
// rounding tolerance keeps that node from being dropped.
int arcSteps(double arcEnd, double step) {
    return static_cast<int>(std::floor(arcEnd / step + 1e-9));
}

}  // namespace

TorusControls TorusControls::find(const QObject& form) {
    TorusControls c;
    c.picTorus = form.findChild<ui::DrawingSurface*>(QStringLiteral("picTorus"));
    c.picTorusBuffer = form.findChild<ui::DrawingSurface*>(QStringLiteral("picTorusBuffer"));
    c.chk_circles = form.findChild<QCheckBox*>(QStringLiteral("chk_circles"));
    c.chk_backside = form.findChild<QCheckBox*>(QStringLiteral("chk_backside"));
    c.lblTorusArm1 = form.findChild<QLabel*>(QStringLiteral("lblTorusArm1"));
    c.lblTorusArm2 = form.findChild<QLabel*>(QStringLiteral("lblTorusArm2"));
    return c;
}

void paintTorusBuffer(const TorusModel& model, ui::DrawingSurface& buffer) {
    buffer.clear();
    buffer.setDrawWidth(1);
    if (!model.ready())
        return;
    for (std::int32_t i = 0; i < model.ringSteps; ++i) {
        for (std::int32_t j = 0; j < model.tubeSteps; ++j) {
            const TorusCell& cell = model.cell(i, j);
            if (!cell.visible)
                continue;
            for (std::int32_t r = 0; r < cell.spanRows; ++r) {
                const auto row = static_cast<std::size_t>(r);
                buffer.fillRow(cell.spanTop + r, cell.spanLeft[row], cell.spanRight[row],
                               cell.colour);
            }
        }
    }
}

void redrawTorus(const TorusControls& controls, const TorusModel& model, PenSet& pens,
                 const TorusRun& run) {
    if (controls.picTorus == nullptr)
        return;
    ui::DrawingSurface& pic = *controls.picTorus;
    pic.clear();
    if (model.ready())
        placePen(model, pens, run);
    if (controls.picTorusBuffer != nullptr)
        pic.assignImage(*controls.picTorusBuffer);
    if (!model.ready())
        return;
    if (run.blockCount == 0) {
        drawTorusArrows(controls, model);
        drawStartMarker(controls, model, run.startAngle1, run.startAngle2, run.posAbs);
    }
    if (checked(controls.chk_circles))
        drawTorusGrid(controls, model);
    if (run.blockCount <= 0 || !run.curves)
        return;
    // Ticks stop at the last one whose sample lies inside the block: with a graph time that
    // is not a whole number of ticks, the block ends part-way through its last tick.
    std::int32_t ticks = 0;
    if (!run.realTime) {
        ticks = run.ticksPerBlock;
    } else if (run.playIndex > 0 && run.playIndex < run.blockSteps && run.samplesPerTick > 0) {
        ticks = roundHalfEven(static_cast<double>(run.playIndex) / run.samplesPerTick);
    }
    ticks = std::min(ticks, lastTick(run));
    for (std::int32_t n = 1; n <= ticks; ++n)
        plotTorusTick(controls, model, pens, run, n);
}

void plotTorusTick(const TorusControls& controls, const TorusModel& model, PenSet& pens,
                   const TorusRun& run, std::int32_t n) {
    if (controls.picTorus == nullptr || !model.ready() || run.samplesPerTick <= 0)
        return;
    // Ticks count from 1: sample 0 closes the previous block and is never a path point.
    const std::int64_t sample = std::int64_t{run.samplesPerTick} * n;
    if (n < 1 || sample > lastSample(run))
        return;
    const auto s = static_cast<std::int32_t>(sample);
    const PathPoint p = locate(model, run.block->angle1(1, s), run.block->angle2(1, s), run.posAbs);
    if (!p.finite)
        return;
    pens.penPrevX[0] = pens.penX[0];
    pens.penPrevY[0] = pens.penY[0];
    pens.penX[0] = p.pixel.x;
    pens.penY[0] = p.pixel.y;
    // A segment is judged by its end point alone.
    const bool anyOverlay = checked(controls.chk_circles) || checked(controls.chk_backside);
    int width = 0;
    if (p.front) {
        width = anyOverlay ? 2 : 1;
    } else if (checked(controls.chk_backside)) {
        width = 1;
    } else {
        return;  // on the back, not asked for: the pen has moved, nothing is drawn
    }
    controls.picTorus->setDrawWidth(width);
    controls.picTorus->line(pens.penPrevX[0], pens.penPrevY[0], pens.penX[0], pens.penY[0],
                            kPathColour);
}

void drawTorusGrid(const TorusControls& controls, const TorusModel& model) {
    if (controls.picTorus == nullptr || !model.ready())
        return;
    controls.picTorus->setDrawWidth(1);
    drawMeridians(*controls.picTorus, model);
    drawParallels(*controls.picTorus, model);
}

void drawTorusArrows(const TorusControls& controls, const TorusModel& model) {
    if (controls.picTorus == nullptr || !model.ready())
        return;
    ui::DrawingSurface& pic = *controls.picTorus;
    pic.setDrawWidth(kArcWidth);
    const Pixel start = meshPixel(model, kArcStartU, 0.0);
    Pixel ringEnd = start;
    for (int m = 1; m <= arcSteps(kRingArcEnd, ringStep); ++m) {
        const Pixel p = meshPixel(model, kArcStartU + m * ringStep, 0.0);
        line(pic, ringEnd, p, kPathColour);
        ringEnd = p;
    }
    Pixel tubeEnd = start;
    for (int m = 1; m <= arcSteps(kTubeArcEnd, tubeStep); ++m) {
        const Pixel p = meshPixel(model, kArcStartU, m * tubeStep);
        line(pic, tubeEnd, p, kPathColour);
        tubeEnd = p;
    }
    pic.setDrawWidth(1);
    // "Arm1" to the right of the ring arc's tip, "Arm2" to the left of the tube arc's tip,
    // each centred on its tip's row, so neither covers an arc.
    if (QLabel* arm1 = controls.lblTorusArm1)
        placeLabel(arm1, pic, QPoint(ringEnd.x + kLabelGap, ringEnd.y - arm1->height() / 2));
    if (QLabel* arm2 = controls.lblTorusArm2)
        placeLabel(arm2, pic,
                   QPoint(tubeEnd.x - kLabelGap - arm2->width(), tubeEnd.y - arm2->height() / 2));
}

void drawStartMarker(const TorusControls& controls, const TorusModel& model, double theta1,
                     double theta2, bool posAbs) {
    if (controls.picTorus == nullptr || !model.ready())
        return;
    const PathPoint p = locate(model, theta1, theta2, posAbs);
    if (!p.finite)
        return;
    ui::DrawingSurface& pic = *controls.picTorus;
    pic.setDrawWidth(1);
    if (p.front) {
        pic.setFillStyle(ui::DrawingSurface::FillStyle::solid);
        pic.setFillColour(kPathColour);
    } else if (checked(controls.chk_backside)) {
        pic.setFillStyle(ui::DrawingSurface::FillStyle::hollow);
    } else {
        return;
    }
    pic.circle(p.pixel.x, p.pixel.y, kMarkerRadius, kPathColour);
}

}  // namespace trindel::torus
