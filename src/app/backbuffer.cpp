/*
 * Draws the whole picture of a chart or torus block piece by piece on a private surface, so that
 * it can be handed over finished when the block's turn comes. A begin call draws the start of the
 * picture and notes the state it was drawn from, and advance then adds ticks. moveTo points the
 * job at the block's new address, and a finish call draws what is left and copies the image to the
 * shown surface. It does so only if the caller's state equals the noted one; otherwise it returns
 * false.
 */
#include "app/backbuffer.h"

#include <QCheckBox>
#include <algorithm>

#include "model/numbers.h"

namespace trindel {

namespace {

bool isChecked(const QCheckBox* box) {
    return box != nullptr && box->isChecked();
}

// What the ticks of a chart read of its frame: all of it but the axis crossing.
bool sameValueFrame(const charts::ChartFrame& a, const charts::ChartFrame& b) {
    return a.xLeftPix == b.xLeftPix && a.xRightPix == b.xRightPix && a.yTopPix == b.yTopPix &&
           a.yBottomPix == b.yBottomPix && sameBits(a.xMin, b.xMin) && sameBits(a.xMax, b.xMax) &&
           sameBits(a.yMin, b.yMin) && sameBits(a.yMax, b.yMax) &&
           sameBits(a.penLifted, b.penLifted);
}

// The block count matters only as zero or not. The block, params, coefficients and ranges pointers
// are left out here: finishChart compares the block by address and the others by value.
bool sameChartRun(const charts::ChartRun& a, const charts::ChartRun& b) {
    return (a.blockCount > 0) == (b.blockCount > 0) && a.playIndex == b.playIndex &&
           a.blockSteps == b.blockSteps && a.samplesPerTick == b.samplesPerTick &&
           a.ticksPerBlock == b.ticksPerBlock && a.butterflyOn == b.butterflyOn &&
           a.neverStarted == b.neverStarted && a.realTime == b.realTime && a.posAbs == b.posAbs &&
           a.kind == b.kind && a.curves == b.curves;
}

bool sameTorusRun(const torus::TorusRun& a, const torus::TorusRun& b) {
    return (a.blockCount > 0) == (b.blockCount > 0) && a.playIndex == b.playIndex &&
           a.blockSteps == b.blockSteps && a.samplesPerTick == b.samplesPerTick &&
           a.ticksPerBlock == b.ticksPerBlock && a.realTime == b.realTime && a.posAbs == b.posAbs &&
           sameBits(a.startAngle1, b.startAngle1) && sameBits(a.startAngle2, b.startAngle2) &&
           a.curves == b.curves;
}

}  // namespace

BackBuffer::BackBuffer() = default;
BackBuffer::~BackBuffer() = default;

// A job number of 0 means no picture is held, and the other methods test for it. The surface is
// kept for the next job, while the block pointers are cleared because the blocks are not owned
// here.
void BackBuffer::drop() {
    job_ = 0;
    taken_ = false;
    chartRun_.block = nullptr;
    torusRun_.block = nullptr;
}

// The same size and ratio as the shown surface, so that every stroke lands on the same device
// pixels.
void BackBuffer::fitTo(const ui::DrawingSurface& shown) {
    if (!surface_)
        surface_ = std::make_unique<ui::DrawingSurface>();
    surface_->resize(shown.size());
    surface_->setRatioOverride(shown.pictureRatio());
}

// False before the first job, and also when the shown surface has changed size or ratio since the
// picture was begun.
bool BackBuffer::fits(const ui::DrawingSurface& shown) const {
    return surface_ && surface_->size() == shown.size() &&
           surface_->pictureRatio() == shown.pictureRatio() &&
           surface_->deviceImage().size() == shown.deviceImage().size();
}

// Reads the live check boxes through the copied pointers, so the boxes must outlive the job.
bool BackBuffer::sameBoxes() const {
    return isChecked(torusControls_.chk_circles) == circles_ &&
           isChecked(torusControls_.chk_backside) == backside_;
}

void BackBuffer::beginChart(std::uint64_t job, const charts::ChartControls& shown,
                            const charts::ChartFrame& frame, const PenSet& pens,
                            const EnergySet& energies, const charts::ChartRun& run) {
    // Dropping first means that a refused begin leaves no older picture behind to be finished by
    // mistake.
    drop();
    if (job == 0 || !shown.complete() || run.kind == charts::ChartKind::none)
        return;
    fitTo(*shown.picGraph);
    surface_->clear();
    view_ = View::chart;
    // The job runs over many ticks, so it draws from its own copies; the caller may change its
    // values meanwhile, and finishChart then sees the difference.
    params_ = *run.params;
    coefficients_ = *run.coefficients;
    ranges_ = *run.ranges;
    chartRun_ = run;
    chartRun_.params = &params_;
    chartRun_.coefficients = &coefficients_;
    chartRun_.ranges = &ranges_;
    chartRun_.curves = true;
    chartControls_ = shown;
    chartControls_.picGraph = surface_.get();
    // The state before placing is kept apart from the running one, because finishChart checks both
    // where the caller began and where placing the curve start led.
    pensBefore_ = pens_ = pens;
    energiesBefore_ = energies_ = energies;
    std::copy(std::begin(frame.penLifted), std::end(frame.penLifted), liftedBefore_);
    frame_ = frame;
    charts::placeCurveStart(chartControls_, frame_, pens_, energies_, chartRun_);
    pensPlaced_ = pens_;
    framePlaced_ = frame_;
    next_ = 1;
    last_ = run.ticksPerBlock;
    job_ = job;
}

void BackBuffer::beginTorus(std::uint64_t job, const torus::TorusControls& shown,
                            const torus::TorusModel& model, const PenSet& pens,
                            const torus::TorusRun& run) {
    drop();
    if (job == 0 || shown.picTorus == nullptr || !model.ready())
        return;
    fitTo(*shown.picTorus);
    view_ = View::torus;
    torusControls_ = shown;
    torusControls_.picTorus = surface_.get();
    circles_ = isChecked(shown.chk_circles);
    backside_ = isChecked(shown.chk_backside);
    // Only the address is kept: the model must outlive the job, and finishTorus accepts no other
    // instance.
    model_ = &model;
    torusRun_ = run;
    pensBefore_ = pens_ = pens;
    // The redraw's own first part: cleared, the shaded torus, the helper lines, the pen placed.
    torusRun_.curves = false;
    torus::redrawTorus(torusControls_, model, pens_, torusRun_);
    torusRun_.curves = true;
    pensPlaced_ = pens_;
    next_ = 1;
    last_ = run.ticksPerBlock;
    job_ = job;
}

void BackBuffer::advance(std::int32_t ticks) {
    if (job_ == 0)
        return;
    if (view_ == View::torus && !sameBoxes()) {
        drop();  // what the rest would be drawn with differs from what was drawn already
        return;
    }
    // Clamped to what remains: with next_ 491, last_ 500 and 20 ticks asked for, end is 501 and
    // ten are drawn. A negative count, or a finished picture, draws nothing.
    const std::int32_t end = next_ + std::min(std::max(ticks, 0), last_ - next_ + 1);
    for (; next_ < end; ++next_) {
        if (view_ == View::chart) {
            charts::plotChartTick(chartControls_, frame_, pens_, energies_, chartRun_, next_);
        } else {
            torus::plotTorusTick(torusControls_, *model_, pens_, torusRun_, next_);
        }
    }
}

// Later ticks read their samples from this address, and the finish calls compare it with the run's
// block, so it must hold the same samples as the block begun with.
void BackBuffer::moveTo(const TrajectoryBlock& block) {
    chartRun_.block = &block;
    torusRun_.block = &block;
    taken_ = true;
}

bool BackBuffer::finishChart(const charts::ChartControls& shown, charts::ChartFrame& frame,
                             PenSet& pens, EnergySet& energies, const charts::ChartRun& run,
                             const PenSet& pensBefore, const EnergySet& energiesBefore,
                             const bool (&liftedBefore)[5]) {
    // The picture was begun with curves on, so the flag is set in a copy to keep it from failing
    // the comparison.
    charts::ChartRun full = run;
    full.curves = true;
    if (job_ == 0 || view_ != View::chart || !shown.complete() || run.block != chartRun_.block ||
        !sameChartRun(full, chartRun_) || !sameBits(*run.params, params_) ||
        !sameBits(*run.coefficients, coefficients_) || !sameBits(*run.ranges, ranges_) ||
        !sameBits(pensBefore, pensBefore_) || !sameBits(energiesBefore, energiesBefore_) ||
        !sameBits(liftedBefore, liftedBefore_) || !sameBits(pens, pensPlaced_) ||
        !sameValueFrame(frame, framePlaced_) || !fits(*shown.picGraph)) {
        // A refusal changes neither the caller's state nor the held picture.
        return false;
    }
    // Since next_ starts at 1, asking for last_ ticks covers whatever is left.
    advance(last_);
    shown.picGraph->assignImage(*surface_);
    pens = pens_;
    // Only the lifted flags go back: the frame's limits were just found equal, and the axis
    // crossing stays the caller's own.
    std::copy(std::begin(frame_.penLifted), std::end(frame_.penLifted), frame.penLifted);
    energies = energies_;
    drop();
    return true;
}

bool BackBuffer::finishTorus(const torus::TorusControls& shown, const torus::TorusModel& model,
                             PenSet& pens, const torus::TorusRun& run, const PenSet& pensBefore) {
    torus::TorusRun full = run;
    full.curves = true;
    // The boxes are checked before drawing the rest, since advance would drop the job on a
    // mismatch and leave the image unfinished.
    if (job_ == 0 || view_ != View::torus || shown.picTorus == nullptr || &model != model_ ||
        run.block != torusRun_.block || !sameTorusRun(full, torusRun_) || !sameBoxes() ||
        !sameBits(pensBefore, pensBefore_) || !sameBits(pens, pensPlaced_) ||
        !fits(*shown.picTorus)) {
        return false;
    }
    advance(last_);
    shown.picTorus->assignImage(*surface_);
    pens = pens_;
    drop();
    return true;
}

}  // namespace trindel
