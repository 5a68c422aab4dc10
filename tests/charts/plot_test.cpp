// Drawing the curves: series, colours and widths, the replay of a redraw, butterfly copies,
// and blocks that a tick must not read beyond or that hold no numbers.

#include <limits>
#include <set>

#include "chart_fixture.h"
#include "model/energy.h"

namespace trindel::charts::testing {
namespace {

// Runs charts on blocks whose samples are set by hand and checks the resulting pixels and pens. A
// test fills the block, settles the value ranges from it, then calls redraw and, for playback,
// tick with rising tick numbers, because a segment starts where the pens were left. Two windows
// fed by different routes are often compared, so pen positions and the whole image must agree
// between them. The remaining tests feed blocks that are too short, without samples or full of
// NaN, and expect gaps or a plain surface.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Collects the colour of every pixel and then drops the background, so an empty set means nothing
// was drawn. Comparing the set with an expected one also catches a stray colour, which counting a
// single colour would miss.
std::set<ui::Colour> coloursOf(const QImage& image) {
    std::set<ui::Colour> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(ui::fromQColor(QColor(image.pixel(x, y))));
    }
    colours.erase(ui::SURFACE_BACKGROUND);
    return colours;
}

// Compares pen 0 as well as the four series pens, and the previous positions as well as the
// current ones, since the next segment depends on where the pens were left.
void expectSamePens(const PenSet& a, const PenSet& b) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.penX[i], b.penX[i]) << "pen " << i;
        EXPECT_EQ(a.penY[i], b.penY[i]) << "pen " << i;
        EXPECT_EQ(a.penPrevX[i], b.penPrevX[i]) << "pen " << i;
        EXPECT_EQ(a.penPrevY[i], b.penPrevY[i]) << "pen " << i;
    }
}

// Pixels of one colour in a column, within a few rows of `row`.
int thickness(const QImage& image, int column, int row, ui::Colour colour) {
    // Nine rows are examined, so `row` must lie at least 4 rows inside the image, and another line
    // of the same colour within that reach would be counted too.
    int n = 0;
    for (int y = row - 4; y <= row + 4; ++y)
        n += ui::fromQColor(QColor(image.pixel(column, y))) == colour;
    return n;
}

// The widths follow the order in which the test lists its values. Kinds with three series leave
// the fourth width at zero, and it is not read.
struct WidthCase {
    ChartKind kind;
    int widths[4];
};

std::string describe(const WidthCase& c) {
    return kindName(c.kind);
}

class SeriesWidths : public ChartTest, public ::testing::WithParamInterface<WidthCase> {};

