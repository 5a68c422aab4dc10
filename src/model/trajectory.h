#pragma once
// One block of motion: copy 1 (as entered) and, in butterfly mode, copy 2 (the perturbed copy),
// samples 0..blockSteps, 0.001 s apart. Copies are numbered from 1; there is no copy 0.

#include <cassert>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/params.h"

namespace trindel {

// One sample of one copy: theta1, theta2 (relative to arm 1), omega1, omega2.
struct Sample {
    double angle1 = 0.0, angle2 = 0.0, rate1 = 0.0, rate2 = 0.0;
};

class TrajectoryBlock {
  public:
    static constexpr int maxCopies = 2;

    // Re-creates the arrays for copies 1..copies (1 or 2) and samples 0..blockSteps, all zero.
    // A negative count is taken as 0. The old arrays are freed before the new ones are made, so
    // that a long block never holds both at once; if the new size cannot be held, this throws
    // std::bad_alloc and leaves the block empty, as before its first resize.
    void resize(std::int32_t blockSteps, int copies = maxCopies);
    // As resize, but the samples are left as the memory comes: for a block whose every sample
    // is written before it is read. Nothing is written, so a long block's pages are only taken
    // from the system as the integration first writes them. (Debug builds fill them with NaN,
    // so that a sample read before it was written shows.)
    void resizeForOverwrite(std::int32_t blockSteps, int copies = maxCopies);
    // Frees the arrays: no samples at all (blockSteps() is -1, copies() is 0).
    void clear();
    std::int32_t blockSteps() const { return steps_; }
    int copies() const { return copies_; }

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
        assert(copy >= 1 && copy <= copies_ && sample >= 0 && sample <= steps_);
        return (static_cast<std::size_t>(copy - 1) * (static_cast<std::size_t>(steps_) + 1) +
                static_cast<std::size_t>(sample)) *
               VALUES;
    }

    // Makes the values of a vector's resize as `new double` does: without writing them.
    template <class T>
    struct UnfilledAllocator : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = UnfilledAllocator<U>;
        };
        UnfilledAllocator() = default;
        template <class U>
        UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}
        template <class U>
        void construct(U* p) noexcept {
            ::new (static_cast<void*>(p)) U;
        }
        template <class U, class... Args>
        void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };
    void allocate(std::int32_t blockSteps, int copies);

    std::int32_t steps_ = -1;
    int copies_ = 0;
    std::vector<double, UnfilledAllocator<double>> data_;
};

Sample sampleAt(const TrajectoryBlock& block, int copy, std::int32_t sample);
void setSample(TrajectoryBlock& block, int copy, std::int32_t sample, const Sample& value);

// Integrates copy 1 (and copy 2 when butterflyOn and the block holds it) from its sample 0 over
// `steps` classic RK4 steps of dt. Steps beyond the block's size are not taken; steps <= 0
// changes nothing. Copy 2 is left untouched unless butterflyOn. A step allocates nothing.
void integrateBlock(TrajectoryBlock& block, const Coefficients& c, const ModelParams& p, double dt,
                    std::int32_t steps, bool butterflyOn);

// Integrates samples first + 1 .. last of one copy from its sample `first` (clamped to the
// block). A step depends on nothing but the sample before it, so a block integrated piece by
// piece, or copy by copy on different threads, is bit for bit the block integrateBlock makes.
void integrateCopy(TrajectoryBlock& block, int copy, const Coefficients& c, const ModelParams& p,
                   double dt, std::int32_t first, std::int32_t last);

}  // namespace trindel
