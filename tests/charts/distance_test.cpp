// The distance chart and the growth rate of the copies' distance, from blocks written here
// whose separation is known in advance.

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <vector>

#include "chart_fixture.h"
#include "charts/divergence.h"

namespace trindel::charts::testing {
namespace {

// The value frame of the 1024 layout.
constexpr int LEFT = 68, RIGHT = 388, TOP = 40, BOTTOM = 224;

// The column of a time in a 10 s block.
int columnOf(double t) {
    double end = 10.0;
    return pix(LEFT, RIGHT, 0.0, end, t);
}

// Copy 1 swings; copy 2 stands a few whole turns off on each arm plus the small offsets
// e1 (arm 1) and e2 (arm 2 relative to arm 1), so its own directions differ from copy 1's
// by e1 and e1 + e2 once the turns are taken off.
class DistanceChart : public ChartTest {
  protected:
    using Offsets = std::function<std::pair<double, double>(std::int32_t)>;
    void fillApart(const Offsets& offsets, double turns1 = 3, double turns2 = -5) {
        fillSwinging(10000);
        for (std::int32_t s = 0; s <= 10000; ++s) {
            const auto [e1, e2] = offsets(s);
            block.angle1(2, s) = block.angle1(1, s) + turns1 * 2 * PI + e1;
            block.angle2(2, s) = block.angle2(1, s) + turns2 * 2 * PI + e2;
        }
        offsets_ = offsets;
    }
    // The distance as the offsets give it.
    double distance(std::int32_t s) const {
        const auto [e1, e2] = offsets_(s);
        return std::sqrt(e1 * e1 + (e1 + e2) * (e1 + e2));
    }
    ChartRun run() const {
        ChartRun r = runOf(ChartKind::diff_dist);
        r.butterflyOn = true;
        return r;
    }
    int rowOf(double v) const {
        double high = window->frame.yMax;
        return pix(BOTTOM, TOP, window->frame.yMin, high, v);
    }

