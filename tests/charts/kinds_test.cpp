// What each chart kind plots, worked out here from the block, the ranges and the value frame
// alone: the pens after a redraw stand on sample 1, tick k puts them on sample 20 k at the
// column of 0.02 k s, and the curve's end point there has the series' colour.

#include <algorithm>
#include <vector>

#include "chart_fixture.h"
#include "model/energy.h"

namespace trindel::charts::testing {
namespace {

// The value frame of the 1024 layout: xTickMin.x1 .. xTickMax.x1, yTickMax.y1 .. yTickMin.y1.
constexpr int LEFT = 68, RIGHT = 388, TOP = 40, BOTTOM = 224;

struct Span {
    double low, high;
};

int columnOf(Span x, double v) {
    return pix(LEFT, RIGHT, x.low, x.high, v);
}

int rowOf(Span y, double v) {
    return pix(BOTTOM, TOP, y.low, y.high, v);
}

// Turns and turns per second of one copy at one sample, as the charts show them.
struct Shown {
    double pos1, pos2, rot1, rot2;
};

struct Series {
    double value;
    ui::Colour colour;
};

// What the chart of one case should show at one sample: the series of a time chart, or the
// one point of a phase chart, and the ranges it is scaled to.
struct Expected {
    std::vector<Series> series;      // time charts
    double horizontal = 0.0;         // phase charts
    double vertical = 0.0;           // phase charts
    ui::Colour phaseColour = 0;      // phase charts
    Span x{0.0, 10.0}, y{0.0, 0.0};  // x is the graph time for a time chart
};

// Both copies move differently, and sample 0 lies far from sample 1, so a curve that takes
// the wrong copy, the wrong sample or the wrong quantity lands on other pixels.
class ChartKinds : public ChartTest, public ::testing::WithParamInterface<KindCase> {
  protected:
    void SetUp() override {
        ChartTest::SetUp();
        fill(10000, [](std::int32_t s) { return motion(1, s); });
        for (std::int32_t s = 0; s <= 10000; ++s)
            put(2, s, motion(2, s));
        setRanges();
    }

    // Positions in turns from the plumb line, rates in turns per second; arm 2 relative.
    static State motion(int copy, std::int32_t s) {
        double pos1 = 0.05 + 0.2 * std::sin(0.9e-3 * s + 0.4 * copy);
        double pos2 = -0.15 + 0.1 * std::cos(1.3e-3 * s + 0.6 * copy);
        double rot1 = 0.18 * std::cos(0.7e-3 * s + 0.4 * copy);
        double rot2 = -0.1 + 0.12 * std::sin(1.7e-3 * s) + 0.08 * copy;
        if (s == 0) {
            pos1 = 0.4;
            pos2 = 0.3;
            rot1 = 0.35;
            rot2 = 0.3;
        }
        return {angleOfTurns(pos1), pos2 * TURN, rot1 * TURN, rot2 * TURN};
    }

