// How a block holds its samples: which copies, how much memory, and what a re-size costs.
// Every allocation of this test program goes through the counting operator new below, so the
// tests can see the bytes a block holds and the most it ever held at once.

#include <gtest/gtest.h>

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
