// Where the axes cross, how they are laid out, their captions, tick labels and the legend.

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "chart_fixture.h"

namespace trindel::charts::testing {
namespace {

const QLocale SWEDISH(QLocale::Swedish, QLocale::Sweden);
const QLocale ENGLISH(QLocale::English, QLocale::UnitedStates);

// The right edge of a label: the column just past its last pixel.
int rightEdge(const QLabel* label) {
    return label->x() + label->width();
}

TEST_F(ChartTest, TheLayoutHasTheDrawableHeightTheFixedPlacesAssume) {
    // 266 pixels less the border of the surface on both sides.
    EXPECT_EQ(window->height(), 262);
}

TEST_F(ChartTest, PositionRangeAboveZeroDetachesTheHorizontalAxisBelowTheFrame) {
    ranges.posRelMin = 1.2 * TURN;
    ranges.posRelMax = 3.4 * TURN;
    fill(10000, [](std::int32_t) { return State{angleOfTurns(2.0), 3.0 * TURN, 0.0, 0.0}; });
    ChartWindow& w = *window;
    w.redraw(runOf(ChartKind::pos_t));
    const ChartControls& c = w.controls;

    EXPECT_TRUE(w.frame.axesDetached);
    // 10 pixels below the lower end of the vertical axis line (row 232).
    EXPECT_EQ(w.frame.xAxisY, 242);
    EXPECT_EQ(c.x_axis->y1(), 242);
    EXPECT_EQ(c.x_axis->y2(), 242);
    EXPECT_EQ(c.x_axis->x1(), 56);
    EXPECT_EQ(c.x_axis->x2(), 400);
    // A time chart keeps its vertical axis at the left end of the frame.
    EXPECT_EQ(w.frame.yAxisX, 68);
    EXPECT_EQ(c.y_axis->x1(), 68);
    EXPECT_EQ(c.y_axis->x2(), 68);
    EXPECT_EQ(c.y_axis->y1(), 232);
    EXPECT_EQ(c.y_axis->y2(), 32);
    EXPECT_EQ(c.yTickMin->x1(), 65);
    EXPECT_EQ(c.yTickMin->x2(), 72);
    // Both ends are labelled, however close to 0 they are.
    EXPECT_EQ(c.lbl_yMin->text(), "1.2");
    EXPECT_EQ(c.lbl_yMax->text(), "3.4");
    EXPECT_FALSE(c.lbl_yMin->isHidden());
    EXPECT_FALSE(c.lbl_yMax->isHidden());
    // The axis lies in the lower half, so the legend goes up.
    EXPECT_EQ(c.Frame_Info->y(), 262 / 8);
    EXPECT_EQ(c.Frame_Info->x(), 416);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(c.xTick[i]->isVisible());
        EXPECT_EQ(c.xTick[i]->y1(), 239);
        EXPECT_EQ(c.xTick[i]->y2(), 246);
        EXPECT_FALSE(c.lblx[i]->isHidden());
        EXPECT_EQ(c.lblx[i]->y(), 248);
    }
    EXPECT_FALSE(c.xTickMin->isVisible());
    EXPECT_FALSE(c.xTickMax->isVisible());
    EXPECT_TRUE(c.lbl_xMin->isHidden());
    EXPECT_TRUE(c.lbl_xMax->isHidden());
    EXPECT_EQ(c.lbl_xAxis->y(), 242 - c.lbl_xAxis->height() / 2);
}

TEST_F(ChartTest, PhaseChartWhoseZeroColumnLiesLeftOfTheFrameDetachesBothAxes) {
    ranges.pos1Min[1] = 0.2 * TURN;
    ranges.pos1Max[1] = 0.9 * TURN;
    ranges.pos2RelMin[1] = -0.3 * TURN;
    ranges.pos2RelMax[1] = 0.4 * TURN;
    ChartWindow& w = *window;
    w.redraw(runOf(ChartKind::pos2_pos1));
    const ChartControls& c = w.controls;

    EXPECT_TRUE(w.frame.axesDetached);
    EXPECT_EQ(w.frame.xAxisY, 242);
    // 10 pixels left of the left end of the horizontal axis line (column 56).
    EXPECT_EQ(w.frame.yAxisX, 46);
    EXPECT_EQ(c.y_axis->x1(), 46);
    EXPECT_EQ(c.yTickMax->x1(), 43);
    EXPECT_EQ(c.yTickMax->x2(), 50);
    EXPECT_EQ(c.lbl_xMin->text(), "0.2");
    EXPECT_EQ(c.lbl_xMax->text(), "0.9");
    EXPECT_FALSE(c.lbl_xMin->isHidden());
    EXPECT_FALSE(c.lbl_xMax->isHidden());
    EXPECT_EQ(c.lbl_xMin->y(), 248);
    EXPECT_TRUE(c.xTickMin->isVisible());
    EXPECT_EQ(c.xTickMin->y1(), 239);
    EXPECT_EQ(c.xTickMax->y2(), 246);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(c.xTick[i]->isVisible());
        EXPECT_TRUE(c.lblx[i]->isHidden());
    }
    EXPECT_EQ(rightEdge(c.lbl_yMin), 46 - 5);
    EXPECT_EQ(rightEdge(c.lbl_yMax), 46 - 5);
}

