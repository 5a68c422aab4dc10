#pragma once
// One block of motion: copies 0..2 (1 = as entered, 2 = the butterfly copy, 0 unused),
// samples 0..blockSteps, 0.001 s apart.

#include <cstdint>
#include <vector>

#include "model/params.h"

namespace trindel {

class TrajectoryBlock {
  public:
    static constexpr int copies = 3;

    // Re-creates the arrays for samples 0..blockSteps, all zero. A negative count is taken as 0.
    // A size that cannot be held throws std::bad_alloc and leaves the block as it was.
    // Until the first resize the block has no samples at all (blockSteps() is -1).
    void resize(std::int32_t blockSteps);
    std::int32_t blockSteps() const { return steps_; }

    double& angle1(int copy, std::int32_t sample) { return data_[index(copy, sample)]; }
    double& angle2(int copy, std::int32_t sample) { return data_[index(copy, sample) + 1]; }
    double& rate1(int copy, std::int32_t sample) { return data_[index(copy, sample) + 2]; }
    double& rate2(int copy, std::int32_t sample) { return data_[index(copy, sample) + 3]; }
    double angle1(int copy, std::int32_t sample) const { return data_[index(copy, sample)]; }
    double angle2(int copy, std::int32_t sample) const { return data_[index(copy, sample) + 1]; }
    double rate1(int copy, std::int32_t sample) const { return data_[index(copy, sample) + 2]; }
    double rate2(int copy, std::int32_t sample) const { return data_[index(copy, sample) + 3]; }

  private:
    // The four values of a sample lie side by side, the samples of a copy one after another:
    // a step writes one run of memory, and a scan reads one.
    static constexpr std::size_t VALUES = 4;
    std::size_t index(int copy, std::int32_t sample) const {
        return (static_cast<std::size_t>(copy) * (static_cast<std::size_t>(steps_) + 1) +
                static_cast<std::size_t>(sample)) *
               VALUES;
    }

    std::int32_t steps_ = -1;
    std::vector<double> data_;
};

// Integrates copy 1 (and copy 2 when butterflyOn) from its sample 0 over `steps` classic
// RK4 steps of dt. Steps beyond the block's size are not taken; steps <= 0 changes nothing.
// Copy 2 is left untouched unless butterflyOn. A step allocates nothing.
void integrateBlock(TrajectoryBlock& block, const Coefficients& c, const ModelParams& p, double dt,
                    std::int32_t steps, bool butterflyOn);

}  // namespace trindel