    Offsets offsets_;
};

// Distances from 2e-5 to 0.3 rad: the decades -5 .. 0.
std::pair<double, double> growing(std::int32_t s) {
    const double t = s * 0.001;
    const double d = 2e-5 * std::exp(0.9 * t);
    return {0.6 * d, -0.2 * d};
}

TEST_F(DistanceChart, PlotsLog10OfTheDistanceWholeTurnsApartOnWholeDecades) {
    fillApart(growing);
    ChartWindow& w = *window;
    ChartRun r = run();
    r.realTime = true;
    w.redraw(r);
    double low = 1e300, high = -1e300;
    for (std::int32_t s = 0; s <= 10000; s += 20) {
        low = std::min(low, std::log10(distance(s)));
        high = std::max(high, std::log10(distance(s)));
    }
    EXPECT_EQ(w.frame.yMin, std::floor(low));
    EXPECT_EQ(w.frame.yMax, std::ceil(high));
    EXPECT_EQ(w.pens.penY[1], rowOf(std::log10(distance(1))));
    for (std::int32_t k = 1; k <= 500; ++k) {
        w.tick(r, k);
        ASSERT_EQ(w.pens.penY[1], rowOf(std::log10(distance(20 * k)))) << "tick " << k;
        ASSERT_EQ(w.pens.penX[1], columnOf(0.02 * k)) << "tick " << k;
    }
    // Drawn in black, and only one curve.
    const QImage image = w.image();
    EXPECT_EQ(ui::fromQColor(QColor(image.pixel(w.pens.penX[1], w.pens.penY[1]))), ui::BLACK);
    EXPECT_GT(countColour(image, ui::BLACK), 300);
    EXPECT_FALSE(w.controls.box[0]->isVisible());
}

// A distance of exactly a power of ten throughout still has a decade to stand in.
TEST_F(DistanceChart, AConstantPowerOfTenGetsTheDecadeAboveIt) {
    // Copy 1 at rest on the horizontal, so that the difference is 0.01 to the last bit.
    fill(10000, [](std::int32_t) { return State{0.0, 0.0, 0.0, 0.0}; });
    for (std::int32_t s = 0; s <= 10000; ++s) {
        block.angle1(2, s) = 0.01;
        block.angle2(2, s) = -0.01;
    }
    ASSERT_EQ(std::log10(0.01), -2.0);
    window->redraw(run());
    EXPECT_EQ(window->frame.yMin, -2.0);
    EXPECT_EQ(window->frame.yMax, -1.0);
}

// Where the copies coincide there is no logarithm: no segment leads to or from such a tick,
// and the range comes from the other ticks alone.
TEST_F(DistanceChart, TicksWhereTheCopiesCoincideAreLeftOut) {
    fillApart(
        [](std::int32_t s) {
            const double d = s >= 2000 && s <= 3000 ? 0.0 : 1e-3 * (1 + s * 1e-4);
            return std::pair{d, 0.0};
        },
        0, 0);
    ChartWindow& w = *window;
    w.redraw(run());
    EXPECT_EQ(w.frame.yMin, -3.0);
    EXPECT_EQ(w.frame.yMax, -2.0);
    const QImage image = w.image();
    const int gapFrom = columnOf(1.98), gapTo = columnOf(3.02);
    EXPECT_EQ(countDrawn(image, gapFrom + 1, gapTo - 1), 0);
    EXPECT_GT(countDrawn(image, LEFT, gapFrom), 20);
    EXPECT_GT(countDrawn(image, gapTo, RIGHT), 20);
}

// Identical copies: an empty chart that says why, and nothing drawn off the surface.
TEST_F(DistanceChart, IdenticalCopiesLeaveTheChartEmptyAndSaySo) {
    fillSwinging(10000);
    ChartWindow& w = *window;
    w.redraw(run());
    EXPECT_EQ(countDrawn(w.image(), 0, w.image().width() - 1), 0);
    EXPECT_TRUE(std::isfinite(w.frame.yMin) && std::isfinite(w.frame.yMax));
    EXPECT_LT(w.frame.yMin, w.frame.yMax);
    QLabel* note = w.label("lblLyapunov");
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), "Kopiorna är lika: avståndet är 0.");
    // The same block's ticks in real time draw nothing either.
    ChartRun r = run();
    r.realTime = true;
    w.redraw(r);
    for (std::int32_t k = 1; k <= 500; ++k)
        w.tick(r, k);
    EXPECT_EQ(countDrawn(w.image(), 0, w.image().width() - 1), 0);
}

TEST_F(DistanceChart, TheEstimateIsShownWithTheDistanceChartAlone) {
    fillApart(growing);
    ChartWindow& w = *window;
    LyapunovFit fit;
    ChartRun r = run();
    r.lyapunov = &fit;
    QLabel* label = w.label("lblLyapunov");
    w.redraw(r);
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), "λ: –");
    r.kind = ChartKind::diff_pos1;
    w.redraw(r);
    EXPECT_TRUE(label->isHidden());
    // Stopped, before any block: the chart's place holder.
    r.kind = ChartKind::diff_dist;
    r.blockCount = 0;
    w.redraw(r);
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), "λ: –");
}

// ---------------------------------------------------------------------------------------------
// The fit

struct Tick {
    std::int64_t sample;
    double d;
};

// Least squares of ln d on t over the ticks from 1 s on, up to the first one at which d
// reaches 0.1, leaving out d = 0; with plain sums in long double.
double expectedExponent(const std::vector<Tick>& ticks) {
    long double n = 0, st = 0, sy = 0, stt = 0, sty = 0;
    for (const Tick& tick : ticks) {
        if (tick.d >= 0.1)
            break;
        if (tick.sample < 1000 || tick.d == 0)
            continue;
        const long double t = tick.sample * 0.001L, y = std::log(static_cast<long double>(tick.d));
        n += 1;
        st += t;
        sy += y;
        stt += t * t;
        sty += t * y;
    }
    return static_cast<double>((n * sty - st * sy) / (n * stt - st * st));
}

