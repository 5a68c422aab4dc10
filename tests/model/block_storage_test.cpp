// How a block holds its samples: which copies, how much memory, and what a re-size costs.
// Every allocation of this test program goes through the counting operator new below, so the
// tests can see the bytes a block holds and the most it ever held at once.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "model/trajectory.h"

namespace {

// Each allocation carries its size in front of it.
constexpr std::size_t kHeader = alignof(std::max_align_t);
std::size_t liveBytes = 0;
std::size_t peakBytes = 0;
std::size_t failAbove = std::numeric_limits<std::size_t>::max();

}  // namespace

void* operator new(std::size_t size) {
    if (size > failAbove)
        throw std::bad_alloc();
    auto* p = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!p)
        throw std::bad_alloc();
    std::memcpy(p, &size, sizeof size);
    liveBytes += size;
    peakBytes = std::max(peakBytes, liveBytes);
    return p + kHeader;
}
void operator delete(void* q) noexcept {
    if (!q)
        return;
    auto* p = static_cast<unsigned char*>(q) - kHeader;
    std::size_t size;
    std::memcpy(&size, p, sizeof size);
    liveBytes -= size;
    std::free(p);
}
void operator delete(void* q, std::size_t) noexcept {
    operator delete(q);
}

namespace trindel {
namespace {

constexpr std::size_t kSampleBytes = 4 * sizeof(double);

std::size_t bytesOf(std::int32_t steps, int copies) {
    return static_cast<std::size_t>(copies) * (static_cast<std::size_t>(steps) + 1) * kSampleBytes;
}

// The bytes held once `make` has run, with what was held before it taken off.
template <class F>
std::size_t heldBy(F make) {
    const std::size_t before = liveBytes;
    make();
    return liveBytes - before;
}

TEST(TrajectoryBlockStorage, HoldsSamplesZeroToBlockStepsOfTheCopiesAskedFor) {
    for (int copies : {1, 2}) {
        TrajectoryBlock block;
        EXPECT_EQ(block.blockSteps(), -1);
        EXPECT_EQ(block.copies(), 0);
        EXPECT_EQ(heldBy([&] { block.resize(10000, copies); }), bytesOf(10000, copies));
        EXPECT_EQ(block.blockSteps(), 10000);
        EXPECT_EQ(block.copies(), copies);
        for (int copy = 1; copy <= copies; ++copy) {
            for (std::int32_t s : {0, 5000, 10000}) {
                EXPECT_EQ(block.angle1(copy, s), 0);
                EXPECT_EQ(block.rate2(copy, s), 0);
            }
        }
    }
    // Neighbouring copies and arrays do not overlap.
    TrajectoryBlock block;
    block.resize(10000);
    block.angle1(1, 10000) = 1;
    block.angle2(2, 0) = 2;
    EXPECT_EQ(block.angle1(2, 0), 0);
    EXPECT_EQ(block.angle2(1, 10000), 0);
}

TEST(TrajectoryBlockStorage, ResizingDiscardsTheContents) {
    TrajectoryBlock block;
    block.resize(30);
    block.angle1(1, 7) = 5;
    block.resize(30);
    EXPECT_EQ(block.angle1(1, 7), 0);
    block.resize(50, 1);
    EXPECT_EQ(block.blockSteps(), 50);
    EXPECT_EQ(block.rate2(1, 50), 0);
}

TEST(TrajectoryBlockStorage, ANegativeCountIsTakenAsZero) {
    TrajectoryBlock block;
    block.resize(-7);
    EXPECT_EQ(block.blockSteps(), 0);
    block.angle1(2, 0) = 3;  // sample 0 of every copy exists
    EXPECT_EQ(block.angle1(2, 0), 3);
    block.resize(std::numeric_limits<std::int32_t>::min(), 1);
    EXPECT_EQ(block.blockSteps(), 0);
}

// At 1000 s the old and the new arrays together would be twice what the program needs.
TEST(TrajectoryBlockStorage, AResizeFreesTheOldArraysBeforeMakingTheNewOnes) {
    struct Case {
        std::int32_t fromSteps;
        int fromCopies;
        std::int32_t toSteps;
        int toCopies;
    };
    for (const Case k :
         {Case{100000, 2, 200000, 2}, Case{200000, 1, 200000, 2}, Case{200000, 2, 100000, 1}}) {
        TrajectoryBlock block;
        block.resize(k.fromSteps, k.fromCopies);
        const std::size_t before = liveBytes - bytesOf(k.fromSteps, k.fromCopies);
        peakBytes = liveBytes;
        block.resize(k.toSteps, k.toCopies);
        EXPECT_EQ(peakBytes - before,
                  std::max(bytesOf(k.fromSteps, k.fromCopies), bytesOf(k.toSteps, k.toCopies)))
            << k.fromSteps << " x " << k.fromCopies << " to " << k.toSteps << " x " << k.toCopies;
    }
}

// Nothing half-built is left behind: the block holds no memory and no samples.
TEST(TrajectoryBlockStorage, ASizeThatCannotBeHeldLeavesTheBlockEmpty) {
    TrajectoryBlock block;
    const std::size_t before = liveBytes;
    block.resize(1000);
    failAbove = bytesOf(5000, 1);
    EXPECT_THROW(block.resize(10000, 1), std::bad_alloc);
    failAbove = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(block.blockSteps(), -1);
    EXPECT_EQ(block.copies(), 0);
    EXPECT_EQ(liveBytes, before);
    block.resize(10);  // and it can be sized again
    EXPECT_EQ(block.blockSteps(), 10);
}

#ifdef NDEBUG
// Pages of [begin, end) that the system has given the process, whole pages only.
std::size_t residentPages(const void* begin, const void* end) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) / page * page;
    if (last <= first)
        return 0;
    // Outside the counting operator new, whose bytes the tests compare.
    const std::size_t pages = (last - first) / page;
    auto* vec = static_cast<unsigned char*>(std::malloc(pages));
    std::size_t n = pages;
    if (vec && mincore(reinterpret_cast<void*>(first), last - first, vec) == 0) {
        n = 0;
        for (std::size_t i = 0; i < pages; ++i)
            n += vec[i] & 1;
    }
    std::free(vec);
    return n;
}
#endif