TEST_F(ChartTest, PhaseChartAxesCrossAtZeroInsideTheFrame) {
    ranges.pos1Min[1] = -0.3 * TURN;
    ranges.pos1Max[1] = 0.6 * TURN;
    ranges.pos2RelMin[1] = -0.8 * TURN;
    ranges.pos2RelMax[1] = 0.2 * TURN;
    ChartWindow& w = *window;
    w.redraw(runOf(ChartKind::pos2_pos1));
    const ChartControls& c = w.controls;

    EXPECT_FALSE(w.frame.axesDetached);
    // 68 + 1/3 of 320 columns; 224 - 0.8 of 184 rows.
    EXPECT_EQ(w.frame.yAxisX, 175);
    EXPECT_EQ(w.frame.xAxisY, 77);
    EXPECT_EQ(c.x_axis->y1(), 77);
    EXPECT_EQ(c.y_axis->x1(), 175);
    // The axis lies in the upper half, so the legend goes down.
    EXPECT_EQ(c.Frame_Info->y(), 262 * 5 / 8);
    EXPECT_EQ(c.lbl_xMin->text(), "-0.3");
    EXPECT_EQ(c.lbl_xMax->text(), "0.6");
    EXPECT_EQ(c.lbl_yMin->text(), "-0.8");
    EXPECT_EQ(c.lbl_yMax->text(), "0.2");
    // Centred over the axis.
    EXPECT_EQ(c.lbl_yAxis->x(), 175 - c.lbl_yAxis->width() / 2);
    EXPECT_EQ(c.lbl_yAxis->y(), 8);
}