QString twoDecimals(double v, QChar separator) {
    return QString::number(v, 'f', 2).replace('.', separator);
}

// Two blocks of 5 s whose separation grows as 1e-5 exp(1.1 t), wobbling, written here; the
// fit is fed the ticks as playback shows them, the second block's counted on from the first.
TEST(LyapunovFit, MatchesALeastSquaresFitOverTheTicksOfTwoBlocks) {
    const auto separation = [](double t) {
        return 1e-5 * std::exp(1.1 * t) * (1 + 0.1 * std::sin(7 * t));
    };
    TrajectoryBlock block;
    block.resize(5000, 2);
    LyapunovFit fit;
    std::vector<Tick> ticks;
    for (int b = 0; b < 2; ++b) {
        const std::int64_t start = 5000 * b;
        for (std::int32_t s = 0; s <= 5000; ++s) {
            const double t = (start + s) * 0.001;
            block.angle1(1, s) = 0.3 * t;
            block.angle2(1, s) = -0.2 * t;
            // Arm 2's own direction differs by the whole separation, arm 1's not at all.
            block.angle1(2, s) = block.angle1(1, s) + 2 * PI;
            block.angle2(2, s) = block.angle2(1, s) - 2 * PI + separation(t);
        }
        // Sample 0 of the second block is the first's last, shown once.
        for (std::int32_t s = b == 0 ? 0 : 20; s <= (b == 0 ? 4980 : 5000); s += 20) {
            fit.addTick(start + s, copyDistance(block, s));
            ticks.push_back({start + s, separation((start + s) * 0.001)});
        }
    }
    // d reaches 0.1 at t = ln(1e4) / 1.1, about 8.4 s: in the second block.
    ASSERT_TRUE(fit.closed());
    ASSERT_TRUE(fit.ready());
    const double lambda = expectedExponent(ticks);
    EXPECT_NEAR(fit.exponent(), lambda, 1e-6);
    EXPECT_NEAR(lambda, 1.1, 0.05);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    EXPECT_EQ(lyapunovText(fit, swedish),
              QString("λ ≈ %1 1/s, fördubblingstid %2 s")
                  .arg(twoDecimals(lambda, ','), twoDecimals(std::log(2.0) / lambda, ',')));
    EXPECT_EQ(lyapunovText(fit, QLocale::c()),
              QString("λ ≈ %1 1/s, fördubblingstid %2 s")
                  .arg(twoDecimals(lambda, '.'), twoDecimals(std::log(2.0) / lambda, '.')));
}

// The ticks from 1 s on count, and 2 s of them are needed before a value is shown.
TEST(LyapunovFit, ShowsAValueOnceTwoSecondsOfTicksFromOneSecondOnAreIn) {
    LyapunovFit fit;
    std::vector<Tick> ticks;
    const auto feed = [&](std::int64_t sample, double d) {
        fit.addTick(sample, d);
        ticks.push_back({sample, d});
    };
    // Before 1 s the distance falls steeply; it must not count.
    for (std::int64_t s = 0; s < 1000; s += 20)
        feed(s, 0.05 * std::exp(-10 * s * 0.001));
    EXPECT_EQ(fit.ticksUsed(), 0);
    for (std::int64_t s = 1000; s < 3000; s += 20) {
        feed(s, 1e-6 * std::exp(0.5 * s * 0.001 + 0.01 * std::cos(s * 0.01)));
        EXPECT_FALSE(fit.ready()) << s;
        EXPECT_EQ(lyapunovText(fit, QLocale::c()), "λ: –") << s;
    }
    feed(3000, 1e-6 * std::exp(1.5));
    EXPECT_TRUE(fit.ready());
    EXPECT_NEAR(fit.exponent(), expectedExponent(ticks), 1e-9);
}