// A block that the integration writes whole is sized without being filled: it holds the same
// memory, and a long one's pages are not taken from the system before they are written.
TEST(TrajectoryBlockStorage, SizedForOverwriteItHoldsTheSameAndTouchesNothing) {
    for (int copies : {1, 2}) {
        TrajectoryBlock block;
        EXPECT_EQ(heldBy([&] { block.resizeForOverwrite(10000, copies); }), bytesOf(10000, copies));
        EXPECT_EQ(block.blockSteps(), 10000);
        EXPECT_EQ(block.copies(), copies);
        block.rate2(copies, 10000) = 4;
        EXPECT_EQ(block.rate2(copies, 10000), 4);
    }
#ifdef NDEBUG
    TrajectoryBlock block;
    const std::int32_t steps = 1000000;
    block.resizeForOverwrite(steps, 2);
    const double* first = &block.angle1(1, 0);
    const double* end = &block.rate2(2, steps) + 1;
    EXPECT_EQ(residentPages(first, end), 0u);
    // Writing copy 1 takes its pages, and copy 2's stay untouched.
    for (std::int32_t s = 0; s <= steps; ++s)
        setSample(block, 1, s, Sample{1, 2, 3, 4});
    EXPECT_EQ(residentPages(&block.angle1(2, 0), end), 0u);
    EXPECT_GT(residentPages(first, &block.rate2(1, steps) + 1), 0u);
#else
    // Debug builds fill the samples with NaN, so that reading one before writing it shows.
    TrajectoryBlock block;
    block.resizeForOverwrite(100, 2);
    EXPECT_TRUE(std::isnan(block.angle1(1, 0)));
    EXPECT_TRUE(std::isnan(block.rate2(2, 100)));
#endif
}

TEST(TrajectoryBlockStorage, ClearFreesEverything) {
    TrajectoryBlock block;
    const std::size_t before = liveBytes;
    block.resize(10000);
    block.clear();
    EXPECT_EQ(liveBytes, before);
    EXPECT_EQ(block.blockSteps(), -1);
    EXPECT_EQ(block.copies(), 0);
}

}  // namespace
}  // namespace trindel
