#include "app/blockworker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <system_error>

#include <sys/mman.h>

#include "model/drift.h"
#include "model/numbers.h"

namespace trindel {

namespace {

// Steps between two looks at whether the job was given up: about a millisecond of work.
constexpr std::int64_t PIECE = 4096;

// The inputs are compared byte for byte, which is bit for bit only without padding.
static_assert(sizeof(ModelParams) == (2 * 7 + 3) * sizeof(double));
static_assert(sizeof(Coefficients) == 12 * sizeof(double));
static_assert(sizeof(Sample) == 4 * sizeof(double));

// Tells whoever checks behind the integration how far it got.
void tell(std::atomic<std::int32_t>* progress, std::int32_t samples) {
    if (!progress)
        return;
    progress->store(samples, std::memory_order_release);
    progress->notify_all();
}

// One copy of `in` from its sample 0, a piece at a time; false when given up on the way.
bool integrateInPieces(TrajectoryBlock& block, int copy, const BlockInputs& in,
                       const std::atomic<bool>* cancel, const std::stop_token& stop,
                       std::atomic<std::int32_t>* progress = nullptr) {
    for (std::int64_t first = 0; first < in.steps; first += PIECE) {
        if ((cancel && cancel->load(std::memory_order_relaxed)) || stop.stop_requested()) {
            tell(progress, -1);
            return false;
        }
        const auto last =
            static_cast<std::int32_t>(std::min<std::int64_t>(first + PIECE, in.steps));
        integrateCopy(block, copy, in.coefficients, in.params, in.dt,
                      static_cast<std::int32_t>(first), last);
        tell(progress, last);
    }
    return true;
}

bool drifts(const TrajectoryBlock& block, const BlockInputs& in, int copy) {
    return copyEnergyDrifts(block, in.coefficients, in.params, in.steps, copy);
}

// A long block is written from end to end once per block: asked for in huge pages, its first
// writing takes a page fault every 2 MB rather than every 4 KB. The kernel may say no; the
// block is the same either way.
void adviseHugePages(TrajectoryBlock& block) {
    if (block.blockSteps() < 0)
        return;
    constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t{2} << 20;
    const auto first = reinterpret_cast<std::uintptr_t>(&block.angle1(1, 0));
    const auto end =
        reinterpret_cast<std::uintptr_t>(&block.rate2(block.copies(), block.blockSteps()) + 1);
    const std::uintptr_t from = (first + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    const std::uintptr_t to = end / HUGE_PAGE * HUGE_PAGE;
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace

bool sameInputs(const BlockInputs& a, const BlockInputs& b) {
    return sameBits(a.params, b.params) && sameBits(a.coefficients, b.coefficients) &&
           sameBits(a.start, b.start) && sameBits(a.dt, b.dt) && a.steps == b.steps &&
           a.butterflyOn == b.butterflyOn;
}

bool integrateOnThisThread(TrajectoryBlock& block, const BlockInputs& in) {
    integrateBlock(block, in.coefficients, in.params, in.dt, in.steps, in.butterflyOn);
    return energyDrifts(block, in.coefficients, in.params, in.steps, in.butterflyOn);
}

bool finiteEnd(const TrajectoryBlock& block, const BlockInputs& in) {
    for (int copy = 1; copy <= in.copies(); ++copy) {
        const Sample s = sampleAt(block, copy, in.steps);
        if (!std::isfinite(s.angle1) || !std::isfinite(s.angle2) || !std::isfinite(s.rate1) ||
            !std::isfinite(s.rate2)) {
            return false;
        }
    }
    return true;
}

BlockWorker::BlockWorker() {
    try {
        preparer_ = std::jthread([this](std::stop_token stop) { prepareLoop(stop); });
        copier_ = std::jthread([this](std::stop_token stop) { copyLoop(stop); });
        threaded_ = true;
    } catch (const std::system_error&) {
        preparer_ = std::jthread();  // stops and joins the first thread if it was made
    }
}

BlockWorker::~BlockWorker() {
    {
        std::lock_guard lock(mutex_);
        queued_.reset();
    }
    cancel_ = true;
    preparer_.request_stop();
    copier_.request_stop();
    if (preparer_.joinable())
        preparer_.join();
    if (copier_.joinable())
        copier_.join();
}

void BlockWorker::resize(TrajectoryBlock& block, std::int32_t steps, int copies) {
    discard();
    waitIdle();
    spare_.clear();
    block.clear();
    try {
        block.resizeForOverwrite(steps, copies);
        adviseHugePages(block);
        if (threaded_) {
            spare_.resizeForOverwrite(steps, copies);
            adviseHugePages(spare_);
        }
    } catch (...) {
        block.clear();
        spare_.clear();
        throw;
    }
}

bool BlockWorker::integrate(TrajectoryBlock& block, const BlockInputs& in) {
    if (!threaded_)
        return integrateOnThisThread(block, in);
    discard();
    Progress progress[TrajectoryBlock::maxCopies] = {0, 0};
    bool found = false;
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return !checkTask_ && !checking_; });
        checkTask_ = CheckTask{&block, &in, progress, &found};
        checking_ = true;
        work_.notify_all();
    }
    std::uint64_t ticket = 0;
    if (in.butterflyOn)
        ticket = postCopyTwo({&block, &in, nullptr, nullptr, &progress[1]});
    integrateInPieces(block, 1, in, nullptr, {}, &progress[0]);
    if (in.butterflyOn)
        waitCopyTwo(ticket);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !checkTask_ && !checking_; });
    return found;
}