// From the first tick at which d reaches 0.1 nothing counts any more, however small d
// becomes again; ticks of identical copies have no logarithm and are left out.
TEST(LyapunovFit, StopsWhereTheCopiesAreFarApartAndLeavesOutCoincidingTicks) {
    LyapunovFit fit;
    std::vector<Tick> ticks;
    for (std::int64_t s = 1000; s <= 9000; s += 20) {
        const double t = s * 0.001;
        double d = 1e-4 * std::exp(0.7 * t);
        if (s % 100 == 0)
            d = 0;  // coinciding now and then
        if (s >= 7000)
            d = s == 7000 ? 0.1 : 1e-5;  // exactly 0.1 first, then close again
        fit.addTick(s, d);
        ticks.push_back({s, d});
    }
    EXPECT_TRUE(fit.closed());
    EXPECT_NEAR(fit.exponent(), expectedExponent(ticks), 1e-9);
    EXPECT_NEAR(fit.exponent(), 0.7, 1e-9);
    const int used = std::count_if(ticks.begin(), ticks.end(),
                                   [](const Tick& k) { return k.sample < 7000 && k.d > 0; });
    EXPECT_EQ(fit.ticksUsed(), used);
}

TEST(LyapunovFit, ApartFromTheStartThereIsNothingToFit) {
    LyapunovFit fit;
    fit.addTick(0, 0.2);
    for (std::int64_t s = 20; s <= 6000; s += 20)
        fit.addTick(s, 1e-3);
    EXPECT_FALSE(fit.ready());
    EXPECT_EQ(lyapunovText(fit, QLocale::c()), "λ: –");
}

// A shrinking distance gives a negative rate and no doubling time.
TEST(LyapunovFit, ANegativeRateHasNoDoublingTime) {
    LyapunovFit fit;
    for (std::int64_t s = 1000; s <= 4000; s += 20)
        fit.addTick(s, 1e-2 * std::exp(-0.5 * s * 0.001));
    ASSERT_TRUE(fit.ready());
    EXPECT_EQ(lyapunovText(fit, QLocale(QLocale::Swedish, QLocale::Sweden)), "λ ≈ -0,50 1/s");
}

// A rate that rounds to 0,00 would have a doubling time of hours: none is shown.
TEST(LyapunovFit, ARateShownAsZeroHasNoDoublingTime) {
    for (const double lambda : {0.004, 0.006}) {
        LyapunovFit fit;
        for (std::int64_t s = 1000; s <= 4000; s += 20)
            fit.addTick(s, 1e-3 * std::exp(lambda * s * 0.001));
        ASSERT_NEAR(fit.exponent(), lambda, 1e-9);
        const QString rate = QString("λ ≈ %1 1/s").arg(twoDecimals(lambda, '.'));
        EXPECT_EQ(lyapunovText(fit, QLocale::c()),
                  lambda < 0.005 ? rate
                                 : rate + QString(", fördubblingstid %1 s")
                                              .arg(twoDecimals(std::log(2.0) / lambda, '.')));
    }
}

TEST(LyapunovFit, ResetForgetsEverything) {
    LyapunovFit fit;
    fit.addTick(0, 0.5);
    for (std::int64_t s = 1000; s <= 4000; s += 20)
        fit.addTick(s, 1e-3);
    fit.reset();
    EXPECT_FALSE(fit.closed());
    EXPECT_EQ(fit.ticksUsed(), 0);
    EXPECT_FALSE(fit.ready());
}

TEST(CopyDistance, AnglesAreReducedIntoTheHalfOpenTurnAroundZero) {
    EXPECT_DOUBLE_EQ(reducedAngle(PI), PI);
    EXPECT_DOUBLE_EQ(reducedAngle(-PI), PI);
    EXPECT_NEAR(reducedAngle(7 * 2 * PI + 0.25), 0.25, 1e-12);
    EXPECT_NEAR(reducedAngle(-3 * 2 * PI - 0.25), -0.25, 1e-12);
    EXPECT_NEAR(reducedAngle(PI + 0.5), 0.5 - PI, 1e-12);
    EXPECT_TRUE(std::isnan(reducedAngle(std::nan(""))));
}

}  // namespace
}  // namespace trindel::charts::testing