// The vertical caption is centred over the axis unless that would start it left of column
// 10. Left of a detached phase chart's axis (column 46) there is no room for half of
// "Rotation (varv/s)"; at the time charts' column 68 and at a crossing inside the frame
// there is.
TEST_F(ChartTest, TheVerticalCaptionNeverStartsLeftOfColumnTen) {
    struct Case {
        ChartKind kind;
        double xLow, xHigh;  // revolutions per second, for the phase charts
        int axisColumn;
        bool clamped;
    };
    const Case cases[] = {
        {ChartKind::w1_pos1, 0.2, 0.9, 56 - 10, true},
        {ChartKind::w2_w1, 0.2, 0.9, 56 - 10, true},
        {ChartKind::w1_pos1, -0.5, 0.5, (68 + 388) / 2, false},
        {ChartKind::w_t, 0.0, 0.0, 68, false},
    };
    ChartWindow& w = *window;
    const QLabel* caption = w.controls.lbl_yAxis;
    for (const Case& c : cases) {
        SCOPED_TRACE(kindName(c.kind));
        ranges.rot1Min[1] = ranges.rot2RelMin[1] = ranges.rotRelMin = -0.5 * TURN;
        ranges.rot1Max[1] = ranges.rot2RelMax[1] = ranges.rotRelMax = 0.5 * TURN;
        if (isPhaseChart(c.kind)) {
            ranges.pos1Min[1] = ranges.rot1Min[1] = c.xLow * TURN;
            ranges.pos1Max[1] = ranges.rot1Max[1] = c.xHigh * TURN;
        }
        w.redraw(runOf(c.kind));
        ASSERT_EQ(w.controls.y_axis->x1(), c.axisColumn);
        const int centred = c.axisColumn - caption->width() / 2;
        ASSERT_EQ(centred < 10, c.clamped) << "caption " << caption->width() << " wide";
        EXPECT_EQ(caption->x(), std::max(10, centred));
        EXPECT_EQ(caption->y(), 8);
    }
}

// An end value closer to 0 than a tenth of the span is left unlabelled, but only while the
// axis through 0 marks it: with 0.05 .. 1.0 the zero row lies below the frame, the axes
// detach, and both ends are labelled after all.
TEST_F(ChartTest, EndCloserToZeroThanATenthOfTheSpanIsLeftUnlabelled) {
    ChartWindow& w = *window;
    const ChartControls& c = w.controls;
    ChartRun run = runOf(ChartKind::pos_t);
    w.redraw(run);  // the value frame
    w.frame.yMin = 0.05;
    w.frame.yMax = 1.0;
    w.frame.xAxisY = 150;
    layoutAxes(c, w.frame, run, SWEDISH);
    EXPECT_FALSE(w.frame.axesDetached);
    EXPECT_TRUE(c.lbl_yMin->isHidden());
    EXPECT_EQ(c.lbl_yMin->text(), "");
    EXPECT_FALSE(c.lbl_yMax->isHidden());
    EXPECT_EQ(c.lbl_yMax->text(), "1,0");

    ranges.posRelMin = -0.05 * TURN;
    ranges.posRelMax = 1.0 * TURN;
    w.redraw(run, SWEDISH);
    EXPECT_FALSE(w.frame.axesDetached);
    EXPECT_TRUE(c.lbl_yMin->isHidden());
    EXPECT_EQ(c.lbl_yMin->text(), "");
    EXPECT_EQ(c.lbl_yMax->text(), "1,0");

    ranges.posRelMin = 0.05 * TURN;
    w.redraw(run, SWEDISH);
    EXPECT_TRUE(w.frame.axesDetached);
    EXPECT_FALSE(c.lbl_yMin->isHidden());
    EXPECT_FALSE(c.lbl_yMin->text().isEmpty());
}

struct TickCase {
    const char* name;
    QLocale locale;
    const char* labels[4];
};

