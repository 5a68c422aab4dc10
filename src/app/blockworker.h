#pragma once
// Two worker threads for the block integration: one prepares the next block while the current
// one plays, the other integrates the butterfly copy beside the first. They share nothing with
// the user-interface thread but what is handed over here: each job carries its own copy of
// the inputs, and the block being prepared belongs to the worker until it is taken over.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "model/energy.h"
#include "model/params.h"
#include "model/ranges.h"
#include "model/trajectory.h"

namespace trindel {

// Everything a block is integrated from. Equal inputs give equal blocks, to the last bit.
struct BlockInputs {
    ModelParams params;
    Coefficients coefficients;
    Sample start[TrajectoryBlock::maxCopies];  // sample 0 of copy 1 and of copy 2
    double dt = 0.0;
    std::int32_t steps = 0;
    bool butterflyOn = false;

    int copies() const { return butterflyOn ? 2 : 1; }
};
// Equal bit for bit: a friction of -0 is not one of 0, and a NaN is what it was.
bool sameInputs(const BlockInputs& a, const BlockInputs& b);

// Integrates `block` from the sample 0 it holds, every copy on the calling thread, and returns
// what energyDrifts says of it.
bool integrateOnThisThread(TrajectoryBlock& block, const BlockInputs& in);

// Whether the last sample of every copy integrated is finite. A motion too fast or too strongly
// damped for the fixed step runs away to infinity, and such a block is never played.
bool finiteEnd(const TrajectoryBlock& block, const BlockInputs& in);

// A block taken over from the worker: what the scan of its chart ranges gave.
struct PreparedBlock {
    bool finite = false;
    bool drifts = false;  // energyDrifts
    ChartRanges ranges;   // only when finite
    EnergySet last;       // the energies of the last scanned sample of copy 1, only when finite
};

class BlockWorker {
  public:
    // Starts both threads. Should the system not give them, the worker integrates on the
    // caller's thread and prepares nothing.
    BlockWorker();
    // Calls off what is running and joins both threads.
    ~BlockWorker();
    BlockWorker(const BlockWorker&) = delete;
    BlockWorker& operator=(const BlockWorker&) = delete;

    bool threaded() const { return threaded_; }

    // Sizes `block` and the block prepared beside it alike. Whatever is being prepared is
    // called off first, and every old array is freed before a new one is made, so that at no
    // time are blocks of both sizes held. Neither is filled: the integration writes every
    // sample before anything reads it, and the prepared block's pages stay untouched until the
    // worker writes them. If the new size does not fit, std::bad_alloc is thrown and both
    // blocks are left empty.
    void resize(TrajectoryBlock& block, std::int32_t steps, int copies);

    // Integrates `block` from the sample 0 it holds, as integrateBlock does: copy 1 on the
    // calling thread and, in butterfly mode, copy 2 beside it on a worker. Returns what
    // energyDrifts says of it, checked on the preparing thread piece by piece right behind the
    // integration. Whatever is being prepared is given up: both threads are needed here.
    bool integrate(TrajectoryBlock& block, const BlockInputs& in);

    // Starts preparing the block of `in`: seeded, integrated and scanned for its chart ranges
    // (`ranges` gives the entries the scan leaves alone). Returns at once. A block prepared, or
    // being prepared, from other inputs is given up; one from the same inputs is kept.
    void prepare(const BlockInputs& in, const ChartRanges& ranges);
    // Gives up the block prepared or being prepared. Returns at once.
    void discard();
    // If the block asked for last was asked for with `in`, waits until it is done, swaps it
    // into `block` (whose old samples become the worker's) and returns what its scan gave.
    // Otherwise gives it up and returns nothing; `block` is left as it was.
    std::optional<PreparedBlock> take(const BlockInputs& in, TrajectoryBlock& block);

    // The block asked for last is done and waits to be taken.
    bool ready() const;

    // The block asked for last, done and waiting to be taken, as the worker left it.
    struct ReadyBlock {
        const TrajectoryBlock* block = nullptr;
        const BlockInputs* in = nullptr;
        const PreparedBlock* result = nullptr;  // what take would return
        std::uint64_t job = 0;                  // tells the blocks prepared since start-up apart
    };
    // The block that is ready, or nothing. A ready block is never written again by the worker
    // until the caller itself calls prepare with other inputs, discard, take, resize or
    // integrate: up to then, the caller's thread may read it without further locking.
    std::optional<ReadyBlock> readyBlock() const;
    // Waits until neither thread works on a job, not even one given up.
    void waitIdle();

  private:
    struct Job {
        BlockInputs in;
        PreparedBlock result;
        std::uint64_t id = 0;
    };
    // Samples integrated so far, told by the thread that integrates them; -1 when it gave up.
    using Progress = std::atomic<std::int32_t>;
    // A copy integrated by the second thread, and checked there when `drifts` is given.
    struct CopyTask {
        TrajectoryBlock* block = nullptr;
        const BlockInputs* in = nullptr;
        const std::atomic<bool>* cancel = nullptr;
        bool* drifts = nullptr;
        Progress* progress = nullptr;
    };
    // The energy check of a block while it is being integrated, on the preparing thread.
    struct CheckTask {
        const TrajectoryBlock* block = nullptr;
        const BlockInputs* in = nullptr;
        Progress* progress = nullptr;  // one per copy
        bool* drifts = nullptr;
    };

    void prepareLoop(std::stop_token stop);
    void copyLoop(std::stop_token stop);
    bool prepareJob(Job& job, std::stop_token stop);
    std::uint64_t postCopyTwo(const CopyTask& task);
    // Waits until the copy of `ticket` is done, or the second thread has stopped for good;
    // true when the copy was done.
    bool waitCopyTwo(std::uint64_t ticket);
    static bool checkBehind(const CheckTask& task);

    bool threaded_ = false;
    TrajectoryBlock spare_;  // the block being prepared; the worker's alone while it works on it

    mutable std::mutex mutex_;
    std::condition_variable_any work_;  // a job or a copy to integrate has been handed over
    std::condition_variable_any done_;  // a job or a copy is finished
    // The preparing thread's job, all under mutex_.
    std::optional<Job> queued_;  // asked for, not begun
    Job current_;                // begun, or done when ready_
    bool running_ = false;
    bool ready_ = false;
    bool wanted_ = false;  // current_ is the block asked for last and has not been given up
    std::uint64_t jobsBegun_ = 0;
    std::atomic<bool> cancel_{false};  // current_ is given up: the threads stop at the next piece
    // The second thread's copy, under mutex_. Tickets tell the callers' copies apart.
    std::optional<CopyTask> copyTask_;
    std::uint64_t copiesPosted_ = 0;
    std::uint64_t copiesDone_ = 0;
    bool copierStopped_ = false;
    // The preparing thread's energy check, under mutex_; it comes before any job.
    std::optional<CheckTask> checkTask_;
    bool checking_ = false;

    // Last, so that they are joined before anything they use goes away.
    std::jthread preparer_;
    std::jthread copier_;
};

}  // namespace trindel