    // Every end of every range its own, and for the butterfly charts each lower end from
    // copy 2 and each upper end from copy 1, so that taking another range, or one copy's
    // alone, moves rows.
    void setRanges() {
        const auto set = [](double& low, double& high, double lowTurns, double highTurns) {
            low = lowTurns * TURN;
            high = highTurns * TURN;
        };
        ChartRanges& r = ranges;
        set(r.posAbsMin, r.posAbsMax, -0.55, 0.50);
        set(r.posRelMin, r.posRelMax, -0.46, 0.41);
        set(r.rotAbsMin, r.rotAbsMax, -0.51, 0.45);
        set(r.rotRelMin, r.rotRelMax, -0.40, 0.48);
        set(r.pos1Min[1], r.pos1Max[1], -0.20, 0.31);
        set(r.pos1Min[2], r.pos1Max[2], -0.26, 0.28);
        set(r.pos2AbsMin[1], r.pos2AbsMax[1], -0.44, 0.33);
        set(r.pos2AbsMin[2], r.pos2AbsMax[2], -0.48, 0.30);
        set(r.pos2RelMin[1], r.pos2RelMax[1], -0.30, 0.04);
        set(r.pos2RelMin[2], r.pos2RelMax[2], -0.32, 0.02);
        set(r.rot1Min[1], r.rot1Max[1], -0.19, 0.21);
        set(r.rot1Min[2], r.rot1Max[2], -0.23, 0.18);
        set(r.rot2AbsMin[1], r.rot2AbsMax[1], -0.45, 0.42);
        set(r.rot2AbsMin[2], r.rot2AbsMax[2], -0.52, 0.39);
        set(r.rot2RelMin[1], r.rot2RelMax[1], -0.25, 0.24);
        set(r.rot2RelMin[2], r.rot2RelMax[2], -0.27, 0.22);
        // Each energy range spans its own series over the block, and reaches past them by
        // its own margins.
        const auto spanOf = [this](double& low, double& high, auto members, double below,
                                   double above) {
            low = 1e300;
            high = -1e300;
            for (std::int32_t s = 0; s <= 10000; ++s) {
                for (double v : members(energiesAt(s))) {
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
            }
            const double span = high - low;
            low -= below * span;
            high += above * span;
        };
        spanOf(
            r.energyE12Min, r.energyE12Max,
            [](const EnergySet& e) {
                return std::vector{e.E1, e.E2, e.Etot};
            },
            0.05, 0.10);
        spanOf(
            r.energyKinPotMin, r.energyKinPotMax,
            [](const EnergySet& e) {
                return std::vector{e.Ek, e.Ep, e.Etot};
            },
            0.12, 0.03);
        spanOf(
            r.energyKinPot12Min, r.energyKinPot12Max,
            [](const EnergySet& e) {
                return std::vector{e.Ek1, e.Ek2, e.Ep1, e.Ep2};
            },
            0.08, 0.15);
    }

    EnergySet energiesAt(std::int32_t s) const {
        return computeEnergies(coefficients, params, block.angle1(1, s), block.angle2(1, s),
                               block.rate1(1, s), block.rate2(1, s));
    }

    Shown shown(int copy, std::int32_t s) const {
        const double a1 = block.angle1(copy, s), a2 = block.angle2(copy, s);
        const double w1 = block.rate1(copy, s), w2 = block.rate2(copy, s);
        const bool abs = GetParam().posAbs;
        return {(a1 + PI / 2) / TURN, abs ? (a1 + a2 + PI / 2) / TURN : a2 / TURN, w1 / TURN,
                abs ? (w1 + w2) / TURN : w2 / TURN};
    }

    static Span turns(double low, double high) { return {low / TURN, high / TURN}; }

    // Into (-PI, PI], a turn at a time.
    static double reduced(double a) {
        while (a > PI)
            a -= 2 * PI;
        while (a <= -PI)
            a += 2 * PI;
        return a;
    }
    // log10 of the distance of the two copies' arm directions at sample s.
    double logDistance(std::int32_t s) const {
        const double d1 = reduced(block.angle1(2, s) - block.angle1(1, s));
        const double d2 = reduced(block.angle1(2, s) + block.angle2(2, s) -
                                  (block.angle1(1, s) + block.angle2(1, s)));
        return std::log10(std::sqrt(d1 * d1 + d2 * d2));
    }
    // The whole decades around log10 d over the shown samples where the copies differ.
    Span distanceDecades() const {
        double low = 1e300, high = -1e300;
        for (std::int32_t s = 0; s <= 10000; s += 20) {
            const double v = logDistance(s);
            if (std::isfinite(v)) {
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
        return {std::floor(low), std::ceil(high)};
    }
    // Copy 1's and copy 2's ranges together.
    static Span both(const double (&low)[3], const double (&high)[3]) {
        return turns(std::min(low[1], low[2]), std::max(high[1], high[2]));
    }

    Expected expected(std::int32_t s) const {
        const ChartRanges& r = ranges;
        const bool abs = GetParam().posAbs;
        const Shown c1 = shown(1, s), c2 = shown(2, s);
        const EnergySet e = energiesAt(s);
        const Span pos2 =
            abs ? turns(r.pos2AbsMin[1], r.pos2AbsMax[1]) : turns(r.pos2RelMin[1], r.pos2RelMax[1]);
        const Span rot2 =
            abs ? turns(r.rot2AbsMin[1], r.rot2AbsMax[1]) : turns(r.rot2RelMin[1], r.rot2RelMax[1]);
        const Span pos1 = turns(r.pos1Min[1], r.pos1Max[1]);
        const Span rot1 = turns(r.rot1Min[1], r.rot1Max[1]);
        Expected x;
        const auto phase = [&x](double h, double v, ui::Colour colour, Span hs, Span vs) {
            x.horizontal = h;
            x.vertical = v;
            x.phaseColour = colour;
            x.x = hs;
            x.y = vs;
        };
        const auto time = [&x](std::vector<Series> series, Span y) {
            x.series = std::move(series);
            x.y = y;
        };
        // The butterfly charts lay one quantity of both copies over each other.
        const auto copies = [&](double Shown::*quantity, Span y) {
            time({{c1.*quantity, ORIGINAL_COLOUR}, {c2.*quantity, COPY_COLOUR}}, y);
        };
        switch (GetParam().kind) {
            case ChartKind::pos_t:
                time({{c1.pos1, ARM1_COLOUR}, {c1.pos2, ARM2_COLOUR}},
                     abs ? turns(r.posAbsMin, r.posAbsMax) : turns(r.posRelMin, r.posRelMax));
                break;
            case ChartKind::w_t:
                time({{c1.rot1, ARM1_COLOUR}, {c1.rot2, ARM2_COLOUR}},
                     abs ? turns(r.rotAbsMin, r.rotAbsMax) : turns(r.rotRelMin, r.rotRelMax));
                break;
            case ChartKind::E1_E2:
                time({{e.E1, ARM1_COLOUR}, {e.E2, ARM2_COLOUR}, {e.Etot, TOTAL_COLOUR}},
                     {r.energyE12Min, r.energyE12Max});
                break;
            case ChartKind::Ek_Ep:
                time({{e.Ek, KINETIC_COLOUR}, {e.Ep, POTENTIAL_COLOUR}, {e.Etot, TOTAL_COLOUR}},
                     {r.energyKinPotMin, r.energyKinPotMax});
                break;
            case ChartKind::Ekp12:
                time({{e.Ek1, ARM1_COLOUR},
                      {e.Ep1, ARM1_COLOUR},
                      {e.Ek2, ARM2_COLOUR},
                      {e.Ep2, ARM2_COLOUR}},
                     {r.energyKinPot12Min, r.energyKinPot12Max});
                break;
            case ChartKind::diff_pos1:
                copies(&Shown::pos1, both(r.pos1Min, r.pos1Max));
                break;
            case ChartKind::diff_pos2:
                copies(&Shown::pos2,
                       abs ? both(r.pos2AbsMin, r.pos2AbsMax) : both(r.pos2RelMin, r.pos2RelMax));
                break;
            case ChartKind::diff_w1:
                copies(&Shown::rot1, both(r.rot1Min, r.rot1Max));
                break;
            case ChartKind::diff_w2:
                copies(&Shown::rot2,
                       abs ? both(r.rot2AbsMin, r.rot2AbsMax) : both(r.rot2RelMin, r.rot2RelMax));
                break;
            case ChartKind::diff_dist:
                time({{logDistance(s), ui::BLACK}}, distanceDecades());
                break;
            case ChartKind::pos2_pos1:
                phase(c1.pos1, c1.pos2, ui::BLACK, pos1, pos2);
                break;
            case ChartKind::w2_w1:
                phase(c1.rot1, c1.rot2, ui::BLACK, rot1, rot2);
                break;
            case ChartKind::w1_pos1:
                phase(c1.pos1, c1.rot1, ARM1_COLOUR, pos1, rot1);
                break;
            case ChartKind::w2_pos2:
                phase(c1.pos2, c1.rot2, ARM2_COLOUR, pos2, rot2);
                break;
            case ChartKind::none:
                break;
        }
        return x;
    }

    ChartRun run() const {
        ChartRun r = runOf(GetParam().kind);
        r.posAbs = GetParam().posAbs;
        r.butterflyOn = isButterflyChart(GetParam().kind);
        r.realTime = true;
        return r;
    }

    // Where pen i should stand at sample s, drawn at column `column` (time charts).
    struct Point {
        int x, y;
        ui::Colour colour;
    };
    std::vector<Point> pointsAt(std::int32_t s, int column) const {
        const Expected x = expected(s);
        if (isPhaseChart(GetParam().kind))
            return {{columnOf(x.x, x.horizontal), rowOf(x.y, x.vertical), x.phaseColour}};
        std::vector<Point> points;
        for (const Series& series : x.series)
            points.push_back({column, rowOf(x.y, series.value), series.colour});
        return points;
    }

    void expectPens(const std::vector<Point>& points) const {
        const PenSet& pens = window->pens;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(pens.penX[i + 1], points[i].x) << "pen " << i + 1;
            EXPECT_EQ(pens.penY[i + 1], points[i].y) << "pen " << i + 1;
        }
    }
    void expectPreviousPens(const std::vector<Point>& points) const {
        const PenSet& pens = window->pens;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(pens.penPrevX[i + 1], points[i].x) << "pen " << i + 1;
            EXPECT_EQ(pens.penPrevY[i + 1], points[i].y) << "pen " << i + 1;
        }
    }
    // The curve ends in the series' colour, where no other series ends within 4 rows.
    void expectColours(const std::vector<Point>& points) const {
        const QImage image = window->image();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const bool alone = std::none_of(points.begin(), points.end(), [&](const Point& p) {
                return &p != &points[i] && std::abs(p.y - points[i].y) <= 4;
            });
            if (alone) {
                EXPECT_EQ(ui::fromQColor(QColor(image.pixel(points[i].x, points[i].y))),
                          points[i].colour)
                    << "series " << i + 1 << " at " << points[i].x << ", " << points[i].y;
            }
        }
    }
};

TEST_P(ChartKinds, PlotTheirQuantitiesFromSampleOneOnAtTheColumnOfEachTick) {
    const ChartRun r = run();
    ChartWindow& w = *window;
    w.redraw(r);
    // The pens wait on sample 1, time charts at the left end of the frame.
    const std::vector<Point> first = pointsAt(1, LEFT);
    {
        SCOPED_TRACE("placed on sample 1");
        expectPens(first);
    }
    std::vector<Point> previous = first;
    for (std::int32_t k = 1; k <= 500; ++k) {
        w.tick(r, k);
        const std::vector<Point> now = pointsAt(20 * k, columnOf({0.0, 10.0}, 0.02 * k));
        if (k == 1 || k == 2 || k == 137 || k == 500) {
            SCOPED_TRACE(::testing::Message() << "tick " << k);
            expectPreviousPens(previous);
            expectPens(now);
            expectColours(now);
            // The first segment starts on sample 1's point.
            if (k == 1)
                expectColours(first);
        }
        previous = now;
    }
    // Every pen of a time chart advances, also those the kind draws nothing with.
    if (isTimeChart(GetParam().kind)) {
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(w.pens.penX[i], RIGHT) << "pen " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ChartKinds,
    ::testing::Values(KindCase{ChartKind::pos_t, true}, KindCase{ChartKind::pos_t, false},
                      KindCase{ChartKind::w_t, true}, KindCase{ChartKind::w_t, false},
                      KindCase{ChartKind::E1_E2, true}, KindCase{ChartKind::E1_E2, false},
                      KindCase{ChartKind::Ek_Ep, true}, KindCase{ChartKind::Ek_Ep, false},
                      KindCase{ChartKind::Ekp12, true}, KindCase{ChartKind::Ekp12, false},
                      KindCase{ChartKind::pos2_pos1, true}, KindCase{ChartKind::pos2_pos1, false},
                      KindCase{ChartKind::w2_w1, true}, KindCase{ChartKind::w2_w1, false},
                      KindCase{ChartKind::w1_pos1, true}, KindCase{ChartKind::w1_pos1, false},
                      KindCase{ChartKind::w2_pos2, true}, KindCase{ChartKind::w2_pos2, false},
                      KindCase{ChartKind::diff_pos1, true}, KindCase{ChartKind::diff_pos1, false},
                      KindCase{ChartKind::diff_pos2, true}, KindCase{ChartKind::diff_pos2, false},
                      KindCase{ChartKind::diff_w1, true}, KindCase{ChartKind::diff_w1, false},
                      KindCase{ChartKind::diff_w2, true}, KindCase{ChartKind::diff_w2, false},
                      KindCase{ChartKind::diff_dist, true}, KindCase{ChartKind::diff_dist, false}),
    DescribedName());

}  // namespace
}  // namespace trindel::charts::testing