// The copies are checked in turn, each as far as it has been integrated, so that the check of
// both keeps up with the two threads integrating them.
bool BlockWorker::checkBehind(const CheckTask& task) {
    const BlockInputs& in = *task.in;
    std::int32_t checked[TrajectoryBlock::maxCopies] = {0, 0};
    for (;;) {
        Progress* waitFor = nullptr;
        for (int copy = 1; copy <= in.copies(); ++copy) {
            std::int32_t& from = checked[copy - 1];
            Progress& progress = task.progress[copy - 1];
            const std::int32_t done = progress.load(std::memory_order_acquire);
            if (done < 0)
                return false;
            if (done > from && copyEnergyDriftsBetween(*task.block, in.coefficients, in.params,
                                                       copy, from + 1, done)) {
                return true;
            }
            from = std::max(from, done);
            if (from < in.steps && !waitFor)
                waitFor = &progress;
        }
        if (!waitFor)
            return false;
        waitFor->wait(checked[waitFor - task.progress], std::memory_order_acquire);
    }
}

void BlockWorker::prepare(const BlockInputs& in, const ChartRanges& ranges) {
    if (!threaded_)
        return;
    std::lock_guard lock(mutex_);
    if (queued_ ? sameInputs(queued_->in, in) : wanted_ && sameInputs(current_.in, in))
        return;
    if (running_)
        cancel_ = true;
    ready_ = wanted_ = false;
    queued_ = Job{in, PreparedBlock{false, false, ranges, EnergySet{}}};
    work_.notify_all();
}

void BlockWorker::discard() {
    std::lock_guard lock(mutex_);
    queued_.reset();
    if (running_)
        cancel_ = true;
    ready_ = wanted_ = false;
}

std::optional<PreparedBlock> BlockWorker::take(const BlockInputs& in, TrajectoryBlock& block) {
    std::unique_lock lock(mutex_);
    const bool asked =
        queued_ ? sameInputs(queued_->in, in) : wanted_ && sameInputs(current_.in, in);
    if (!asked) {
        lock.unlock();
        discard();
        return std::nullopt;
    }
    // The one wait the playback allows: a block end that came before its block was done.
    done_.wait(lock, [this] { return ready_ || (!queued_ && !running_); });
    if (!ready_)
        return std::nullopt;
    std::swap(block, spare_);
    ready_ = wanted_ = false;
    return current_.result;
}

