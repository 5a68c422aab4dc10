#pragma once
// The next block's whole picture, drawn ahead while the current block plays without real-time
// drawing: a few hundred ticks per timer tick onto a hidden surface of the shown one's size and
// ratio. At the block end the redraw leaves the curves out and the picture is copied over, when
// it was drawn from exactly what the redraw would have drawn from; otherwise the redraw draws
// the curves as it always has. The pixels, pens and frame come out the same either way.

#include <cstdint>
#include <memory>

#include "charts/chart.h"
#include "model/energy.h"
#include "model/params.h"
#include "model/pens.h"
#include "model/ranges.h"
#include "torus/cells.h"
#include "torus/view.h"
#include "ui/surface.h"

namespace trindel {

class BackBuffer {
  public:
    BackBuffer();
    ~BackBuffer();
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    // The worker's job the picture is drawn for; 0 when there is none.
    std::uint64_t job() const { return job_; }
    bool complete() const { return job_ != 0 && next_ > last_; }
    void drop();

    // Starts the chart of `run`, whose block is the one prepared by `job`, from the frame, pens
    // and energies as they stand. The run's parameters, coefficients and ranges are copied.
    void beginChart(std::uint64_t job, const charts::ChartControls& shown,
                    const charts::ChartFrame& frame, const PenSet& pens, const EnergySet& energies,
                    const charts::ChartRun& run);
    // Starts the torus of `run`, whose block is the one prepared by `job`.
    void beginTorus(std::uint64_t job, const torus::TorusControls& shown,
                    const torus::TorusModel& model, const PenSet& pens, const torus::TorusRun& run);
    // Draws up to `ticks` more ticks of the picture.
    void advance(std::int32_t ticks);
    // The prepared block has been taken over into `block`: it is read there from now on.
    void moveTo(const TrajectoryBlock& block);
    // The picture waits for the block end that took its block over.
    bool taken() const { return job_ != 0 && taken_; }

    // At the block end, once the redraw has left the curves out of `shown`: when the picture
    // was begun from the state the redraw began from (`pensBefore`, `energiesBefore`,
    // `liftedBefore`) and for the same run and surface, finishes it, shows it and leaves the
    // pens, frame and energies as the curves would have. False, touching nothing, otherwise.
    bool finishChart(const charts::ChartControls& shown, charts::ChartFrame& frame, PenSet& pens,
                     EnergySet& energies, const charts::ChartRun& run, const PenSet& pensBefore,
                     const EnergySet& energiesBefore, const bool (&liftedBefore)[5]);
    bool finishTorus(const torus::TorusControls& shown, const torus::TorusModel& model,
                     PenSet& pens, const torus::TorusRun& run, const PenSet& pensBefore);

  private:
    enum class View { chart, torus };
    void fitTo(const ui::DrawingSurface& shown);
    bool fits(const ui::DrawingSurface& shown) const;
    // The torus's check boxes as they stood when the picture was begun.
    bool sameBoxes() const;

    std::unique_ptr<ui::DrawingSurface> surface_;  // hidden, made when first needed
    std::uint64_t job_ = 0;
    View view_ = View::chart;
    std::int32_t next_ = 1;  // the next tick to draw
    std::int32_t last_ = 0;
    bool taken_ = false;

    // What the picture is drawn from, kept as it was when begun.
    ModelParams params_;
    Coefficients coefficients_;
    ChartRanges ranges_;
    PenSet pensBefore_;
    EnergySet energiesBefore_;
    bool liftedBefore_[5] = {};
    PenSet pensPlaced_;  // after the pens were put on the block's first point
    charts::ChartFrame framePlaced_;

    // The state the ticks drawn so far leave.
    charts::ChartControls chartControls_;
    charts::ChartFrame frame_;
    charts::ChartRun chartRun_;
    torus::TorusControls torusControls_;
    const torus::TorusModel* model_ = nullptr;
    torus::TorusRun torusRun_;
    bool circles_ = false, backside_ = false;
    PenSet pens_;
    EnergySet energies_;
};

}  // namespace trindel