class TickLabels : public ChartTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickLabels, MarkTheQuarterPointsOfTheCurrentBlockInTimeSinceStart) {
    const TickCase& tc = GetParam();
    ChartWindow& w = *window;
    ChartRun run = runOf(ChartKind::E1_E2);
    run.blockCount = 3;
    w.redraw(run, tc.locale);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.controls.lblx[i]->text(), tc.labels[i]) << "lblx(" << i << ")";
    // After Stop the tick labels are emptied.
    run.blockCount = 0;
    w.redraw(run, tc.locale);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.controls.lblx[i]->text(), "") << "lblx(" << i << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TickLabels,
    ::testing::Values(TickCase{"Swedish", SWEDISH, {"22,5", "25,0", "27,5", "30,0"}},
                      TickCase{"English", ENGLISH, {"22.5", "25.0", "27.5", "30.0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A graph time in whole milliseconds and a block of the run, so that the true time of every
// tick is an exact count of quarter milliseconds.
struct TimeTickCase {
    std::int64_t graphMs;
    std::int32_t blockCount;
};

std::string describe(const TimeTickCase& c) {
    return std::to_string(c.graphMs) + " ms block " + std::to_string(c.blockCount);
}

class TimeTicks : public ChartTest, public ::testing::WithParamInterface<TimeTickCase> {};

// Each label, read back in milliseconds, lies within half a unit of its last digit of the true
// time; it has a further decimal only where the one before it could not write the time
// exactly, and at most three; a time that one decimal writes exactly reads as it always has.
TEST_P(TimeTicks, EachLabelTellsItsTickTimeToItsLastDigit) {
    const TimeTickCase& tc = GetParam();
    params.graphTime = static_cast<double>(tc.graphMs) / 1000;
    ChartRun run = runOf(ChartKind::pos_t);
    run.blockCount = tc.blockCount;
    ChartWindow& w = *window;
    w.redraw(run, SWEDISH);
    const auto pow10 = [](int n) {
        std::int64_t p = 1;
        while (n-- > 0)
            p *= 10;
        return p;
    };
    for (int i = 0; i < 4; ++i) {
        // Quarter points of the block, counted from Start.
        const std::int64_t quarters = (i + 1) * tc.graphMs + 4 * (tc.blockCount - 1) * tc.graphMs;
        const QString text = w.controls.lblx[i]->text();
        SCOPED_TRACE("lblx(" + std::to_string(i) + ") reads " + text.toStdString() +
                     ", true time " + std::to_string(quarters / 4.0) + " ms");
        const QStringList parts = text.split(QLatin1Char(','));
        ASSERT_EQ(parts.size(), 2);
        const int decimals = static_cast<int>(parts[1].size());
        ASSERT_GE(decimals, 1);
        ASSERT_LE(decimals, 3);
        bool whole = false, fraction = false;
        const std::int64_t digits =
            parts[0].toLongLong(&whole) * pow10(decimals) + parts[1].toLongLong(&fraction);
        ASSERT_TRUE(whole && fraction);
        const std::int64_t unit = 4 * pow10(3 - decimals);  // the last digit, in quarter ms
        const std::int64_t error = digits * unit - quarters;
        EXPECT_LE(std::abs(error) * 2, unit);
        if (decimals < 3) {
            EXPECT_EQ(error, 0);
        }
        if (decimals > 1) {
            EXPECT_NE(quarters % (unit * 10), 0) << "one decimal fewer writes it exactly";
        }
        if (quarters % 400 == 0) {
            const std::int64_t tenths = quarters / 400;
            EXPECT_EQ(text, QStringLiteral("%1,%2").arg(tenths / 10).arg(tenths % 10));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GraphTimes, TimeTicks, ::testing::ValuesIn([] {
                             std::vector<TimeTickCase> cases;
                             for (std::int64_t ms : {20, 500, 2350, 10000, 600000}) {
                                 for (std::int32_t block : {1, 3, 250})
                                     cases.push_back({ms, block});
                             }
                             return cases;
                         }()),
                         DescribedName());

TEST_F(ChartTest, TheDefaultBlocksTicksReadAsTheyAlwaysHave) {
    ChartRun run = runOf(ChartKind::w_t);
    ChartWindow& w = *window;
    w.redraw(run, SWEDISH);
    const char* expected[] = {"2,5", "5,0", "7,5", "10,0"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.controls.lblx[i]->text(), expected[i]) << i;
}

TEST(TickLabel, TakesOnlyTheDecimalSeparatorFromTheLocale) {
    // No digit grouping and a plain minus, whatever the locale would otherwise write.
    EXPECT_EQ(tickLabel(12345.67, ENGLISH), "12345.7");
    EXPECT_EQ(tickLabel(12345.67, SWEDISH), "12345,7");
    EXPECT_EQ(tickLabel(-12.34, SWEDISH), "-12,3");
    EXPECT_EQ(tickLabel(0.0, SWEDISH), "0,0");
    EXPECT_EQ(tickLabel(-0.04, SWEDISH), "0,0");
    EXPECT_EQ(tickLabel(-0.06, ENGLISH), "-0.1");
    EXPECT_EQ(tickLabel(std::numeric_limits<double>::quiet_NaN(), SWEDISH), "");
    EXPECT_EQ(tickLabel(std::numeric_limits<double>::infinity(), ENGLISH), "");
    EXPECT_EQ(timeTickLabel(std::numeric_limits<double>::quiet_NaN(), SWEDISH), "");
    EXPECT_EQ(timeTickLabel(0.0125, ENGLISH), "0.013");
}

TEST_F(ChartTest, EndLabelsEndFivePixelsLeftOfTheVerticalAxisAfterTheirCaptionsChange) {
    ChartWindow& w = *window;
    const ChartControls& c = w.controls;
    ranges.posRelMin = 0.5 * TURN;
    ranges.posRelMax = 2.0 * TURN;
    w.redraw(runOf(ChartKind::pos_t));
    ASSERT_EQ(c.lbl_yMin->text(), "0.5");
    const int narrow = c.lbl_yMin->width();
    EXPECT_EQ(rightEdge(c.lbl_yMin), w.frame.yAxisX - 5);
    EXPECT_EQ(rightEdge(c.lbl_yMax), w.frame.yAxisX - 5);

    ranges.posRelMin = -12.3 * TURN;
    ranges.posRelMax = 100.0 * TURN;
    w.redraw(runOf(ChartKind::pos_t));
    ASSERT_EQ(c.lbl_yMin->text(), "-12.3");
    ASSERT_EQ(c.lbl_yMax->text(), "100.0");
    EXPECT_GT(c.lbl_yMin->width(), narrow);
    EXPECT_EQ(rightEdge(c.lbl_yMin), w.frame.yAxisX - 5);
    EXPECT_EQ(rightEdge(c.lbl_yMax), w.frame.yAxisX - 5);
    // The tops never change.
    EXPECT_EQ(c.lbl_yMin->y(), 216);
    EXPECT_EQ(c.lbl_yMax->y(), 32);
}

// Left of a detached vertical axis there are only 41 pixels; a caption wider than that starts
// at the surface's left edge instead of losing its leading digits, and a narrow one keeps its
// right edge 5 pixels left of the axis.
TEST_F(ChartTest, EndLabelTooWideForTheRoomLeftOfADetachedAxisStartsAtTheLeftEdge) {
    ranges.pos1Min[1] = 0.2 * TURN;
    ranges.pos1Max[1] = 0.9 * TURN;
    ranges.pos2RelMin[1] = -12345.6 * TURN;
    ranges.pos2RelMax[1] = -12.0 * TURN;
    ChartWindow& w = *window;
    const ChartControls& c = w.controls;
    w.redraw(runOf(ChartKind::pos2_pos1));

    ASSERT_TRUE(w.frame.axesDetached);
    ASSERT_EQ(w.frame.yAxisX, 46);
    ASSERT_EQ(c.lbl_yMin->text(), "-12345.6");
    ASSERT_GT(c.lbl_yMin->width(), 46 - 5);
    EXPECT_EQ(c.lbl_yMin->x(), 0);
    EXPECT_EQ(c.lbl_yMax->text(), "-12.0");
    EXPECT_EQ(rightEdge(c.lbl_yMax), 46 - 5);
}

struct LegendCase {
    ChartKind kind;
    struct Row {
        ui::Colour colour = 0;
        const char* text = nullptr;  // hidden
        bool bold = false;
    } rows[4];
    const char* xCaption;
    const char* yCaption;
};

constexpr ui::Colour C404000 = ui::rgb(0, 64, 64), C800080 = ui::rgb(128, 0, 128),
                     C0040C0 = ui::rgb(192, 64, 0), CC00000 = ui::rgb(0, 0, 192),
                     C808000 = ui::rgb(0, 128, 128);

const LegendCase LEGENDS[] = {
    {ChartKind::pos_t, {{C404000, "Arm1"}, {C800080, "Arm2"}}, "Tid (s)", "Läge (varv)"},
    {ChartKind::w_t, {{C404000, "Arm1"}, {C800080, "Arm2"}}, "Tid (s)", "Rotation (varv/s)"},
    {ChartKind::E1_E2,
     {{C404000, "Arm1"}, {C800080, "Arm2"}, {C0040C0, "Totalt"}},
     "Tid (s)",
     "Energi (J)"},
    {ChartKind::Ek_Ep,
     {{CC00000, "Kinetisk"}, {C808000, "Läges"}, {C0040C0, "Totalt"}},
     "Tid (s)",
     "Energi (J)"},
    {ChartKind::Ekp12,
     {{C404000, "Kin. Arm1", true},
      {C404000, "Pot."},
      {C800080, "Kin. Arm2", true},
      {C800080, "Pot."}},
     "Tid (s)",
     "Energi (J)"},
    {ChartKind::pos2_pos1, {}, "arm1 (varv)", "arm2 (varv)"},
    {ChartKind::w2_w1, {}, "arm1 (varv/s)", "arm2 (varv/s)"},
    {ChartKind::w1_pos1, {{C404000, "Arm1"}}, "Läge (varv)", "Rotation (varv/s)"},
    {ChartKind::w2_pos2, {{C800080, "Arm2"}}, "Läge (varv)", "Rotation (varv/s)"},
    {ChartKind::diff_pos1, {{CC00000, "Original"}, {C808000, "Kopia"}}, "Tid (s)", "Läge (varv)"},
    {ChartKind::diff_pos2, {{CC00000, "Original"}, {C808000, "Kopia"}}, "Tid (s)", "Läge (varv)"},
    {ChartKind::diff_w1,
     {{CC00000, "Original"}, {C808000, "Kopia"}},
     "Tid (s)",
     "Rotation (varv/s)"},
    {ChartKind::diff_w2,
     {{CC00000, "Original"}, {C808000, "Kopia"}},
     "Tid (s)",
     "Rotation (varv/s)"},
    // One curve, named by its axis.
    {ChartKind::diff_dist, {}, "Tid (s)", "log10 avstånd (rad)"},
};

class Legend : public ChartTest, public ::testing::WithParamInterface<LegendCase> {};

TEST_P(Legend, ShowsTheRowsAndAxisCaptionsOfItsKind) {
    const LegendCase& lc = GetParam();
    ChartWindow& w = *window;
    const ChartControls& c = w.controls;
    // Ekp12 first, so that a row left bold would show.
    w.redraw(runOf(ChartKind::Ekp12));
    w.redraw(runOf(lc.kind));
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(::testing::Message() << "row " << r + 1);
        const auto& row = lc.rows[r];
        EXPECT_EQ(c.box[r]->isHidden(), row.text == nullptr);
        EXPECT_EQ(c.lblBox[r]->isHidden(), row.text == nullptr);
        if (!row.text)
            continue;
        EXPECT_EQ(c.box[r]->fillColour(), row.colour);
        EXPECT_EQ(c.lblBox[r]->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(c.lblBox[r]->font().bold(), row.bold);
    }
    EXPECT_EQ(c.lbl_xAxis->text(), QString::fromUtf8(lc.xCaption));
    EXPECT_EQ(c.lbl_yAxis->text(), QString::fromUtf8(lc.yCaption));
}

std::string describe(const LegendCase& c) {
    return kindName(c.kind);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Legend, ::testing::ValuesIn(LEGENDS), DescribedName());

TEST_F(ChartTest, ButterflyModeTakesTheKindFromTheButterflyFrameOnly) {
    ChartWindow& w = *window;
    EXPECT_EQ(chartKindFromButtons(*w.form, false), ChartKind::none);  // opt_Energy
    EXPECT_EQ(chartKindFromButtons(*w.form, true), ChartKind::diff_pos1);
    w.select("opt_pos_t");
    w.select("opt_diff_w1");
    EXPECT_EQ(chartKindFromButtons(*w.form, false), ChartKind::pos_t);
    const ChartKind kind = chartKindFromButtons(*w.form, true);
    EXPECT_EQ(kind, ChartKind::diff_w1);
    ChartRun run = runOf(kind);
    run.butterflyOn = true;
    w.redraw(run);
    EXPECT_EQ(w.controls.lbl_xAxis->text(), "Tid (s)");
    EXPECT_EQ(w.controls.lbl_yAxis->text(), "Rotation (varv/s)");
    w.select("opt_None");
    EXPECT_EQ(chartKindFromButtons(*w.form, false), ChartKind::none);
    EXPECT_EQ(chartKindFromButtons(*w.form, true), ChartKind::diff_w1);
}

struct ButtonCase {
    const char* option;
    ChartKind kind;
    bool time, phase;
};

std::string describe(const ButtonCase& c) {
    return c.option;
}

class Buttons : public ChartTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(Buttons, ChooseTheirKind) {
    const ButtonCase& bc = GetParam();
    window->select(bc.option);
    const bool butterfly = std::string_view(bc.option).starts_with("opt_diff");
    EXPECT_EQ(chartKindFromButtons(*window->form, butterfly), bc.kind);
    EXPECT_EQ(isTimeChart(bc.kind), bc.time);
    EXPECT_EQ(isPhaseChart(bc.kind), bc.phase);
}

INSTANTIATE_TEST_SUITE_P(
    EveryButton, Buttons,
    ::testing::Values(ButtonCase{"opt_pos_t", ChartKind::pos_t, true, false},
                      ButtonCase{"opt_pos2_pos1", ChartKind::pos2_pos1, false, true},
                      ButtonCase{"opt_w_t", ChartKind::w_t, true, false},
                      ButtonCase{"opt_w2_w1", ChartKind::w2_w1, false, true},
                      ButtonCase{"opt_E1_E2", ChartKind::E1_E2, true, false},
                      ButtonCase{"opt_Ek_Ep", ChartKind::Ek_Ep, true, false},
                      ButtonCase{"opt_Ekp12", ChartKind::Ekp12, true, false},
                      ButtonCase{"opt_w1_pos1", ChartKind::w1_pos1, false, true},
                      ButtonCase{"opt_w2_pos2", ChartKind::w2_pos2, false, true},
                      ButtonCase{"opt_diff_pos1", ChartKind::diff_pos1, true, false},
                      ButtonCase{"opt_diff_pos2", ChartKind::diff_pos2, true, false},
                      ButtonCase{"opt_diff_w1", ChartKind::diff_w1, true, false},
                      ButtonCase{"opt_diff_w2", ChartKind::diff_w2, true, false},
                      ButtonCase{"opt_diff_dist", ChartKind::diff_dist, true, false},
                      ButtonCase{"opt_torus", ChartKind::none, false, false}),
    DescribedName());

struct FixedPlace {
    ChartKind kind;
    bool butterflyOn;
    std::int32_t yAxisX, xAxisY;
};

std::string describe(const FixedPlace& c) {
    return kindName(c.kind) + (c.butterflyOn ? " butterfly" : "");
}

class BeforeFirstStart : public ChartTest, public ::testing::WithParamInterface<FixedPlace> {};

TEST_P(BeforeFirstStart, AxesStandAtFixedPlacesWithDesignCaptions) {
    const FixedPlace& fp = GetParam();
    ChartRun run = runOf(fp.kind);
    run.neverStarted = true;
    run.blockCount = 0;
    run.butterflyOn = fp.butterflyOn;
    ChartWindow& w = *window;
    w.redraw(run);
    EXPECT_EQ(w.frame.yAxisX, fp.yAxisX);
    EXPECT_EQ(w.frame.xAxisY, fp.xAxisY);
    EXPECT_FALSE(w.frame.axesDetached);
    EXPECT_EQ(w.controls.lbl_yMin->text(), "yMin");
    EXPECT_EQ(w.controls.lbl_yMax->text(), "yMax");
    EXPECT_EQ(w.controls.lbl_xMin->text(), "xMin");
    if (isTimeChart(fp.kind)) {
        EXPECT_EQ(w.controls.lblx[0]->text(), "");
    }
    EXPECT_EQ(countDrawn(w.image(), 0, w.image().width() - 1), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, BeforeFirstStart,
                         ::testing::Values(FixedPlace{ChartKind::pos_t, false, 68, 131},
                                           FixedPlace{ChartKind::w_t, false, 68, 131},
                                           FixedPlace{ChartKind::w2_w1, false, (68 + 388) / 2, 131},
                                           FixedPlace{ChartKind::E1_E2, false, 68, 262 * 3 / 4},
                                           FixedPlace{ChartKind::Ekp12, false, 68, 262 * 3 / 4},
                                           FixedPlace{ChartKind::diff_w2, true, 68, 131},
                                           FixedPlace{ChartKind::diff_dist, true, 68, 131}),
                         DescribedName());

// A position chart labelled by a block of relative angles 1.2..3.4 turns, then stopped.
class AfterStop : public ChartTest {
  protected:
    ChartRun stoppedAfterAPositionBlock() {
        ranges.posRelMin = 1.2 * TURN;
        ranges.posRelMax = 3.4 * TURN;
        ChartRun run = runOf(ChartKind::pos_t);
        run.blockCount = 2;
        window->redraw(run);
        EXPECT_EQ(window->frame.xAxisY, 242);
        EXPECT_EQ(window->controls.lbl_yMax->text(), "3.4");
        ranges.posRelMin = -1.0 * TURN;  // a later block's ranges must not show after Stop
        run.blockCount = 0;
        return run;
    }
};

TEST_F(AfterStop, TheAxesStayAndTheEndLabelsKeepTheirCaptions) {
    ChartWindow& w = *window;
    w.redraw(stoppedAfterAPositionBlock());
    EXPECT_EQ(w.frame.xAxisY, 242);
    EXPECT_EQ(w.controls.x_axis->y1(), 242);
    EXPECT_EQ(w.controls.lbl_yMin->text(), "1.2");
    EXPECT_EQ(w.controls.lbl_yMax->text(), "3.4");
    EXPECT_EQ(w.controls.lblx[3]->text(), "");
    EXPECT_EQ(countDrawn(w.image(), 0, w.image().width() - 1), 0);
}

// The end values are those of the chart the last block was shown in: another chart chosen
// after Stop has no block, so its ends stay blank and its axes stand where they stand before
// the first Start; back on the first chart, the values it gave up do not return.
TEST_F(AfterStop, AnotherChartShowsNoEndLabelsOfTheLastOne) {
    ChartWindow& w = *window;
    ChartRun run = stoppedAfterAPositionBlock();
    for (const ChartKind kind : {ChartKind::Ekp12, ChartKind::w2_w1, ChartKind::pos_t}) {
        run.kind = kind;
        w.redraw(run);
        const std::string name = kindName(kind);
        for (const QLabel* end :
             {w.controls.lbl_yMin, w.controls.lbl_yMax, w.controls.lbl_xMin, w.controls.lbl_xMax})
            EXPECT_EQ(end->text(), "") << name << " " << end->objectName().toStdString();
        const int height = w.height();
        EXPECT_EQ(w.frame.xAxisY, isEnergyChart(kind) ? height * 3 / 4 : height / 2) << name;
        const int left = w.controls.xTickMin->x1();
        EXPECT_EQ(w.frame.yAxisX,
                  isPhaseChart(kind) ? (left + w.controls.xTickMax->x1()) / 2 : left)
            << name;
    }
}

}  // namespace
}  // namespace trindel::charts::testing
