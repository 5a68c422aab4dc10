#pragma once
// How far apart the two copies of butterfly mode are, and how fast they part: the distance
// of their arms' directions at a sample, the decades a block's distances span, and the
// exponential growth rate fitted to the distance while it is still small.

#include <QLocale>
#include <QString>
#include <cstdint>

#include "model/linefit.h"
#include "model/trajectory.h"

namespace trindel::charts {

// An angle brought into (-PI, PI]; not a finite number stays so.
double reducedAngle(double angle);

// d = sqrt(D1^2 + D2^2), Dk the difference of copy 2's and copy 1's own direction of arm k
// (arm 1: theta1, arm 2: theta1 + theta2), each reduced into (-PI, PI]: copies a whole turn
// apart stand in the same place. Needs both copies in the block.
double copyDistance(const TrajectoryBlock& block, std::int32_t sample);

// log10 of the distance; NaN where the copies coincide, so that no curve is drawn there.
double logCopyDistance(const TrajectoryBlock& block, std::int32_t sample);

// The vertical range of the distance chart: the whole decades spanning log10 d over the
// samples that playback shows (0, samplesPerTick, ... up to blockSteps). `apart` is false
// when the copies coincide at every one of them (or the block holds one copy); the range is
// then a fixed -3 .. 0.
struct DistanceDecades {
    bool apart = false;
    double low = -3.0, high = 0.0;
};
DistanceDecades distanceDecades(const TrajectoryBlock& block, std::int32_t blockSteps,
                                std::int32_t samplesPerTick);

// The slope of ln d against time, over the ticks from 1 s after Start up to (not including)
// the first tick at which d reaches 0.1 rad: the stretch where a small separation grows
// exponentially, before the copies are far enough apart for the growth to saturate. Ticks
// where the copies coincide have no logarithm and are left out. A few numbers, whatever the
// length of the run.
class LyapunovFit {
  public:
    static constexpr std::int64_t FIRST_SAMPLE = 1000;  // 1 s of 0.001 s steps
    static constexpr std::int64_t SPAN_SHOWN = 2000;    // 2 s of ticks before a value is shown
    static constexpr double FAR_APART = 0.1;            // rad

    void reset() { *this = LyapunovFit(); }
    // The tick showing the sample `sample` steps after Start, at which the copies are `d`
    // apart. Ticks come in order of time.
    void addTick(std::int64_t sample, double d);
    // At least 2 s between the first and the last tick in the fit.
    bool ready() const;
    // lambda in 1/s; 0 until there are two ticks.
    double exponent() const { return fit_.slope(); }
    // d has reached 0.1 rad: no later tick counts.
    bool closed() const { return closed_; }
    std::int64_t ticksUsed() const { return fit_.count(); }

  private:
    LineFit fit_;
    std::int64_t firstSample_ = 0, lastSample_ = 0;
    bool closed_ = false;
};

// "λ ≈ 0,42 1/s" and the doubling time when lambda is shown above 0, with the locale's
// decimal separator; "λ: –" until the fit is ready.
QString lyapunovText(const LyapunovFit& fit, const QLocale& locale = QLocale());

// What the distance chart says when its block has the copies at one place throughout.
QString identicalCopiesText();

}  // namespace trindel::charts