// A block standing still draws every series as a level line, so each one's thickness can be
// measured on its own row.
TEST_P(SeriesWidths, WideSeriesAreTwoPixelsAndTheDrawWidthIsOneAgain) {
    const WidthCase& wc = GetParam();
    const State st{-0.5, 2.0, 1.0, 3.0};
    fill(10000, [st](std::int32_t) { return st; });
    const EnergySet e =
        computeEnergies(coefficients, params, st.angle1, st.angle2, st.rate1, st.rate2);
    std::vector<double> values;
    std::vector<ui::Colour> colours;
    switch (wc.kind) {
        case ChartKind::E1_E2:
            values = {e.E1, e.E2, e.Etot};
            colours = {ARM1_COLOUR, ARM2_COLOUR, TOTAL_COLOUR};
            break;
        case ChartKind::Ek_Ep:
            values = {e.Ek, e.Ep, e.Etot};
            colours = {KINETIC_COLOUR, POTENTIAL_COLOUR, TOTAL_COLOUR};
            break;
        // This is the Ekp12 case. Both energies of an arm share its colour, so the expected widths
        // 2, 1, 2, 1 are what tells kinetic from potential.
        default:
            values = {e.Ek1, e.Ep1, e.Ek2, e.Ep2};
            colours = {ARM1_COLOUR, ARM1_COLOUR, ARM2_COLOUR, ARM2_COLOUR};
            break;
    }
    const double low = *std::min_element(values.begin(), values.end());
    const double high = *std::max_element(values.begin(), values.end());
    // With a fifth of the span added at both ends, the lowest and highest series lie 0.2 / 1.4, or
    // one seventh, of the frame height from its edges. On 184 rows that is about 26, enough for
    // the 4 rows measured around a line.
    const double margin = 0.2 * (high - low);
    // All three energy ranges get the same limits, so whichever one the kind under test is scaled
    // to is covered.
    ranges.energyE12Min = ranges.energyKinPotMin = ranges.energyKinPot12Min = low - margin;
    ranges.energyE12Max = ranges.energyKinPotMax = ranges.energyKinPot12Max = high + margin;

    ChartWindow& w = *window;
    w.redraw(runOf(wc.kind));
    const QImage image = w.image();
    // Column 228 is halfway through the graph time, well away from the ends of the level lines.
    const int column = (68 + 388) / 2;
    std::vector<int> rows;
    for (double v : values) {
        // The bottom pixel goes with yMin because rows count downwards. The frame is read after
        // the redraw, which has to set its limits first.
        double top = w.frame.yMax;
        rows.push_back(pix(w.frame.yBottomPix, w.frame.yTopPix, w.frame.yMin, top, v));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Nine rows apart is the least distance at which two measuring windows of 4 rows either
        // side do not overlap: rows 100 and 109 give 96 to 104 and 105 to 113. Any closer, two
        // series of one colour would be counted together.
        for (std::size_t j = 0; j < i; ++j)
            ASSERT_GE(std::abs(rows[i] - rows[j]), 9) << "series " << i + 1 << " and " << j + 1;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(thickness(image, column, rows[i], colours[i]), wc.widths[i])
            << "series " << i + 1;
    }
    EXPECT_EQ(w.controls.picGraph->drawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(EnergyCharts, SeriesWidths,
                         ::testing::Values(WidthCase{ChartKind::E1_E2, {1, 1, 2}},
                                           WidthCase{ChartKind::Ek_Ep, {1, 1, 2}},
                                           WidthCase{ChartKind::Ekp12, {2, 1, 2, 1}}),
                         DescribedName());

// The colours are the exact set expected on the surface, not a minimum.
struct ReplayCase {
    ChartKind kind;
    bool posAbs;
    std::set<ui::Colour> colours;
};

std::string describe(const ReplayCase& c) {
    return kindName(c.kind) + " " + measureName(c.posAbs);
}

class Replay : public ChartTest, public ::testing::WithParamInterface<ReplayCase> {
  protected:
    void SetUp() override {
        ChartTest::SetUp();
        // The block is filled before the ranges are scanned, so that the ranges fit the curves
        // drawn from it.
        fillSwinging(10000);
        scanRanges();
    }
    // playIndex counts samples, not ticks: at 20 samples per tick, 3000 means tick 150.
    ChartRun realTimeRun(std::int32_t playIndex) const {
        ChartRun run = runOf(GetParam().kind);
        run.posAbs = GetParam().posAbs;
        run.realTime = true;
        run.playIndex = playIndex;
        return run;
    }
};

TEST_P(Replay, ChartRedrawnAtTick150IsTheChartGrownTickByTick) {
    ChartWindow& grown = *window;
    ChartWindow redrawn;
    // Pen 0 is the torus path's; the chart must leave it alone.
    grown.pens.penX[0] = redrawn.pens.penX[0] = 1234;
    // Pen 0 is marked in both windows before the first redraw, so that redraws and ticks alike
    // have a chance to disturb it.
    grown.pens.penPrevY[0] = redrawn.pens.penPrevY[0] = -77;

    // At playIndex 0 a redraw places the pens but draws no segment, hence the empty surface
    // expected next. The same run then serves all the ticks, as the tick number alone moves the
    // curve on.
    const ChartRun start = realTimeRun(0);
    grown.redraw(start);
    EXPECT_TRUE(coloursOf(grown.image()).empty());
    for (std::int32_t k = 1; k <= 150; ++k)
        grown.tick(start, k);
    redrawn.redraw(realTimeRun(3000));

    EXPECT_EQ(grown.image(), redrawn.image());
    expectSamePens(grown.pens, redrawn.pens);
    EXPECT_EQ(coloursOf(redrawn.image()), GetParam().colours);
    EXPECT_EQ(redrawn.pens.penX[0], 1234);
    EXPECT_EQ(redrawn.pens.penPrevY[0], -77);

    // Playback continues from where either left its pens.
    grown.tick(realTimeRun(3020), 151);
    // Sample 3020 is tick 151. A window whose replay left a wrong previous point would start this
    // segment elsewhere and differ here, even if its image matched before.
    redrawn.tick(realTimeRun(3020), 151);
    EXPECT_EQ(grown.image(), redrawn.image());
    expectSamePens(grown.pens, redrawn.pens);
}

TEST_P(Replay, WithoutRealTimeTheWholeBlockIsDrawnAtOnce) {
    ChartWindow& grown = *window;
    ChartWindow whole;
    const ChartRun start = realTimeRun(0);
    grown.redraw(start);
    // 500 ticks of 20 samples reach sample 10000, the end of the block.
    for (std::int32_t k = 1; k <= 500; ++k)
        grown.tick(start, k);
    // The play index stays at 3000 on purpose: with realTime off it must not stop the curve at
    // tick 150.
    ChartRun run = realTimeRun(3000);
    run.realTime = false;
    whole.redraw(run);
    EXPECT_EQ(grown.image(), whole.image());
    expectSamePens(grown.pens, whole.pens);
    // In a phase chart the pen's column follows a value instead of the time, so it has no fixed
    // end.
    if (isTimeChart(GetParam().kind)) {
        EXPECT_EQ(whole.pens.penX[1], 388);  // the right end of the frame, at 10 s
    }
    // Real time again: only up to the current tick.
    ChartWindow partial;
    partial.redraw(realTimeRun(3000));
    // This window already shows the full curve, so matching the fresh one requires the redraw to
    // wipe everything after tick 150.
    whole.redraw(realTimeRun(3000));
    EXPECT_EQ(partial.image(), whole.image());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Replay,
    ::testing::Values(
        ReplayCase{ChartKind::pos_t, false, {ARM1_COLOUR, ARM2_COLOUR}},
        ReplayCase{ChartKind::w_t, true, {ARM1_COLOUR, ARM2_COLOUR}},
        ReplayCase{ChartKind::Ek_Ep, false, {KINETIC_COLOUR, POTENTIAL_COLOUR, TOTAL_COLOUR}},
        ReplayCase{ChartKind::Ekp12, false, {ARM1_COLOUR, ARM2_COLOUR}},
        ReplayCase{ChartKind::pos2_pos1, false, {ui::BLACK}},
        ReplayCase{ChartKind::w2_w1, true, {ui::BLACK}},
        ReplayCase{ChartKind::w1_pos1, false, {ARM1_COLOUR}},
        ReplayCase{ChartKind::w2_pos2, true, {ARM2_COLOUR}}),
    DescribedName());

TEST_F(ChartTest, SwitchingTheKindMidBlockRedrawsTheNewChartUpToTheCurrentTick) {
    fillSwinging(10000);
    scanRanges();
    ChartRun run = runOf(ChartKind::pos_t);
    run.realTime = true;
    ChartWindow& switched = *window;
    switched.redraw(run);
    for (std::int32_t k = 1; k <= 150; ++k)
        switched.tick(run, k);
    const QImage positions = switched.image();

    run.kind = ChartKind::w_t;
    run.playIndex = 3000;
    switched.redraw(run);
    ChartWindow fresh;
    fresh.redraw(run);
    // If both kinds gave the same picture, the comparison that follows could not tell whether the
    // switch had taken effect.
    EXPECT_NE(positions, fresh.image());
    EXPECT_EQ(switched.image(), fresh.image());
    expectSamePens(switched.pens, fresh.pens);
}

class Butterfly : public ChartTest, public ::testing::WithParamInterface<KindCase> {
  protected:
    ChartRun butterflyRun() const {
        ChartRun run = runOf(GetParam().kind);
        run.butterflyOn = true;
        run.posAbs = GetParam().posAbs;
        return run;
    }
};

TEST_P(Butterfly, CopyTwoFromEqualStartingValuesCoversCopyOneExactly) {
    fillSwinging(10000);
    scanRanges(true);
    ChartWindow& w = *window;
    w.redraw(butterflyRun());
    const QImage image = w.image();
    // Copy 2 is drawn over copy 1, so with equal samples none of copy 1's pixels may remain. The
    // curve crosses some 320 columns, which is why more than 300 pixels are expected of copy 2.
    EXPECT_EQ(countColour(image, ORIGINAL_COLOUR), 0);
    EXPECT_GT(countColour(image, COPY_COLOUR), 300);
    EXPECT_EQ(coloursOf(image), std::set<ui::Colour>{COPY_COLOUR});
}

TEST_P(Butterfly, CopiesThatDivergeShowBothCurvesOnARangeSpanningBoth) {
    fillSwinging(10000);
    for (std::int32_t s = 0; s <= 10000; ++s) {
        // With t = 0.001 s in seconds, the angles drift by 0.002 t² and -0.003 t², and the rates
        // by the matching derivatives 0.004 t and -0.006 t. At 10 s that makes 0.2 and -0.3 rad,
        // and 0.04 and -0.06 rad/s.
        block.angle1(2, s) += 0.002 * s * 0.001 * s * 0.001;
        block.angle2(2, s) -= 0.003 * s * 0.001 * s * 0.001;
        block.rate1(2, s) += 0.004 * s * 0.001;
        block.rate2(2, s) -= 0.006 * s * 0.001;
    }
    // The scan has to follow the changes to copy 2, or the range would fit the undisturbed curves.
    scanRanges(true);
    ChartWindow& w = *window;
    w.redraw(butterflyRun());
    const QImage image = w.image();
    // The bound is lower for copy 1 because copy 2 hides it near the start, where the two have
    // hardly parted.
    EXPECT_GT(countColour(image, ORIGINAL_COLOUR), 50);
    EXPECT_GT(countColour(image, COPY_COLOUR), 300);
    // Both curves stay inside the value frame: the range spans both copies.
    for (int y = 0; y < image.height(); ++y) {
        // One row of tolerance is left on either side of the frame's rows 40 to 224.
        if (y >= 40 - 1 && y <= 224 + 1)
            continue;
        ASSERT_EQ(countDrawn(image.copy(0, y, image.width(), 1), 0, image.width() - 1), 0)
            << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Butterfly,
                         ::testing::Values(KindCase{ChartKind::diff_pos1, false},
                                           KindCase{ChartKind::diff_pos2, true},
                                           KindCase{ChartKind::diff_pos2, false},
                                           KindCase{ChartKind::diff_w1, false},
                                           KindCase{ChartKind::diff_w2, true}),
                         DescribedName());

class ShortGraphTime : public ChartTest, public ::testing::WithParamInterface<double> {};

// 20 x ticksPerBlock exceeds blockSteps: the last tick has no sample in the block. Copy 2's
// samples lie right after copy 1's, so a read beyond copy 1's block would find them and draw
// far off.
TEST_P(ShortGraphTime, TheReplayStopsAtTheLastTickInsideTheBlock) {
    params.graphTime = GetParam();
    const std::int32_t steps = roundHalfEven(params.graphTime / 0.001);
    // Half-even rounding takes 3.5 ticks to 4 for 0.07 s, and 51.5 to 52 for 1.03 s. Tick 4 would
    // need sample 80 of a block ending at 70, and tick 52 sample 1040 of one ending at 1030.
    const std::int32_t ticks = roundHalfEven(params.graphTime / 0.02);
    ASSERT_GT(20 * ticks, steps);
    fill(steps, [steps](std::int32_t s) {
        return State{angleOfTurns(static_cast<double>(s) / steps), 0.5 * TURN, 0.0, 0.0};
    });
    // Copy 2 lies turns below the range of 0 to 1 turn, so a single sample taken from it would
    // throw the curve far out of the frame.
    for (std::int32_t s = 0; s <= steps; ++s)
        put(2, s, State{angleOfTurns(-5.0), -3.0 * TURN, 40.0, 40.0});
    ranges.posRelMin = 0.0;
    ranges.posRelMax = TURN;
    ChartRun run = runOf(ChartKind::pos_t);
    ASSERT_EQ(run.ticksPerBlock, ticks);
    ASSERT_EQ(run.blockSteps, steps);

    ChartWindow& whole = *window;
    whole.redraw(run);
    // Integer division gives the last tick with a sample in the block: 70 / 20 = 3 and 1030 / 20 =
    // 51.
    const std::int32_t lastTick = steps / 20;
    ChartWindow grown;
    ChartRun playing = run;
    playing.realTime = true;
    grown.redraw(playing);
    for (std::int32_t k = 1; k <= lastTick; ++k)
        grown.tick(playing, k);
    EXPECT_EQ(whole.image(), grown.image());
    expectSamePens(whole.pens, grown.pens);
    double right = params.graphTime;
    // The curve ends short of the frame's right edge: for 0.07 s the last tick is at 0.06 s, about
    // column 342 of 388.
    EXPECT_EQ(whole.pens.penX[1], pix(68, 388, 0.0, right, 0.02 * lastTick));

    // The tick beyond the block, asked for directly, draws nothing and moves no pen.
    const PenSet before = whole.pens;
    const QImage drawn = whole.image();
    whole.tick(run, ticks);
    expectSamePens(before, whole.pens);
    EXPECT_EQ(drawn, whole.image());
}

INSTANTIATE_TEST_SUITE_P(GraphTimes, ShortGraphTime, ::testing::Values(0.07, 1.03),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return paramName(::testing::PrintToString(info.param) + " s");
                         });

TEST_F(ChartTest, ABlockWithoutSampleOnePlacesNoPenAndDrawsNothing) {
    // A last index of 0 leaves sample 0 alone in the block, while the pens are to be placed on
    // sample 1.
    fill(0, [](std::int32_t) { return State{0.1, 0.2, 0.3, 0.4}; });
    PenSet& pens = window->pens;
    // Every pen gets its own number, 7 to 11, so a pen that is reset or takes another's place
    // shows up in the comparison.
    for (int i = 0; i < 5; ++i)
        pens.penX[i] = pens.penY[i] = pens.penPrevX[i] = pens.penPrevY[i] = 7 + i;
    const PenSet before = pens;
    for (ChartKind kind : {ChartKind::pos_t, ChartKind::w2_w1, ChartKind::Ekp12}) {
        ChartRun run = runOf(kind);
        run.ticksPerBlock = 5;  // more than the block holds
        window->redraw(run);
        run.realTime = true;
        run.playIndex = 40;
        window->redraw(run);
        window->tick(run, 1);
    }
    expectSamePens(before, pens);
    EXPECT_TRUE(coloursOf(window->image()).empty());
}

TEST_F(ChartTest, WithoutSamplesPerTickNothingIsReplayed) {
    fillSwinging(10000);
    scanRanges();
    ChartRun run = runOf(ChartKind::pos_t);
    // Ticks are found by dividing samples by this number, as 3000 / 20 gives 150, so zero leaves
    // no tick to replay up to.
    run.samplesPerTick = 0;
    window->redraw(run);
    run.realTime = true;
    run.playIndex = 3000;
    window->redraw(run);
    window->tick(run, 1);
    EXPECT_TRUE(coloursOf(window->image()).empty());
}

TEST_F(ChartTest, GraphTimeZeroGivesATimeAxisWithoutCurveOrDivision) {
    params.graphTime = 0.0;
    fill(0, [](std::int32_t) { return State{0.1, 0.2, 0.3, 0.4}; });
    scanRanges();
    ChartRun run = runOf(ChartKind::w_t);
    ASSERT_EQ(run.ticksPerBlock, 0);
    run.blockCount = 2;
    // The Swedish locale writes a decimal comma, so the labels also show that the given locale is
    // used.
    window->redraw(run, QLocale(QLocale::Swedish));
    for (QLabel* label : window->controls.lblx)
        EXPECT_EQ(label->text(), "0,0");
    EXPECT_TRUE(std::isfinite(window->frame.xMax));
    EXPECT_TRUE(coloursOf(window->image()).empty());
}

TEST_F(ChartTest, ATimeAxisWithoutFiniteSpanDrawsNoCurve) {
    fillSwinging(10000);
    scanRanges();
    for (double graphTime : {NaN, std::numeric_limits<double>::infinity()}) {
        params.graphTime = graphTime;
        ChartRun run = runOf(ChartKind::pos_t);
        // The tick count is set by hand because none can be derived from such a graph time. With
        // 500 ticks and a full block, the unusable time axis is the one reason left for drawing
        // nothing.
        run.ticksPerBlock = 500;
        window->redraw(run);
        EXPECT_TRUE(coloursOf(window->image()).empty()) << graphTime;
        for (QLabel* label : window->controls.lblx)
            EXPECT_EQ(label->text(), "");
    }
}

TEST_F(ChartTest, ValuesThatAreNoNumbersLeaveAGapInsteadOfALineToTheEdge) {
    fill(10000, [](std::int32_t s) {
        // Samples 2000 and 4000 are still numbers, so ticks 101 to 199 are the ones lost. The
        // segments into tick 101 and out of tick 199 each have a NaN end and must go too.
        if (s > 2000 && s < 4000)
            return State{NaN, NaN, NaN, NaN};
        // On a range of 0 to 1 turn, 0.5 and 0.25 turns give rows 132 and 178, both above the
        // strip from row 190 that is checked at the end.
        return State{angleOfTurns(0.5), 0.25 * TURN, 0.0, 0.0};
    });
    ranges.posRelMin = 0.0;
    ranges.posRelMax = TURN;
    window->redraw(runOf(ChartKind::pos_t));
    const QImage image = window->image();
    // Tick 100 (2.0 s) is at column 132, tick 200 (4.0 s) at column 196.
    EXPECT_GT(countDrawn(image, 100, 131), 0);
    // The bounds stay two columns inside the gap, so the ends of the curves at 132 and 196 are not
    // counted.
    EXPECT_EQ(countDrawn(image, 134, 194), 0);
    EXPECT_GT(countDrawn(image, 198, 380), 0);
    // Nothing runs down to the bottom of the frame, where a NaN would map.
    EXPECT_EQ(countDrawn(image.copy(0, 190, image.width(), 72), 0, image.width() - 1), 0);
}

TEST_F(ChartTest, APhaseCurveSkipsPointsThatAreNoNumbers) {
    fill(10000, [](std::int32_t s) {
        if (s > 2000 && s < 4000)
            return State{NaN, NaN, NaN, NaN};
        const double t = s * 0.001;
        // The valid curve is a level stroke on row 132 between columns 196 and 260, far from the
        // lower left corner examined below.
        return State{angleOfTurns(0.5 + 0.1 * std::sin(t)), 0.5 * TURN, 0.0, 0.0};
    });
    ranges.pos1Min[1] = 0.0;
    ranges.pos1Max[1] = TURN;
    ranges.pos2RelMin[1] = 0.0;
    ranges.pos2RelMax[1] = TURN;
    window->redraw(runOf(ChartKind::pos2_pos1));
    const QImage image = window->image();
    EXPECT_GT(countColour(image, ui::BLACK), 20);
    // The corner (68, 224) where a NaN point would land stays empty.
    EXPECT_EQ(countDrawn(image.copy(0, 180, image.width(), 82), 0, 120), 0);
}

TEST_F(ChartTest, ABlockOfNoNumbersShowsAxesWithoutLabelsOrCurves) {
    fill(10000, [](std::int32_t) { return State{NaN, NaN, NaN, NaN}; });
    scanRanges();
    for (ChartKind kind : {ChartKind::pos_t, ChartKind::Ek_Ep, ChartKind::w1_pos1}) {
        ChartRun run = runOf(kind);
        window->redraw(run);
        const ChartControls& c = window->controls;
        EXPECT_TRUE(coloursOf(window->image()).empty());
        EXPECT_TRUE(c.lbl_yMin->isHidden());
        EXPECT_EQ(c.lbl_yMin->text(), "");
        EXPECT_EQ(c.lbl_yMax->text(), "");
        // The axis row must stay within the window even though the range holds no number to work
        // it out from.
        EXPECT_GE(window->frame.xAxisY, 0);
        EXPECT_LE(window->frame.xAxisY, window->height());
    }
}

TEST_F(ChartTest, FarOffValuesAreDrawnClippedToTheSurface) {
    fill(10000, [](std::int32_t s) {
        // Ticks fall on multiples of 20, so the even ones take the huge value and the odd ones
        // half a turn. The curve jumps at every tick, and tick 500 at sample 10000 ends it on a
        // huge value.
        return State{angleOfTurns(s % 40 == 0 ? 1e300 : 0.5), 0.0, 0.0, 0.0};
    });
    ranges.posRelMin = 0.0;
    ranges.posRelMax = TURN;
    window->redraw(runOf(ChartKind::pos_t));
    // The last tick's value lies far above the frame: its row saturates, and its segment runs
    // off the top of the surface.
    EXPECT_EQ(window->pens.penY[1], std::numeric_limits<std::int32_t>::min());
    const QImage image = window->image();
    EXPECT_GT(countColour(image.copy(0, 0, image.width(), 1), ARM1_COLOUR), 100);
    // The strokes run between row 132 and the top over some 320 columns, about 42000 pixels at
    // most, so 10000 shows that they were clipped and not dropped.
    EXPECT_GT(countColour(image, ARM1_COLOUR), 10000);
}

TEST_F(ChartTest, AWindowMissingAChartControlIsLeftAlone) {
    ui::LayoutSpec layout = chartLayout();
    std::erase_if(layout.controls,
                  [](const ui::ControlSpec& c) { return std::string_view(c.name) == "lblx(2)"; });
    ui::Form form(layout, nullptr);
    const ChartControls controls = ChartControls::find(form);
    EXPECT_FALSE(controls.complete());
    // One missing label does not discard the controls that were found; complete() is what reports
    // the gap.
    EXPECT_NE(controls.lblx[1], nullptr);
    ChartFrame frame;
    PenSet pens;
    EnergySet energies;
    fillSwinging(10000);
    scanRanges();
    redrawChart(controls, frame, pens, energies, runOf(ChartKind::pos_t));
    // The frame was fresh before the call, so a right edge still at 0 shows that the redraw
    // stopped before laying out the chart.
    EXPECT_EQ(frame.xRightPix, 0);
}

}  // namespace
}  // namespace trindel::charts::testing