bool BlockWorker::ready() const {
    std::lock_guard lock(mutex_);
    return ready_;
}

// Once ready_ is set, the preparing thread touches neither spare_ nor current_ before it begins
// another job, and only prepare, with other inputs, hands it one.
std::optional<BlockWorker::ReadyBlock> BlockWorker::readyBlock() const {
    std::lock_guard lock(mutex_);
    if (!ready_)
        return std::nullopt;
    return ReadyBlock{&spare_, &current_.in, &current_.result, current_.id};
}

void BlockWorker::waitIdle() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] {
        return !queued_ && !running_ && !copyTask_ && copiesDone_ == copiesPosted_ && !checkTask_ &&
               !checking_;
    });
}

void BlockWorker::prepareLoop(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (work_.wait(lock, stop, [this] { return queued_ || checkTask_; })) {
        if (checkTask_) {
            const CheckTask task = *checkTask_;
            checkTask_.reset();
            lock.unlock();
            const bool found = checkBehind(task);
            lock.lock();
            *task.drifts = found;
            checking_ = false;
            done_.notify_all();
            continue;
        }
        current_ = *queued_;
        current_.id = ++jobsBegun_;
        queued_.reset();
        running_ = wanted_ = true;
        ready_ = false;
        cancel_ = false;
        lock.unlock();
        const bool whole = prepareJob(current_, stop);
        lock.lock();
        running_ = false;
        ready_ = whole && wanted_ && !cancel_;
        done_.notify_all();
    }
}

bool BlockWorker::prepareJob(Job& job, std::stop_token stop) {
    const BlockInputs& in = job.in;
    // Sized by resize together with the block it stands in for; a shape that no longer fits
    // the inputs is left for the block end to integrate.
    if (spare_.blockSteps() != in.steps || spare_.copies() < in.copies())
        return false;
    for (int copy = 1; copy <= in.copies(); ++copy)
        setSample(spare_, copy, 0, in.start[copy - 1]);
    std::uint64_t ticket = 0;
    bool copyTwoDrifts = false;
    if (in.butterflyOn)
        ticket = postCopyTwo({&spare_, &in, &cancel_, &copyTwoDrifts});
    const bool whole = integrateInPieces(spare_, 1, in, &cancel_, stop);
    const bool copyOneDrifts = whole && !cancel_ && drifts(spare_, in, 1);
    // Even when stopped, the copy is waited for: it writes into this job until it is done.
    if (in.butterflyOn && !waitCopyTwo(ticket))
        return false;
    if (!whole || cancel_)
        return false;
    job.result.drifts = copyOneDrifts || copyTwoDrifts;
    job.result.finite = finiteEnd(spare_, in);
    if (job.result.finite) {
        computeChartRanges(job.result.ranges, job.result.last, spare_, in.coefficients, in.params,
                           in.steps, in.butterflyOn);
    }
    return !cancel_;
}

std::uint64_t BlockWorker::postCopyTwo(const CopyTask& task) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !copyTask_; });
    copyTask_ = task;
    work_.notify_all();
    return ++copiesPosted_;
}

bool BlockWorker::waitCopyTwo(std::uint64_t ticket) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this, ticket] { return copiesDone_ >= ticket || copierStopped_; });
    return copiesDone_ >= ticket;
}

void BlockWorker::copyLoop(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (work_.wait(lock, stop, [this] { return copyTask_.has_value(); })) {
        const CopyTask task = *copyTask_;
        copyTask_.reset();
        done_.notify_all();
        lock.unlock();
        const bool whole =
            integrateInPieces(*task.block, 2, *task.in, task.cancel, stop, task.progress);
        const bool copyDrifts = whole && task.drifts && drifts(*task.block, *task.in, 2);
        lock.lock();
        if (task.drifts)
            *task.drifts = copyDrifts;
        ++copiesDone_;
        done_.notify_all();
    }
    // A copy handed over from now on is never begun, so nobody may wait for it.
    copierStopped_ = true;
    done_.notify_all();
}

}  // namespace trindel
